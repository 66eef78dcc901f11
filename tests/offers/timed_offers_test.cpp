/*
 * Drives the offers that run against a clock: ad removal, the scratched coupon, the chain pack and
 * the list of countdowns. Most tests go home at a level first, then move the clock by script and
 * look at what the screen still shows. Steps of the home schedule are tried through Queues, which
 * empties the popup queue first, so its answer concerns that step alone.
 */
#include "engine/scene/scene.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "offers/chain_pack/chain_pack.h"
#include "offers/coupon/coupon_labels.h"
#include "offers/packs/offer_manger.h"
#include "offers/packs/unscheduled_offers.h"
#include "offers/remove_ads/remove_ads.h"
#include "tests/offers/offers_test.h"

namespace orvane {
namespace {

using TimedOffersTest = OffersTest;

TEST_F(TimedOffersTest, RemoveAdsFollowsAnInterstitialAndRunsForTwoHours) {
  GoHomeAt(16);
  EXPECT_FALSE(Visible("RemoveAdsBtn"));
  const auto schedule = [](Node& column) {
    InitRemoveAd({column, column, column});
    column.Destroy();
  };
  // The popup comes at the counts 1 and 8 but not at 7. The call after the loop repeats 8 and must
  // queue nothing, so a count that has brought the popup does not bring it again.
  for (const int interstitials : {1, 7, 8}) {
    Global().isShowInters = interstitials;
    EXPECT_EQ(Queues(PopLayerName::RemoveAdPack, schedule), interstitials != 7) << interstitials;
  }
  EXPECT_FALSE(Queues(PopLayerName::RemoveAdPack, schedule));
  Run("home quiet\nclock +2h\nwait 1.1\nexpect text:Finish\nwait 5\nexpect no RemoveAdsBtn");

  Run("clock +1d\nhome quiet\ntap RemoveAdsBtn\ntap text:$7.99\nhome quiet\nexpect no RemoveAdsBtn");
  EXPECT_TRUE(Wallet().removeAds);
  EXPECT_EQ(Wallet().coin, 8000);
}

TEST_F(TimedOffersTest, TheScratchedCouponRaisesTheShopsAmountsUntilTomorrowEnds) {
  GoHomeAt(35);
  Global().playCount = 1;
  EXPECT_TRUE(Queues(PopLayerName::CouponLayer, [](Node&) { InitCoupon(); }));
  UIPopManager::Instance().popLists.clear();
  Run("open UI/NewView/ScratchLayer\nwait 0.5");
  const Vec2 centre = NodeAt("cover").canvas_position();
  const auto rub = [&](float y) { driver().Drag(centre + Vec2(-320, y), centre + Vec2(320, y)); };
  // Rubbing one strip over and over uncovers nothing new, so the coupon stays shut until the
  // strips 100 above and below are rubbed too.
  for (int again = 0; again < 4; ++again) rub(0);
  EXPECT_FALSE(SavedProgress().coupon_open);
  for (const float y : {100, -100}) rub(y);
  ASSERT_TRUE(SavedProgress().coupon_open);

  // A coupon_num of 1.2 adds 120%, so an amount of 1000 becomes 1000 * 2.2 = 2200.
  Run("set GameConfig.gameProgress.coupon_num 1.2\ntap useBtn\nwait 0.5\nexpect text:+120%\nexpect text:2200");
  // From Tuesday noon, 35 hours lead to Wednesday 23:00, with the panel still there; one more hour
  // reaches midnight and ends the coupon.
  Run("clock +35h\nwait 1\nexpect CouponPanel\nclock +1h\nwait 1\nexpect no CouponPanel\nexpect no text:2200");
  EXPECT_FALSE(SavedProgress().coupon_open);
}

TEST_F(TimedOffersTest, WhatOpensWithItsTimeRunOutHidesItsTimeFromItsFirstFrame) {
  GoHomeAt(35);
  // A Saturday: past the end of the chain's weekday period, and of the coupon won three days ago.
  Run("clock \"2026-03-07 12:00:00\"");
  Packs().cicle_type = 1;
  SavedProgress().coupon_open = true;
  SavedProgress().coupon_day = Now().AddDays(-3);
  const struct {
    const char* made;
    std::function<Node&(Node& parent)> make;
    const char* hidden;
  } cases[] = {
      {"the chain pack's button", [](Node& parent) -> Node& { return Spawn(CiclePackBtn::kPath, parent); }, ""},
      {"the chain pack", [](Node& parent) -> Node& { return Spawn(CiclePack6::kPath, parent); }, "time"},
      {"the coupon's panel", [](Node& parent) -> Node& { return Build(parent, "CouponPanel", BuildCouponPanel); }, ""},
  };
  for (const auto& [made, make, hidden] : cases) {
    SCOPED_TRACE(made);
    // Made inside a step, as the game makes it: the frame drawn after that step is its first.
    Handle<Node> root;
    SceneOwner().After(0, [&] { root = make(*Global().UIRoot); });
    driver().Frame();
    ASSERT_TRUE(root);
    const Node& time = *hidden == 0 ? *root : *root->FindDeep(hidden);
    EXPECT_FALSE(time.active());
    root->Destroy();
    Wait(0.1);
  }
  EXPECT_FALSE(SavedProgress().coupon_open) << "the coupon's end ran";
}

TEST_F(TimedOffersTest, OnlyAListedTimerItselfIsRemoved) {
  OfferManger& offers = OfferManger::Instance();
  const OfferCountdown timer{.continueTimeNum = 60};
  offers.AddOffer(timer);
  offers.RemoveOffer(timer);
  // The list holds an item of its own, so the local timer with equal values is not the listed one,
  // and removing it changes nothing. A failure must stop the test here, since front() needs an
  // item.
  ASSERT_EQ(Single().offerDict->size(), 1u);
  offers.RemoveOffer(offers.offerDict().front());
  EXPECT_TRUE(Single().offerDict->empty());
}

}  // namespace
}  // namespace orvane
