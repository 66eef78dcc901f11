/*
 * Buys from the shop and the lives popup by touch and checks what reaches the wallet, the lives
 * and the saved data. Several tests put a popup over a hidden opener and then see whether the
 * opener comes back, stays hidden or is removed. The outcome depends on how the popup ends and on
 * whether a level is being played.
 */
#include "app/lives/more_lives.h"
#include "app/shop/purchase_complete.h"
#include "app/shop/shop_layer.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

class ShopTest : public GameTest {
 protected:
  /// Opens a popup over a hidden opener, which it gives.
  Handle<Node> OpenOverOpener(std::string_view path) {
    // The opener starts hidden, so its being active later proves that the popup brought it back
    // through preObj.
    Node& opener = Global().UIRoot->AddChild("opener");
    opener.Hide();
    OpenPopup<BaseUI>(path).preObj = opener;
    return opener;
  }
};

TEST_F(ShopTest, EveryButtonHasItsOwnEntryAtItsOwnPrice) {
  // The loop ends at coins100000, so an id placed after that one would go unchecked.
  for (int id = 0; id <= static_cast<int>(GiftID::coins100000); ++id) {
    EXPECT_EQ(ShopBundle(GiftID(id)).title, GiftName(GiftID(id)));
    EXPECT_FLOAT_EQ(ShopBundle(GiftID(id)).price, GiftPrice(GiftID(id)));
  }
  EXPECT_EQ(ShopBundle(GiftID::pack399).title, GiftName(MoreLives::kPack));
}

TEST_F(ShopTest, ACoinPackIsGrantedAtOnceAndMakesAPayer) {
  Run("home quiet\ntap coinBar\ntap ShopLayer/bg/body/list/Content/coinPacks/coins5000/buyBtn");
  EXPECT_EQ(Wallet().coin, 6000);
  // Reading the wallet again after the kill shows that the grant was saved and not merely shown.
  Run("tap continueBtn\nuntil text:6000 4\nwait 1\nexpect no ShopLayer\nkill");
  EXPECT_EQ(Wallet().coin, 6000);
  EXPECT_EQ(RmbUserManager::Instance().rmbLevel, RmbUserManager::RmbLevel::middleR);

  // At level 15 a payer gets no insert ads but is still offered reward ads.
  Wallet().curLevel = 15;
  Run("home");
  EXPECT_FALSE(RemoteConfigData::Instance().IsOpenInsertAds());
  EXPECT_TRUE(RemoteConfigData::Instance().IsOpenRewardAds());
}

TEST_F(ShopTest, ACouponServesOnePurchaseAndThePageStays) {
  Run("home quiet\ntap shopTab");
  SavedProgress().coupon_open = true;
  SavedProgress().coupon_num = 0.7f;
  Run("tap coins1000/buyBtn\ntap continueBtn");
  // The coupon adds 0.7 of the pack, so 1000 coins become 1000 + 1700 = 2700. The second purchase
  // adds the plain 1000, since the coupon is spent.
  EXPECT_EQ(Wallet().coin, 2700);
  Run("tap coins1000/buyBtn\ntap continueBtn");
  EXPECT_EQ(Wallet().coin, 3700);

  Run("expect no treasure2\ntap moreBtn\nwait 0.5\ntap treasure2/buyBtn");
  EXPECT_EQ(Wallet().tool_game_1.num, 2);
  EXPECT_EQ(Wallet().tool_bring_1.UnlimitedSecondsLeft(), 3 * kSecondsPerHour);
  EXPECT_NEAR(LifeManager::Instance().UnlimitedSecondsLeft(), 3 * kSecondsPerHour, 1);
}

TEST_F(ShopTest, TheOpenerReturnsAfterAPurchaseOrWhenTheShopIsRemoved) {
  Run("home quiet");
  Handle<Node> opener = OpenOverOpener(ShopLayer::kPath);
  // The opener must stay hidden while the purchase is being confirmed, and return only after the
  // continue button.
  Run("tap ShopLayer/bg/body/list/Content/gift1/buyBtn\nwait 0.5");
  EXPECT_FALSE(opener->active());
  Run("tap continueBtn");
  EXPECT_TRUE(opener->active());
  EXPECT_FALSE(Global().touchPanel->shown()) << "nothing flies home";

  opener = OpenOverOpener(ShopLayer::kPath);
  // Destroying the node skips the popup's ordinary way of closing, and the opener must return all
  // the same.
  NodeAt("ShopLayer").Destroy();
  Wait(0.1);
  EXPECT_TRUE(opener->active());
}

TEST_F(ShopTest, TheLivesPackRefillsAlsoAfterATapBesideThePanel) {
  Wallet().energy = 0;
  Run("home quiet");
  int successes = 0;
  EventManager::AddEventListener(events::kBuyGoodSuccess, SceneOwner(), [&] { ++successes; });
  const Handle<Node> opener = OpenOverOpener(MoreLives::kPath);
  // The second tap lands in the screen's corner, beside the panel. It must finish the purchase
  // just as the continue button does, with one success event and not two.
  Run("tap payBtn\nwait 0.5\ntap at:10,10\nwait 4");
  EXPECT_EQ(Wallet().energy, 5);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(opener);
}

TEST_F(ShopTest, ARefillRemovesTheOpenerAtHomeAndReturnsToItInALevel) {
  Run("home quiet");
  for (const bool in_level : {false, true}) {
    for (const std::string button : {"buyBtn", "payBtn"}) {
      Global().isGaming = in_level;
      Wallet().energy = 0;
      Wallet().coin = 900;
      const Handle<Node> opener = OpenOverOpener(MoreLives::kPath);
      // Only the payment needs the continue button afterwards; the refill for coins closes without
      // it.
      Run(button == "buyBtn" ? "tap footer/buyBtn" : "tap payBtn\ntap continueBtn");
      Wait(4);
      EXPECT_EQ(Wallet().energy, 5) << button << in_level;
      // The handle turns empty once its node is destroyed, so it is tested before use. The next
      // check tells an opener that was removed from one that is merely hidden.
      EXPECT_EQ(opener && opener->active(), in_level) << button;
      EXPECT_EQ(static_cast<bool>(opener), in_level) << button;
    }
  }
}

}  // namespace

}  // namespace orvane
