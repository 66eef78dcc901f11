/*
 * Tests a chain of offers in which free steps lead to paid ones, first as pure rules and tables,
 * then through the home screen. The scripts tap the popup's frames, which are named after their
 * step numbers, and the assertions then read the wallet and the saved pack state. Step, purchase
 * count and logo points are saved separately, and each has its own rule for when it starts over.
 */
#include "offers/chain_pack/chain_rules.h"
#include "tests/offers/offers_test.h"

namespace orvane {
namespace {

using ChainPackTest = OffersTest;

// In these cases one purchase or one payer tier is worth a block of six steps. At step 2 one
// purchase leads from 2 straight to 9, and at step 0 tier 3 leads from 2 to 21.
TEST_F(ChainPackTest, PurchasesAndThePayerTierSkipWholeBlocks) {
  struct Case {
    int step, purchases, tier;
    std::vector<int> row;
  };
  // The free steps left in the current block are kept, as 7 and 8 show, and the last block is
  // never skipped, however high the counts. From 45 on the row stays at 45 to 50, even at step 47.
  // A negative purchase count is valid input.
  const Case cases[] = {
      {0, 0, 0, {0, 1, 2, 3, 4, 5}},        {2, 1, 0, {2, 9, 10, 11, 12, 13}},     {3, 1, 0, {9, 10, 11, 12, 13, 14}},
      {0, 0, 3, {0, 1, 2, 21, 22, 23}},     {7, 9, 3, {7, 8, 45, 46, 47, 48}},     {47, 0, 0, {45, 46, 47, 48, 49, 50}},
      {39, 7, 0, {45, 46, 47, 48, 49, 50}}, {39, -2, 1, {39, 40, 41, 42, 43, 44}},
  };
  for (const auto& [step, purchases, tier, row] : cases) {
    EXPECT_EQ(ChainRow(step, SkippedChainSteps::For(step, purchases, tier)), row) << "at step " << step;
  }
}

// The skipping of blocks, the wrap-around and the logo track count on this shape of their tables.
TEST_F(ChainPackTest, TheTablesHaveTheShapeTheChainCountsOn) {
  // Three free steps are followed by eight blocks of six, each opening with a paid step: 3 + 8 * 6
  // = 51. The paid steps number their blocks in needs, so step 3 has 1, step 9 has 2 and step 45
  // has 8.
  constexpr int kSteps = 51, kFirstPaid = 3, kBlock = 6;
  ASSERT_EQ(std::ssize(ChainSteps()), kSteps);
  for (int step = 0; step < kSteps; ++step) {
    const BookStep& entry = ChainSteps()[step];
    const bool paid = step >= kFirstPaid && (step - kFirstPaid) % kBlock == 0;
    if (paid) {
      EXPECT_EQ(entry.needs, (step - kFirstPaid) / kBlock + 1) << "step " << step;
    } else {
      EXPECT_LE(entry.needs, 0) << "step " << step;
    }
    EXPECT_FALSE(entry.list.empty()) << "step " << step;
    // Only lists of four or more rewards have to name a box kind from 1 to 6.
    if (entry.list.size() >= 4) {
      EXPECT_TRUE(entry.boxKind >= 1 && entry.boxKind <= 6) << "step " << step;
    }
  }
  ASSERT_EQ(std::ssize(ChainLogoLevels()), kChainLogoLevels + 1);
  for (const BookStep& level : ChainLogoLevels()) {
    EXPECT_GE(level.needs, 10);
    EXPECT_FALSE(level.list.empty());
  }
}

TEST_F(ChainPackTest, FreeStepsLeadToAPaidOneWhichSurvivesAKill) {
  GoHomeAt(45);
  EXPECT_EQ(TextAt("CirclePackBtn6/dot/num"), "3");
  // Steps go strictly in order: frame1 refuses while frame0 is unclaimed, and the buy button of
  // frame3 must not start a purchase yet.
  Run("tap CirclePackBtn6\ntap frame1/freeBtn\nuntil \"text:Claim previous offer to unlock!\" 1\nwait 3");
  Run("tap frame3/buyBtn\nexpect no PurchaseComplete\nexpect frame5\nwait 3");
  Run("tap frame0/freeBtn\ntap at:5,1400\nwait 2\ntap frame1/freeBtn\nwait 2\ntap frame2/freeBtn\nwait 3");
  Run("expect text:30/40\nexpect no CirclePackBtn6/dot\nexpect frame8\nexpect no frame2");
  EXPECT_EQ(Wallet().coin, 1050);

  // The kill comes right after the purchase, so the coins, the purchase count and the logo level
  // must be in the save by then. The dot then counts the five free steps 4 to 8.
  Run("tap frame3/buyBtn\nexpect PurchaseComplete\nkill\nhome quiet");
  EXPECT_EQ(Wallet().coin, 1050 + 1500 + 100);
  EXPECT_EQ(Packs().cicle_pack_buy, 1);
  EXPECT_EQ(Packs().cicle_logo_level, 1);
  EXPECT_EQ(TextAt("CirclePackBtn6/dot/num"), "5");
}

TEST_F(ChainPackTest, AChestsBubbleOpensTowardsTheMiddleAndASecondPressClosesIt) {
  GoHomeAt(45);
  Run("tap CirclePackBtn6\nwait 1\ntap frame3/well/chest\nwait 0.5");
  Node& frame = *SceneRoot().FindDeep("frame3");
  const Node& chest = *frame.FindDeep("chest");
  // The expected shift to the right holds only for a chest left of the middle, so that is made
  // sure of first.
  ASSERT_LT(chest.world_position().x, 0);
  const Handle<Node> bubble = frame.Find("showBoxes");
  ASSERT_TRUE(bubble);
  // The bubble is a child of the frame, so the chest's world position is converted to the frame's
  // space before the two are compared.
  const Vec2 shift = bubble->local_position() - frame.FromWorld(chest.world_position());
  EXPECT_NEAR(shift.x, 120, 0.01);
  EXPECT_NEAR(shift.y, 220, 0.01);
  EXPECT_TRUE(bubble->FindDeep("jiantou2")->active());
  EXPECT_LT(bubble->FindDeep("jiantou2")->position().x, 0);
  Run("tap frame3/well/chest\nwait 0.3");
  EXPECT_FALSE(frame.Find("showBoxes"));
}

TEST_F(ChainPackTest, TheLastBlockKeepsItsStepsAndThenWrapsAround) {
  GoHomeAt(45);
  Packs().cicle_pack_index = 45;
  Packs().cicle_logo_level = 11;
  Packs().cicle_logo_count = 85;
  Run("tap CirclePackBtn6\ntap frame45/buyBtn");
  ContinueAfterPurchase();
  // As fast as the steps unlock, so that the logos' flights overlap.
  for (int step = 46; step <= 50; ++step) Run(fmt::format("tap frame{}/freeBtn\nwait 1.3", step));
  Run("wait 2\nexpect frame45\nexpect text:Completed\ntap logoBar\nuntil logoPanel 1\ntap at:5,700\nexpect no "
      "logoPanel");
  EXPECT_EQ(Wallet().coin, 1000 + 25000 + 5000 + 10000 + 3000);
  // After step 50 the chain goes back to 39, the paid step of the block before the last, and not
  // to 0.
  EXPECT_EQ(Packs().cicle_pack_index, 39);
  // The count is stored relative to the payer tier and may fall below zero: tier 3 gives 1 - 3 =
  // -2.
  EXPECT_EQ(Packs().cicle_pack_buy, 1 - static_cast<int>(RmbUserManager::Instance().rmbLevel));
  EXPECT_EQ(Packs().cicle_logo_count, 0);
}

TEST_F(ChainPackTest, TheChainRestartsOnFridayAndMondayButTheLogoTrackOnlyOnFriday) {
  GoHomeAt(45);
  struct Case {
    std::string_view moment, time_left;
    int step, points;
  };
  // These are a Thursday, Friday, Sunday and Monday. The countdown runs to the end of Sunday or of
  // Thursday, so Sunday belongs to the stretch begun on Friday and keeps its step.
  for (const Case& day : {Case{"03-05 21:30", "2h 29m", 4, 20},
                          {"03-06 11:30", "2d 12h", 0, 0},
                          {"03-08 11:30", "12h 29m", 4, 20},
                          {"03-09 11:30", "3d 12h", 0, 20}}) {
    // Set anew for each day, because the day before may have cleared them.
    Packs().cicle_pack_index = 4;
    Packs().cicle_logo_count = 20;
    Run(fmt::format("clock \"2026-{}:00\"\nhome quiet", day.moment));
    EXPECT_EQ(TextAt("CirclePackBtn6/time/Text"), day.time_left);
    EXPECT_EQ(Packs().cicle_pack_index, day.step) << day.moment;
    EXPECT_EQ(Packs().cicle_logo_count, day.points) << day.moment;
  }
}

}  // namespace
}  // namespace orvane
