/*
 * Drives the popup that stands between the home screen and a level: choosing boosters, buying
 * them, watching a video and playing. The tests set the wallet first, open the popup on a sketched
 * level, and then read the chosen boosters, the lives and the scene that follows. Two tests write
 * an unplayable map to storage instead of a sketch, to see that it costs no life and logs no more
 * than it should.
 */
#include "engine/scene/scene.h"
#include "engine/storage/storage.h"
#include "tests/app/level_popups_test.h"

namespace orvane {
namespace {

using StartPopupTest = LevelPopupsTest;
using Choice = std::array<bool, 3>;

TEST_F(StartPopupTest, LevelSevenGivesBoostersOnceAndPlayTakesThemAlongForOneLife) {
  OpenStartPopup(6);
  // At level 6 the slot is still locked: the tap neither selects a booster nor opens the layer
  // that sells them.
  Run("tap tool1");
  EXPECT_EQ(Global().bringBoosts, Choice{});
  EXPECT_FALSE(Visible("BoosterLayer"));

  OpenStartPopup(7);
  Run("expect GuideMaskPanel\ntap tool1\nwait 0.1\nexpect no GuideMaskPanel");
  OpenStartPopup(7);
  // The guide has been seen, so it stays away on the second opening. Tapping the second slot twice
  // selects and then deselects it, which leaves the first and third.
  Run("expect no GuideMaskPanel\ntap tool1\ntap tool2\ntap tool2\ntap tool3");
  EXPECT_EQ(Global().bringBoosts, (Choice{true, false, true}));

  Run("tap tool2");
  // The position is read once, so that both taps hit the same spot without looking the button up
  // again. Four lives left of five show that the second tap did not start another attempt.
  const Vec2 play = NodeAt("playBtn").canvas_position();
  driver().Tap(play);
  driver().Tap(play);
  AwaitBoard();
  EXPECT_EQ(Wallet().energy, 4);
  for (const char special : {'-', 'T', 'C'}) EXPECT_EQ(CountOnBoard(special), 1) << special;
  // Each booster was given as three and one went onto the board. More than 2 would mean that
  // opening the popup again repeated the gift.
  for (const auto& held : {Wallet().tool_bring_1, Wallet().tool_bring_2, Wallet().tool_bring_3}) EXPECT_EQ(held.num, 2);
}

TEST_F(StartPopupTest, AnEmptySlotSellsAPackOrLeadsToTheShop) {
  Wallet().coin = 900;
  OpenStartPopup(10);
  // Buying the pack uses up all 900 coins, brings three boosters and returns to the popup with
  // that slot already selected.
  Run("tap tool2\nexpect no StartLayer\ntap buyBtn\nuntil StartLayer 1");
  EXPECT_EQ(Wallet().coin, 0);
  EXPECT_EQ(Wallet().tool_bring_2.num, 3);
  EXPECT_EQ(Global().bringBoosts, (Choice{false, true, false}));

  // With no coins left, the same button leads to the shop and grants nothing.
  Run("tap tool1\ntap buyBtn\nuntil ShopLayer 1");
  EXPECT_EQ(Wallet().tool_bring_1.num, 0);
}

TEST_F(StartPopupTest, AnUnlimitedBoosterStaysSelectedUntilItRunsOutWithNoneLeft) {
  // The second booster has one in stock besides its unlimited time, and the first has none. When
  // the 20 s are over, only the second can stay selected.
  Wallet().tool_bring_2.num = 1;
  for (const auto type : {RewardType::Rocket, RewardType::TNT}) SaveManager::Instance().SetToolUnlimit(type, 20);
  OpenStartPopup(10);
  Run("tap tool1\nexpect tool1/limitBg");
  EXPECT_EQ(Global().bringBoosts, (Choice{true, true, false}));

  Wait(20);
  EXPECT_EQ(Global().bringBoosts, (Choice{false, true, false}));
  EXPECT_FALSE(Wallet().tool_bring_1.isUnlimit);
  EXPECT_FALSE(Visible("limitBg"));
}

// The countdown's first second goes as the popup opens, so the badge never shows the second it opened on.
TEST_F(StartPopupTest, AnUnlimitedBoostersBadgeCountsItsFirstSecondAtOnce) {
  Wallet().curLevel = 10;
  MapManager::Instance().Substitute(10, OneMatch().Build());
  Run("home quiet");
  SaveManager::Instance().SetToolUnlimit(RewardType::Rocket, 3601);
  Run("tap startBtn");
  std::vector<std::string> shown;
  // The condition returns false throughout, so the wait serves as a watch over 1.5 s, noting a
  // text each time the badge changes. 3601 s would read 01:00:01, but the second lost on opening
  // makes it 60:00. The texts before and after the expected pair are watched too, so a late or a
  // fast countdown fails.
  driver().WaitUntil(
      [&] {
        for (const std::string text : {"01:00:01", "60:00", "59:59", "59:58"}) {
          if (Visible("text:" + text) && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
        return false;
      },
      1.5);
  EXPECT_EQ(shown, (std::vector<std::string>{"60:00", "59:59"}));
}

TEST_F(StartPopupTest, TheVideoBringsAFreeBoosterButACoinLevelOffersNeither) {
  // A level with a coin target has the plain play button only, with neither a video nor booster
  // slots.
  OpenStartPopup(20, LevelSketch({"....", "...."}).Target(TargetType::kCoin, 0));
  Run("expect playBtn\nexpect no videoBtn\nexpect no tool1");

  OpenStartPopup(20);
  Run("expect no playBtn\ntap videoBtn\nuntil LoadingLayer 5");
  EXPECT_TRUE(Global().freeBoosts);
  // Playing by way of the video still costs a life, 5 to 4.
  EXPECT_EQ(Wallet().energy, 4);
  EXPECT_EQ(Single().video_all_accumulate_num, 1);
}

TEST_F(StartPopupTest, WithoutLivesPlayOffersTheDailyGiftAndThenTheRefill) {
  // Marking today's gift as taken sends a player without lives to the refill. Setting the day to 0
  // further down makes the gift available again.
  Single().free_reward_lives = Now().day_of_year();
  Wallet().energy = 0;
  OpenStartPopup(20);
  for (const char* button : {"playBtn2", "videoBtn"}) {
    Run(fmt::format("tap {}\nuntil MoreLives 1\ntap MoreLives/bg/closeBtn\nuntil StartLayer 1", button));
  }
  Single().free_reward_lives = 0;
  // The first tap on play opens the gift; the second starts the level on the unlimited lives just
  // received.
  Run("tap playBtn2\nuntil FreeLivesReward 1\nwait 1.2\ntap at:360,700\ntap playBtn2\nuntil LoadingLayer 1");
  EXPECT_TRUE(Single().unlimitOpen);
}

TEST_F(StartPopupTest, ALevelThatTheBoardRefusesCostsNoLife) {
  // Too wide for the board: the popup opens, but the board goes back home at once.
  Storage::Instance().WriteNow("Resources/maps/map10.txt", R"({"width": 10, "height": 9, "move": 20})");
  Wallet().curLevel = 10;
  Run("home quiet\ntap startBtn\nuntil StartLayer\nwait 0.5\ntap playBtn");
  ASSERT_TRUE(driver().WaitUntil([] { return SceneName() == "GameScene"; }, 5));
  ASSERT_TRUE(driver().WaitUntil([] { return SceneName() == "MainScene"; }, 5));
  EXPECT_EQ(Wallet().energy, 5);

  // A playable map under the same number does cost a life, 3 to 2, so the untouched 5 above comes
  // from the refusal.
  Wallet().energy = 3;
  OpenStartPopup(10);
  Run("tap playBtn");
  AwaitBoard();
  EXPECT_EQ(Wallet().energy, 2);
}

// The home screen, the popup, its offers and the board each ask for the level; only a new attempt reads it again.
TEST_F(StartPopupTest, ARefusedLevelLogsItsErrorOncePerTap) {
  Storage::Instance().WriteNow("Resources/maps/map10.txt", R"({"width": 10, "height": 9, "move": 20})");
  Wallet().curLevel = 10;
  // Runs the lines with stderr captured and counts how often the refusal appears in it. Each
  // search starts one character past the last hit, so repeated messages are counted separately.
  const auto refusals_during = [&](const std::string& lines) {
    testing::internal::CaptureStderr();
    Run(lines);
    const std::string log = testing::internal::GetCapturedStderr();
    constexpr std::string_view kRefusal = "maps/map10 is no playable level";
    int refusals = 0;
    for (size_t at = log.find(kRefusal); at != std::string::npos; at = log.find(kRefusal, at + 1)) ++refusals;
    return refusals;
  };
  EXPECT_EQ(refusals_during("home quiet"), 1);
  // Opening the popup and pressing play are each a new attempt and log once. The second round
  // shows that a refusal is not remembered for good.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(refusals_during("tap startBtn\nuntil StartLayer\nwait 0.5"), 1);
    EXPECT_EQ(refusals_during("tap playBtn\nuntil startBtn 5\nwait 3"), 1);
    EXPECT_EQ(SceneName(), "MainScene");
  }
}

TEST_F(StartPopupTest, PastTheLastLevelItShowsNoTargetsAndStartsNothing) {
  Wallet().curLevel = GameConfig::MaxLevel + 1;
  // The popup is opened by its path and not from the home button. Play then shows the ComingSoon
  // notice, and no life is taken.
  Run("open UI/layer/StartLayer\nwait 0.5\nexpect no targets\ntap playBtn2\nuntil ComingSoon 1");
  EXPECT_EQ(Wallet().energy, 5);
}

}  // namespace
}  // namespace orvane
