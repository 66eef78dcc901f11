/*
 * Plays small boards to check the two ways a booster gets into a level. Brought ones are chosen,
 * earned by a win streak or given free, and are placed while the level starts; those on the bar
 * are selected with a button and then aimed at a cell. Wallet, Global and Single hold what is
 * owned, chosen and earned, so tests fill them before the level is entered. The bar tests also run
 * tutorials, which limit what a tap or swap can do.
 */
#include <fstream>
#include <map>

#include "board/model/level_text.h"
#include "board/model/map_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_config.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_guide.h"
#include "tests/level/level_test.h"

namespace orvane {
namespace {

class BroughtBoostersTest : public LevelTest {
 protected:
  /// As Enter does it, in editor mode, but returning at once, for a test that watches the placement.
  void StartFilledLevel() {
    // The roulette test comes here six times, so the layout is registered only when it is not
    // known yet.
    if (!Catalog::Instance().FindLayout(kGameScene)) RegisterBoard();
    MapManager::Instance().Substitute(Wallet().curLevel, LevelSketch::Filled(5, 5, '.').Build());
    Global().curLevel = Wallet().curLevel;
    // Stays on after the return; the caller has to turn it off when it has finished watching.
    Global().isEdiorMode = true;
    LoadScene(kGameScene);
    driver().Frame();
  }
};

TEST_F(BroughtBoostersTest, ChosenBoostersArePlacedAndChargedOnce) {
  Wallet().tool_bring_1.num = Wallet().tool_bring_2.num = Wallet().tool_bring_3.num = 3;
  Global().bringBoosts = {true, true, true};
  Enter(LevelSketch::Filled(5, 5, '.'));
  Settle();
  EXPECT_EQ(Specials(), "-CT");
  // Three of each make 9, and one of each is charged.
  EXPECT_EQ(Wallet().tool_bring_1.num + Wallet().tool_bring_2.num + Wallet().tool_bring_3.num, 6);
  // The choice is used up, so the next level does not place and charge the boosters again.
  EXPECT_EQ(Global().bringBoosts, (std::array{false, false, false}));
}

TEST_F(BroughtBoostersTest, AWinStreakGivesSpecialsFromItsLevelOn) {
  // Level 31 gives nothing even with a streak of 2. From 32 on, a streak of 1, 2 or 3 gives two,
  // three or four specials.
  const struct {
    int level, streak;
    const char* specials;
  } cases[] = {{31, 2, ""}, {32, 1, "-F"}, {34, 2, "-FT"}, {40, 3, "-CFT"}};
  for (const auto& [level, streak, specials] : cases) {
    Wallet().curLevel = level;
    Single().winCount = streak;
    Enter(LevelSketch::Filled(5, 5, '.'));
    EXPECT_EQ(Specials(), specials) << level;
  }
}

// The banner's slide of 0.3 s runs within the wait of 1 s that follows it, so each gift lands 1.7 s after the banner
// came, 0.1 s after the one before.
TEST_F(BroughtBoostersTest, AStreaksGiftsLandOneAfterAnotherAfterItsBannersWait) {
  Wallet().curLevel = 40;
  Single().winCount = 3;
  // Watching the placement, which is over by the time the board takes touches.
  StartFilledLevel();
  int64_t came = -1;
  std::vector<int64_t> landed;
  driver().WaitUntil(
      [&] {
        // The scene is still loading during the first frames, and board() can only be used once
        // there is a GameControl.
        if (!GameControl::Find()) return false;
        // Checked before the landings, which are counted from this step. Only the first sighting
        // counts.
        if (came < 0 && board().m_ActionRoot->FindDeep("win_lv_3")) came = StepCount();
        // The list grows by one entry each time there are more specials than entries, so it holds
        // the step at which each gift was first seen.
        if (Specials().size() > landed.size()) landed.push_back(StepCount() - came);
        return board().m_touchEnble;
      },
      10);
  // Reset before the assertion, which would leave the test at once and keep the mode switched on.
  Global().isEdiorMode = false;
  ASSERT_GE(came, 0);
  // At 60 steps a second, 102 steps are 1.7 s and each further 6 are 0.1 s.
  EXPECT_EQ(landed, (std::vector<int64_t>{102, 108, 114, 120}));
}

TEST_F(BroughtBoostersTest, AFreeBoosterThatMeetsTheLastTargetWins) {
  Global().freeBoosts = true;
  // Two reds cannot make a match, so the target of one red can only be met by the booster taking a
  // red piece's place.
  Enter(LevelSketch({"RwR"}).Target(TargetType::kRed, 1));
  WaitFor([] { return board().m_isComplete; });
  EXPECT_EQ(Specials().size(), 1u);
}

TEST_F(BroughtBoostersTest, TheFreeBoostersRouletteStopsOnTheSpecialItPlaces) {
  const std::map<char, RewardType> shown_for = {
      {'-', RewardType::Rocket}, {'T', RewardType::TNT}, {'C', RewardType::Lightball}};
  // Which special comes up can differ from one attempt to the next, so several are made.
  for (int attempt = 0; attempt < 6; ++attempt) {
    Global().freeBoosts = true;
    // Watching the roulette, which is gone by the time the board takes touches.
    StartFilledLevel();
    std::string last_shown;
    bool rolled = false;
    driver().WaitUntil(
        [&] {
          const Handle<Node> roulette = Global().UIRoot ? Global().UIRoot->FindDeep("adsBg") : Handle<Node>();
          // A roulette about to be destroyed no longer counts, so last_shown keeps the picture it
          // stopped on.
          if (roulette && !roulette->doomed()) {
            rolled = true;
            if (const PictureAsset* shown = roulette->Child("icon").Get<Image>().picture()) last_shown = shown->path;
          }
          return GameControl::Find() && board().m_touchEnble;
        },
        10);
    Global().isEdiorMode = false;
    Settle();
    ASSERT_TRUE(rolled);
    const std::string specials = Specials();
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(last_shown, RewardIconPath(shown_for.at(specials[0])));
  }
}

TEST_F(BroughtBoostersTest, BoostersWaitUnchargedUntilThereIsRoom) {
  Wallet().tool_bring_1.num = 1;
  Global().bringBoosts[0] = true;
  Enter(LevelSketch({"-wwR"}));
  // The booster is still waiting for a place, and nothing has been charged for it.
  EXPECT_EQ(AlgorithmBring::Instance().bringCount, 1);
  EXPECT_EQ(Wallet().tool_bring_1.num, 1);
  // Sets off the rocket already on the board, and the pieces that come in after it give the
  // booster its place. The rocket expected at the end is therefore the brought one.
  Tap({0, 0});
  WaitFor([] { return Wallet().tool_bring_1.num == 0; });
  Settle();
  EXPECT_EQ(Specials(), "-");
}

TEST_F(BroughtBoostersTest, APieceThatIsGoneByItsConversionIsReplaced) {
  Enter(OneRedMatch());
  // The only candidate is a piece that the match below takes away before it is converted, so the
  // booster has to find another.
  AlgorithmBring::Candidates doomed = {Piece({0, 0})};
  AlgorithmBring::Instance().BringIn(SpecialType::Color_Clear, doomed);
  MatchRed();
  Wait(0.4);
  EXPECT_EQ(Specials(), "C");
}

class BoosterBarTest : public LevelTest {
 protected:
  void Use(int button, Cell cell) {
    Run(fmt::format("tap toolBtn{}", button));
    Tap(cell);
    Settle();
  }

  // A target of 20 is more than the nine boxes, so no strike can end the level.
  static LevelSketch Boxes() { return LevelSketch({"www-", "wwws", "wwws"}).Target(TargetType::kWoodenBox, 20); }

  // Writes the map and the guide as files into the override folder and enters the level by its
  // number, so both are loaded as a level's own. The files have to be there before EnterLevel.
  void EnterTutorial(int level, std::vector<GuideStep> steps) {
    const auto write = [](const std::string& path, const std::string& text) {
      const std::filesystem::path file = Catalog::Instance().override_folder() / (path + ".json");
      std::filesystem::create_directories(file.parent_path());
      // The stream is a temporary, closed at the end of this statement, so the text is complete
      // before the level reads it.
      std::ofstream(file) << text;
    };
    LevelSketch sketch({".....", ".....", ".....", "RR.R."});
    // New pieces are yellow, blue or pink, so no reds come in from above and the tests can count
    // those left exactly.
    sketch.Target(TargetType::kRed, 20)
        .Creators({{CreatorCode::kYellow, 1}, {CreatorCode::kBlue, 1}, {CreatorCode::kPink, 1}});
    write(fmt::format("maps/map{}", level), LevelToText(sketch.Build()));
    write(fmt::format("guide/level{}", level), ToJsonText(GuideConfig{level, std::move(steps)}));
    EnterLevel(driver(), level);
  }
};

TEST_F(BoosterBarTest, EachBoosterStrikesItsCellsAndCostsOne) {
  Wallet().curLevel = 20;
  const struct {
    int button;
    RewardType type;
    std::vector<Cell> cleared;
  } cases[] = {
      {1, RewardType::Hammer, {{1, 1}}},
      {2, RewardType::Glove, {{0, 1}, {1, 1}, {2, 1}}},
      {3, RewardType::Cannon, {{1, 0}, {1, 1}, {1, 2}}},
  };
  for (const auto& [button, type, cleared] : cases) {
    SaveManager::Instance().AddTool(type, 2);
    Enter(Boxes().Creators({{CreatorCode::kRock, 1}}));
    Use(button, {1, 1});
    for (const Cell cell : cleared) EXPECT_FALSE(board().ObstacleAt(cell)) << button;
    EXPECT_TRUE(board().ObstacleAt({0, 0})) << button;
    EXPECT_EQ(SaveManager::Instance().GetTool(type).num, 1);
    EXPECT_EQ(Moves(), 20);
  }
}

TEST_F(BoosterBarTest, AnEmptyBoosterIsSoldAndThenSelected) {
  Wallet().curLevel = 9;
  Wallet().tool_game_1 = {.num = 1, .isUnlimit = true, .unlimitTime = Now().AddDays(-1), .continueCount = 1800};
  Wallet().tool_game_2.num = 5;
  Enter(Boxes());
  Run("tap toolBtn2\nexpect no toolPanel\nexpect toolBtn2/suo");
  Use(1, {0, 0});
  EXPECT_EQ(Wallet().tool_game_1.num, 0) << "its window of unlimited use ran out yesterday";

  Run("tap toolBtn1\nexpect no toolPanel");
  ASSERT_EQ(purchase, 3);
  Wallet().tool_game_1.num = 3;
  EventManager::TriggerEvent(events::kBuyToolAction, 3);
  Run("expect toolPanel\ntap toolBtn1\nexpect no toolPanel\nexpect text:3");
}

TEST_F(BoosterBarTest, ASelectionEndsWithTheLevel) {
  Wallet().curLevel = 8;
  Enter(LevelSketch({"ww-"}).Target(TargetType::kWoodenBox, 1));
  Run("tap toolBtn1");
  Tap({0, 0});
  Run("tap toolBtn1\nexpect toolPanel");
  WaitFor([] { return board().m_isComplete; });
  Run("expect no toolPanel");
}

TEST_F(BoosterBarTest, TheHammerTutorialLeadsToItsCellAndIsFree) {
  EnterTutorial(8, {{}, {.swapPoints = {{0, 0}}, .direction = HandDirection::Click}});
  MatchRed();
  Use(1, {1, 0});
  EXPECT_EQ(Left(TargetType::kRed), 20) << "neither the swap nor the unmarked cell is taken";
  EXPECT_TRUE(Wallet().guide_tool_8);

  Tap({0, 0});
  Settle();
  Use(1, {3, 0});
  EXPECT_EQ(Left(TargetType::kRed), 18);
  EXPECT_EQ(Wallet().tool_game_1.num, 0);
}

TEST_F(BoosterBarTest, ATutorialThatDoesNotFitTheBoardIsLeftOut) {
  EnterTutorial(10, {{.showPoints = {{2, 3}}, .swapPoints = {{4, 4}, {5, 4}}, .direction = HandDirection::Right}});
  EXPECT_FALSE(AlgorithmGuide::Instance().GuideSwitch);
  Run("expect no GuideMaskPanel");
  MatchRed();
  Settle();
  EXPECT_EQ(Left(TargetType::kRed), 17);
}

TEST_F(BoosterBarTest, TheDiceTutorialCanOnlyGoOnToTheShuffle) {
  EnterTutorial(19, {{}});
  Run("tap toolBtn4\ntap toolBtn4");
  Tap({0, 0});
  Run("tap shuffleBtn\nwait 0.6\nexpect sound m_exchange\nexpect no toolPanel");
  Settle();
  EXPECT_FALSE(AlgorithmGuide::Instance().GuideSwitch);

  Run("tap toolBtn4\nexpect no toolPanel/jiantou");
  Tap({0, 0});
  Run("expect no toolPanel");
}

TEST_F(BoosterBarTest, ASwapTutorialIsFollowedByTheChosenBoostersAfterTheFirstLevels) {
  for (const auto& [level, placed] : {std::pair{7, false}, {10, true}}) {
    Global().bringBoosts[2] = true;
    EnterTutorial(level, {{.swapPoints = {{3, 0}, {2, 0}}, .direction = HandDirection::Left}});
    Swap({1, 2}, {1, 1});
    EXPECT_EQ(Moves(), 20);
    MatchRed();
    Settle();
    EXPECT_EQ(Moves(), 19);
    EXPECT_EQ(Global().bringBoosts[2], !placed) << level;
  }
}

TEST_F(BoosterBarTest, TheGearSwitchesMusicAndAsksBeforeQuitting) {
  Enter(OneRedMatch());
  Run("wait 1\ntap settingBtn\nwait 0.5\ntap musicBtn\nexpect pref.is_music == 0\nexpect musicBtn/off");
  Run("tap quitBtn\nwait 0.5\nexpect no quitBtn\nexpect no blackLayer\nexpect gearSlot/setting/settingBtn");
  EXPECT_EQ(quit_questions, 1);
}

}  // namespace
}  // namespace orvane
