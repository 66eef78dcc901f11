/*
 * Plays through the offers that come back by the day or the week: the big catch, the piggy bank,
 * the weekend packs and the choice of three. A test goes home at a level, wins levels or buys by
 * script, then moves the clock to see what is paid, what is hidden and which price the next period
 * asks. Purchases feed back into a pack tier; the last two tests check how rewards merge and what
 * the price tables hold.
 */
#include "home/scene/home_features.h"
#include "offers/piggy_bank/piggy_rules.h"
#include "offers/tiered_packs/tiered_packs.h"
#include "tests/offers/offers_test.h"

namespace orvane {
namespace {

using WeeklyPacksTest = OffersTest;
using enum RewardType;

TEST_F(WeeklyPacksTest, TheBigCatchPaysEachMilestoneOnceAndTheRestAWeekLater) {
  GoHomeAt(11);
  for (int level = 11; level <= 13; ++level) Win(level);
  EXPECT_EQ(TextAt("BigCatchBtn/dot/num"), "3");
  const int coins = Wallet().coin;
  Run("tap BigCatchBtn\ntap row5/card\nuntil \"text:Win level to unlock!\" 1");
  // The tip stands over the row, at the same spot of every row, pointing down.
  const Handle<Node> tip = SceneRoot().FindDeep("row5")->FindDeep("showTextObj");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->local_position(), Vec2(80, 120));
  EXPECT_TRUE(tip->FindDeep("jiantou2")->active());
  Run("tap pitch");
  Run("tap row1/card\nuntil \"text:Buy now to claim this reward!\" 1\ntap pitch");
  // The second tap on row 1 must pay nothing: only 50 and 150 arrive. The kill directly after the
  // last claim checks that both claims were already saved.
  Run("tap text:$0.99\ntap row1/card\ntap row1/card\nwait 1.5\ntap row2/card\nkill");
  EXPECT_EQ(Wallet().coin, coins + 50 + 150);
  EXPECT_EQ(Packs().bigcatch_claim_lv_list, (std::vector{1, 2}));

  Global().popLayerNum = 6;  // Keeps the new week's other popups out of the way.
  // The third milestone was reached but not claimed, and its 200 coins are paid when the week
  // turns: 50 + 150 + 200 = 400.
  Run("clock +7d\nhome\nuntil Reward\nwait 2\nexpect text:200");
  Run("tap at:360,1300\nwait 1");
  EXPECT_EQ(Wallet().coin, coins + 400);
  Run("home quiet\ntap BigCatchBtn\nwait 0.5\nexpect text:$2.99\nexpect text:8000");

  Run("clock +7d\nhome quiet\ntap BigCatchBtn\nwait 0.5\nexpect text:$0.99");
}

TEST_F(WeeklyPacksTest, TheShopLeadsToTheBigCatchUntilItIsBought) {
  GoHomeAt(10);
  Run("open UI/layer/ShopLayer\ntap ShopLayer/bg/body/list/Content/GiftPanel\ntap text:$0.99");
  Run("tap BigCatchPack/bg/closeBtn\nuntil ShopLayer 1\nopen UI/layer/ShopLayer");
  EXPECT_FALSE(Visible("GiftPanel"));
}

TEST_F(WeeklyPacksTest, ThePiggyBankSellsWhatItShowsAndIsBackTomorrow) {
  GoHomeAt(14);
  Packs().piggy_first = true;
  Run("tap piggyBtn\nwait 0.5\nexpect no text:$2.99\ntap okBtn");
  Win(14);
  EXPECT_EQ(Packs().piggy_get, 0);
  EXPECT_GE(Packs().piggy_coin, 251);
  EXPECT_LE(Packs().piggy_coin, 449);
  Run("tap piggyBtn\ntap text:$2.99\nwait 0.5\nexpect no PurchaseComplete\ntap closeBtn\nwait 0.5");

  // Each win adds 251 to 449, so an empty bank takes six to ten wins to reach 2500: five give at
  // most 2245, ten at least 2510.
  for (int level = 15; Packs().piggy_coin < 2500; ++level) {
    const int before = Packs().piggy_coin;
    Win(level);
    EXPECT_GE(Packs().piggy_coin - before, 251);
    EXPECT_LE(Packs().piggy_coin - before, 449);
  }
  Run("tap piggyBtn\nwait 0.5");
  // The expected sum is read from the popup before buying, which holds the sale to the amount
  // shown, whatever the wins have added.
  const int expected = Wallet().coin + std::stoi(TextAt("total/Text"));
  Run("tap text:$2.99\nexpect no piggyBtn\nkill\nhome quiet\nexpect no piggyBtn");
  EXPECT_EQ(Wallet().coin, expected);
  Run("clock +1d\nhome quiet\nexpect piggyBtn");
  EXPECT_EQ(Packs().piggy_coin, 0);
}

TEST_F(WeeklyPacksTest, ThePiggyBankFillsToItsMarkAndThenRemindsOnceADay) {
  GoHomeAt(14);
  // The bank stops at 4000, which leaves room for 449 above 3551. Filling twice gets no further
  // than that, and piggy_get counts just what went in.
  Packs().piggy_coin = 3551;
  EXPECT_TRUE(Queues(PopLayerName::PiggyBank, [](Node&) { FillPiggyBank(); }));
  FillPiggyBank();
  EXPECT_EQ(Packs().piggy_coin, 4000);
  EXPECT_EQ(Packs().piggy_get, 449);

  const auto schedule = [](Node& column) { InitPiggyBtn({column, column, column}); };
  Global().playCount = 1;
  EXPECT_FALSE(Queues(PopLayerName::PiggyBank, schedule));
  Global().playCount = 2;
  EXPECT_TRUE(Queues(PopLayerName::PiggyBank, schedule));
  EXPECT_FALSE(Queues(PopLayerName::PiggyBank, schedule));
}

TEST_F(WeeklyPacksTest, EachWeekendPackSellsOnceAndSundayStartsADearerWeek) {
  GoHomeAt(25);
  EXPECT_FALSE(Visible("WeekendBtn"));
  Run("clock +4d\nhome quiet\ntap WeekendBtn\nwait 0.5\nexpect text:$9.90\ntap pack1/buyBtn");
  ContinueAfterPurchase();
  Run("home quiet\ntap WeekendBtn\ntap pack1/buyBtn\nexpect no PurchaseComplete\ntap pack2/buyBtn");
  Run("expect no WeekendBtn\nkill\nhome quiet\nexpect no WeekendBtn");
  EXPECT_EQ(Wallet().coin, 1000 + 1000 + 3200);
  // Four days led from Tuesday to Saturday, and this one reaches Sunday, where the new week asks
  // tier 1's prices because both packs were bought at tier 0.
  Run("clock +1d\nhome quiet\ntap WeekendBtn\nwait 0.5\nexpect text:$4.99");
}

TEST_F(WeeklyPacksTest, TheWeekendTierFollowsLastWeeksPurchases) {
  Run("clock +4d");
  GoHomeAt(25);
  struct Case {
    int tier;
    bool first, second;
    int next;
  };
  // Buying both packs raises the tier by one, buying either one keeps it, and buying none lowers
  // it by one, but not below 0. Each step of seven days lands on a Saturday again.
  for (const Case& week :
       {Case{2, true, false, 2}, {3, false, true, 3}, {1, true, true, 2}, {2, false, false, 1}, {0, false, false, 0}}) {
    Packs().weekend_rmb_level = week.tier;
    Packs().weekend_buy_pack1 = week.first;
    Packs().weekend_buy_pack2 = week.second;
    Run("clock +7d");
    EXPECT_TRUE(
        Queues(PopLayerName::WeekendPack, [](Node& column) { PackManager::Instance().InitWeekendBtn(column); }));
    EXPECT_EQ(Packs().weekend_rmb_level, week.next) << "from tier " << week.tier;
  }
  // The turn of the week does not note the day, so the next home screen of that day offers the packs once more.
  const auto schedule = [](Node& column) { PackManager::Instance().InitWeekendBtn(column); };
  EXPECT_TRUE(Queues(PopLayerName::WeekendPack, schedule));
  EXPECT_FALSE(Queues(PopLayerName::WeekendPack, schedule));
}

TEST_F(WeeklyPacksTest, BuyingAllThreeChoicesEndsTheWeekAndRaisesTheTier) {
  GoHomeAt(64);
  // Of these counts, only three wins queue the popup. The step destroys its column, so that no
  // button made there is left for the tap below to hit.
  for (const int wins : {2, 3, 4}) {
    Global().winCount = wins;
    const auto schedule = [](Node& column) {
      PackManager::Instance().InitChooseOneBtn(column);
      column.Destroy();
    };
    EXPECT_EQ(Queues(PopLayerName::ChooseOnePack, schedule), wins == 3);
  }
  Run("wait 0.1\ntap ChooseOneBtn\ntap buyAllBtn\nexpect no ChooseOneBtn");
  EXPECT_EQ(Wallet().coin, 1000 + 2700 + 4500 + 6300);
  EXPECT_FLOAT_EQ(RmbUserManager::Instance().totalCount, 9.99f);
  Run("clock +7d\nhome quiet\ntap ChooseOneBtn\nwait 0.5\nexpect text:$19.99");
}

TEST_F(WeeklyPacksTest, MergingKeepsCountsApartFromMinutes) {
  std::vector<RewardStep> all = {{Coin, 500}, {Rocket, -30}};
  // A negative amount is a time in minutes and a positive one a count, so rocket entries add up
  // only with their own kind: -30 and -15 give -45, while 2 stays an entry of its own.
  ChooseOnePack::AllList(all, {{Coin, 300}, {Rocket, 2}});
  ChooseOnePack::AllList(all, {{Rocket, -15}});
  EXPECT_EQ(all, (std::vector<RewardStep>{{Coin, 800}, {Rocket, -45}, {Rocket, 2}}));
}

// The tables name gifts by number, and the purchase-success popup cannot grant unlimited lives from a list.
TEST_F(WeeklyPacksTest, TheTablesSellAtTheReportedPricesAndHoldOnlyWhatCanBeGranted) {
  // One string for each tier: two weekend packs, three single choices, then the price of all three
  // together. Tier 0 reads $0.99 and $2.99, then $2.99, $4.99 and $6.99, then $9.99.
  const std::string prices[] = {"$0.99$2.99$2.99$4.99$6.99$9.99", "$2.99$4.99$6.99$9.99$12.99$19.99",
                                "$4.99$9.99$9.99$14.99$19.99$29.99", "$9.99$19.99$14.99$24.99$34.99$49.99"};
  for (int tier = 0; tier <= kTopPackTier; ++tier) {
    std::string listed;
    for (const PackRewardConfigs& config : {WeekendPacksOfTier(tier), ChooseOnePacksOfTier(tier)}) {
      for (const PackRewardStep& pack : config.list) {
        listed += GiftPriceText(pack.giftID);
        for (const RewardStep& reward : pack.list) EXPECT_TRUE(IsBoosterReward(reward.type) || reward.type == Coin);
      }
    }
    EXPECT_EQ(listed + GiftPriceText(ChooseOnePacksOfTier(tier).allGiftID), prices[tier]);
  }
}

}  // namespace
}  // namespace orvane
