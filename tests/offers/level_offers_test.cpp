/*
 * Plays the offers tied to levels through scripted taps: the revive packs shown when moves run
 * out, their carousel, the pack for level 100 and the second chance. Saved values such as the
 * failure count are set before a popup opens, and afterwards the tests compare its texts, pictures
 * and prices, or the wallet. One test measures an animation in simulation steps, and another
 * checks that the reward tables hold only what these offers can grant.
 */
#include "offers/level_offers/level_offers.h"

#include "engine/catalog/catalog.h"
#include "engine/storage/table.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "level/outcome/revive_rules.h"
#include "offers/carousel/page_ctrl.h"
#include "tests/offers/offers_test.h"

namespace orvane {
namespace {

class LevelOffersTest : public OffersTest {
 protected:
  // Enters the level on a board that cannot be won, plays one red match and returns once the
  // revive popup has been up for half a second. The failure count has to be set before the call,
  // as the popup's offer depends on it.
  void RunOutOfMoves(int level) {
    EnterAt(level, Hopeless());
    MatchRed();
    Run("until FuhuoLayer\nwait 0.5");
  }
};

TEST_F(LevelOffersTest, ARevivePackContinuesTheLevelAndTheNextIsDearer) {
  RunOutOfMoves(10);
  Run("tap text:$0.99\nwait 2\nexpect no FuhuoLayer");
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Wallet().coin, 1000 + 600);
  // Six failures raise the offer to 20 moves, while the dearer pack follows from the purchase just
  // made.
  SavedProgress().levelFailCount = 6;
  RunOutOfMoves(10);
  Run("expect text:$2.99\nexpect \"text:Add 20 moves!\"");
}

TEST_F(LevelOffersTest, AtALateLevelEveryCardStatesTheMovesThatThePopupOffers) {
  // The moves go up in steps with the failures and stop at 30: 3 failures still give 5, 4 give 10,
  // and 12 give no more than 8 do.
  const struct {
    int failures;
    int moves;
  } cases[] = {{0, 5}, {3, 5}, {4, 10}, {6, 20}, {8, 30}, {12, 30}};
  for (const auto& [failures, moves] : cases) {
    SavedProgress().levelFailCount = failures;
    RunOutOfMoves(600);
    Run("wait 2");
    const Node& packs = NodeAt("RevivePackPanel");
    // FindDeep also returns inactive nodes, so without this check the loop could be reading a card
    // that is not shown.
    ASSERT_TRUE(packs.FindDeep("pack2")->active()) << "the golden pass is on offer";
    EXPECT_EQ(TextAt("panel1/detail"), Tr("revive_popup", moves)) << failures;
    for (const char* card : {"pack1", "pack2"}) {
      EXPECT_EQ(packs.FindDeep(card)->Child("detail").Get<Label>().text(), Tr("revive_pack_add_moves", moves))
          << card << " after " << failures;
      // The number of moves is also drawn as a picture, which has to agree with the text.
      EXPECT_EQ(packs.FindDeep(card)->Child("moves").Get<Image>().picture(),
                Catalog::Instance().FindPicture(ReviveMovesPicture(moves)))
          << card;
    }
  }
}

TEST_F(LevelOffersTest, TheTopPayerTierClimbsTheTopThreeRungs) {
  GoHomeAt(5);
  RmbUserManager::Instance().AddPurchaseDict(999);
  // Each purchase moves the offer one price up, and after $8.99 it returns to $4.99. In the price
  // table these are the third to fifth entries.
  for (const char* price : {"$4.99", "$5.99", "$8.99", "$4.99"}) {
    Run("open UI/NewView/RevivePackPanel");
    EXPECT_EQ(TextAt("pack1/buyBtn/Text"), price);
    Run("tap pack1/buyBtn");
  }
}

TEST_F(LevelOffersTest, TheCarouselTurnsByItselfAndByDrags) {
  GoHomeAt(39);
  Run("open UI/NewView/RevivePackPanel");
  Node& panel = NodeAt("RevivePackPanel");
  const PageCtrl& pages = panel.Child("pages").Get<PageCtrl>();
  EXPECT_TRUE(panel.FindDeep("pack3")->active());
  // Long enough for one turn without any touch, from page 0 to page 1.
  Wait(5.5);
  EXPECT_EQ(pages.currentPageIndex, 1);
  // Dragging to the right goes back a page. The wait of 4 seconds lets the cards settle but is
  // shorter than the one above, so the page should not have turned by itself again.
  Run("drag at:200,1200 at:500,1200\nwait 4");  // Across the cards, under the revive popup.
  EXPECT_EQ(pages.currentPageIndex, 0);
  // The index alone could change without the cards moving, so the scroll position is checked too.
  EXPECT_FLOAT_EQ(pages.node().Get<ScrollView>().progress(), 0);

  GoHomeAt(40);
  Run("open UI/NewView/RevivePackPanel");
  EXPECT_TRUE(NodeAt("RevivePackPanel").FindDeep("pack2")->active());
}

TEST_F(LevelOffersTest, TheHundredthLevelsPackGrantsItsListThreeTimes) {
  GoHomeAt(100);
  EnterAt(100, OneMatch());
  WinByOneMatch();
  // Read after the win, so that coins earned in the level do not count as the pack's.
  const int coins = Wallet().coin;
  Run("home\nuntil 100LvPack\nwait 0.5\nexpect text:100\ntap card1/freeBtn");
  // The first tap on card1 comes before the purchase and grants nothing. Closing the pack brings
  // up the last chance, and returnBtn leads back to the offer.
  Run("tap 100LvPack/bg/closeBtn\ntap returnBtn\ntap text:$2.99\ntap at:5,1400\nwait 2");
  // Once the pack is paid for, its close button stays away until both free cards are claimed, so
  // no reward can be left behind. The paid box and the two cards give 1000 coins each.
  Run("tap card1/freeBtn\nexpect no 100LvPack/bg/closeBtn\ntap card2/freeBtn\ntap 100LvPack/bg/closeBtn\nwait 1");
  Run("expect no 100LvPack\nexpect no 100LvLastChance");
  EXPECT_EQ(Wallet().coin, coins + 3 * 1000);

  Run("open UI/pack/100LvPack\ntap 100LvPack/bg/closeBtn\ntap giveUpBtn\nwait 0.5");
  EXPECT_FALSE(Global().UIRoot->FindDeep("100LvPack"));  // Not merely hidden behind the last chance.
  EXPECT_FALSE(Global().UIRoot->FindDeep("100LvLastChance"));
  EXPECT_EQ(Wallet().coin, coins + 3 * 1000);
}

// The paid box's rewards come out 0.15 s apart, and the padlocks go 0.5 s after the last and 0.1 s apart.
TEST_F(LevelOffersTest, TheHundredthLevelsPadlocksGoHalfASecondAfterTheLastReward) {
  Run("home quiet\nopen UI/pack/100LvPack\nwait 0.5");
  // -1 means no coins have arrived yet; only the first change of coins sets the starting step.
  int64_t bought = -1;
  EventManager::AddEventListener(events::kChangeCoin, SceneOwner(), [&] {
    if (bought < 0) bought = StepCount();
  });
  // Taken before the purchase, while both padlocks are certain to be there.
  const Handle<Node> locks[] = {NodeAt("card1/freeBtn/lock"), NodeAt("card2/freeBtn/lock")};
  Run("tap text:$2.99\ntap at:5,1400");
  std::vector<int64_t> jumped;
  driver().WaitUntil(
      [&] {
        // Watches one padlock at a time, in order. The wait ends as soon as two are recorded, so
        // the index stays within the array.
        if (IsTweening(locks[jumped.size()])) jumped.push_back(StepCount() - bought);
        return jumped.size() == 2;
      },
      3);
  const auto rewards = static_cast<int64_t>(At(Table<BookConfigs>("Configs/100LvPackConfigs").list, 0).list.size());
  // 0.15 s is 9 steps. With four rewards the last would come at step 27, and the padlocks would go
  // at 57, after 30 more steps, and at 63, after another 6.
  const int64_t last_reward = (rewards - 1) * 9;  // Steps of 1/60 s.
  EXPECT_EQ(jumped, (std::vector<int64_t>{last_reward + 30, last_reward + 36}));
}

TEST_F(LevelOffersTest, TheTablesHoldWhatTheOffersSellAndCanGrant) {
  std::vector<float> prices;
  for (const RewardConfig& rung : Table<ShopConfigs>("Configs/RevivePackConfigs").configs) prices.push_back(rung.price);
  // The order matters as well as the values, since the offers climb this list from one entry to
  // the next.
  EXPECT_EQ(prices, (std::vector<float>{0.99f, 2.99f, 4.99f, 5.99f, 8.99f, 9.99f, 19.99f, 39.99f}));
  EXPECT_EQ(Table<BookConfigs>("Configs/100LvPackConfigs").list.size(), 1u);

  // The fund grants its coins from `coin`, and steps of coins in its list would add nothing.
  const RewardConfig& fund = At(Table<ShopConfigs>("Configs/HunderdConfigs").configs, 1);
  EXPECT_GT(fund.coin, 0);
  for (const RewardStep& step : fund.list) EXPECT_NE(step.type, RewardType::Coin);

  // Nothing here could show a doubled books score, and a card pack would be lost with an early close.
  for (const std::string_view table :
       {"Configs/100LvPackConfigs", "Configs/CiclePackConfigs6", "Configs/CiclePackLogoConfigs"}) {
    for (const BookStep& entry : Table<BookConfigs>(table).list) {
      for (const RewardStep& step : entry.list) {
        EXPECT_TRUE(step.type != RewardType::limitDbBook && !IsCardPackReward(step.type)) << table;
      }
    }
  }
}

TEST_F(LevelOffersTest, TheSecondChanceTicksReachedTargetsAndReportsItsSale) {
  MapManager::Instance().Substitute(5, Hopeless().Build());
  GoHomeAt(5);
  bool bought = false;
  // Init comes first, then one AddDoneList call for each target, in display order. Two calls must
  // give exactly two targets, with a tick only on the one reported as reached.
  auto& offer = OpenPopup<SecondChanceCtrl>(SecondChanceCtrl::kPath);
  offer.Init([&] { bought = true; }, {});
  for (const bool reached : {true, false}) offer.AddDoneList(reached);
  Run("wait 0.5\nexpect target0/tick\nexpect target1\nexpect no target1/tick\nexpect no target2\ntap text:$9.99");
  EXPECT_TRUE(bought);
  EXPECT_TRUE(Wallet().removeAds);
  // This is the whole wallet after the sale, not the pack's share alone.
  EXPECT_EQ(Wallet().coin, 9000);
}

}  // namespace
}  // namespace orvane
