/*
 * Checks the weekly animal rescue from its rules up to its screen. The first tests call the rule
 * functions directly; the AnimalsTest ones put a week into the live save data with StartWeek(),
 * then drive the game through Run() commands and read back the nodes, the wallet and the save. The
 * path they follow is: progress reaches a task's need, claiming the row adds points, a page's
 * total opens its box, and the box moves the week to the next page until the rescue. Tests that
 * kill the game show what has been saved by then.
 */
#include <fstream>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "app/level_popup_features.h"
#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/storage/table.h"
#include "engine/ui/label.h"
#include "events/event_week.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/time_format.h"
#include "home/animals/animal_cast.h"
#include "home/animals/animal_manager.h"
#include "home/animals/animal_top_ctrl.h"
#include "home/animals/save_animals.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using enum AnimalTaskType;

// Claimed and locked both win over a count that is high enough, and the count may run past the
// need: 9 of 5 is still one claim.
TEST(AnimalRulesTest, RowsAreClaimableOnlyOnTheCurrentPage) {
  struct Case {
    AnimalRowFacts row;
    AnimalRowState state;
  };
  const Case cases[] = {
      {{.count = 4, .need = 5, .current_page = true}, AnimalRowState::kProgress},
      {{.count = 5, .need = 5, .current_page = true}, AnimalRowState::kClaimable},
      {{.count = 9, .need = 5, .claimed = true, .current_page = true}, AnimalRowState::kClaimed},
      {{.count = 9, .need = 5, .locked = true}, AnimalRowState::kProgress},
      // A page that is already done: its flags were cleared, but its tasks are not to be claimed again.
      {{.count = 9, .need = 5, .current_page = false}, AnimalRowState::kProgress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row.count << "/" << c.row.need << " locked " << c.row.locked);
    EXPECT_EQ(AnimalRowStateOf(c.row), c.state);
  }
}

TEST(AnimalRulesTest, BoxesOpenAtTheRunningTotalsOfTheFourPages) {
  // Points depend on the task's position and on the page, not on its type: the first and last
  // tasks of page 0 give 180 of that page's 450.
  EXPECT_EQ(AnimalTaskPoints(0, 0) + AnimalTaskPoints(4, 0), 30 + 150);
  EXPECT_EQ(AnimalTaskPoints(4, 3), 400);
  // Running totals, not points per page: the pages are worth 450, 600, 750 and 1200.
  for (const auto& [total, box] : {std::pair(450, 0), {1050, 1}, {1800, 2}, {3000, 3}}) {
    EXPECT_EQ(AnimalBoxReachedAt(total), box) << total;
  }
  // Only an exact total opens a box, so 451 opens none. A box that has been paid is therefore not
  // found again once more points are claimed.
  for (const int total : {0, 449, 451, 1200, 2999}) EXPECT_EQ(AnimalBoxReachedAt(total), std::nullopt) << total;
}

TEST(AnimalRulesTest, DrawsFiveDistinctTasksOfThePlayersBand) {
  Random random(7);
  std::vector<AnimalTaskType> fixed;
  for (const AnimalDataStep& step : DrawAnimalTasks(14, random)) fixed.push_back(step.type);
  // At level 14 the five tasks and their order are fixed. Tests below rely on it when they address
  // stepLists by position, such as 0 for coins and 4 for rockets.
  EXPECT_EQ(fixed, (std::vector{coin, merge, super_hard, element, rocket}));

  for (const int level : {15, 99, 100, 400}) {
    for (int draw = 0; draw < 20; ++draw) {
      // A set drops repeats, so five entries in it mean five different tasks. Twenty draws a level
      // give a repeat or an unwanted type many chances to turn up.
      std::set<AnimalTaskType> types;
      for (const AnimalDataStep& step : DrawAnimalTasks(level, random)) types.insert(step.type);
      EXPECT_EQ(types.size(), kAnimalTasksPerWeek);
      for (const AnimalTaskType never : {decor, book, package}) EXPECT_FALSE(types.contains(never)) << level;
    }
  }
}

class AnimalsTest : public GameTest {
 protected:
  // The live data, not a copy: what a test writes here the game sees at once, but it reaches the
  // file only through SaveData().
  static AnimalSaveData& data() { return Animals(); }

  /// A week at level 14 whose tasks have the given progress, with the intro and the tutorial behind it.
  void StartWeek(std::vector<int> progress, int page = 0, int total = 0) {
    // Comes first, because the home screen at this level gives the week the five steps that the
    // loop below writes to. `progress` may hold at most that many.
    Run("set GameConfig.walletData.curLevel 14\nhome quiet");
    for (int position = 0; position < std::ssize(progress); ++position)
      data().stepLists[position].num = progress[position];
    data().pageIndex = page;
    data().animal_total_count = total;
    // These two mark the intro and the tutorial as seen; otherwise they would cover the nodes that
    // the tests tap.
    data().first_open = false;
    data().guide_tip = 1;
    AnimalManager::Instance().SaveData();
  }

  /// Every task at its need on that page.
  static std::vector<int> AllReached(int page) {
    // Reads the current steps, and as an argument of StartWeek() it is evaluated before that
    // function runs. A test must therefore have been to the home screen already, or the list would
    // not yet hold the week's tasks.
    std::vector<int> progress;
    for (const AnimalDataStep& step : data().stepLists) progress.push_back(AnimalTaskNeed(step.type, page));
    return progress;
  }

  void OpenScreen() { Run("tap AnimalBtn\nwait 0.5"); }
};

TEST_F(AnimalsTest, OnlyAReachedUnclaimedTaskOfARunningWeekLightsTheDot) {
  // A local record that hides the fixture's data(), so the live week plays no part here.
  AnimalSaveData data{.stepLists = {{coin, 0}, {merge, 0}}};
  EXPECT_FALSE(HasClaimableAnimalTask(data));
  // Enough for the need of merge on page 0. The steps after it undo each other, leaving one reason
  // at a time for the dot to be off.
  data.stepLists[1].num = 1000;
  EXPECT_TRUE(HasClaimableAnimalTask(data));
  data.hasItemRewards[1] = true;
  EXPECT_FALSE(HasClaimableAnimalTask(data));
  data.hasItemRewards[1] = false;
  // One past the last page, which is where a finished rescue stands.
  data.pageIndex = kAnimalPages;
  EXPECT_FALSE(HasClaimableAnimalTask(data));
}

TEST_F(AnimalsTest, ABoxLeftUnpaidByAnEndedGameIsPaidWhenTheScreenOpens) {
  Run("set GameConfig.walletData.curLevel 14\nhome quiet");
  // The state between the last claim and the payment: all five rows claimed and the total at 450,
  // yet the page still 0.
  StartWeek(AllReached(0), 0, 450);
  data().hasItemRewards.fill(true);
  AnimalManager::Instance().SaveData();
  const int coins = Get("GameConfig.walletData.coin").AsInt();

  OpenScreen();
  EXPECT_TRUE(Visible("Reward"));
  // Page and coins have both moved on while the reward is still on show, so ending the game now
  // would neither lose the 100 coins nor pay them twice.
  EXPECT_EQ(data().pageIndex, 1);
  EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), coins + 100);
  Run("wait 1.5\ntap Reward\nuntil text:+200 5\ntap closeBtn\nwait 1");

  // Open again: the page's total is no longer a threshold, so nothing more is paid.
  OpenScreen();
  EXPECT_FALSE(Visible("Reward"));
  EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), coins + 100);
}

TEST_F(AnimalsTest, ARowOfADonePageCannotBeClaimedAgain) {
  Run("set GameConfig.walletData.curLevel 14\nhome quiet");
  // Page 1 is current, with its tasks at their needs and nothing claimed; 450 is the total that
  // page 0 left behind.
  StartWeek(AllReached(1), 1, 450);
  OpenScreen();
  EXPECT_TRUE(Visible("text:Claim"));

  // Tapping a box turns to its page. Page 0 is done, and its rows offer no claim although the
  // progress also covers its lower needs.
  Run("tap box0\nwait 0.3");
  EXPECT_FALSE(Visible("text:Claim"));
  for (const std::string_view row : {"task0", "task4"}) Run(fmt::format("tap {}\nwait 0.3", row));
  EXPECT_EQ(data().animal_total_count, 450);
  EXPECT_EQ(data().hasItemRewards, (std::array<bool, 5>{}));

  // Away to a locked page and back: the current page still claims.
  Run("tap box2\nwait 0.3\ntap task0\nwait 0.3");
  EXPECT_EQ(data().animal_total_count, 450);
  EXPECT_TRUE(Visible("text:Complete all previous stages to unlock this mission!"));
  Run("tap box1\nwait 0.3\ntap task0\nwait 0.3");
  // The first task of page 1 is worth 40: 450 + 40 = 490.
  EXPECT_EQ(data().animal_total_count, 490);
}

TEST_F(AnimalsTest, TheLastBoxGivesTheCharmAtOnceAndTheRescueShowsIt) {
  Run("set GameConfig.walletData.curLevel 14\nhome quiet");
  // Read before the week is played, since both the name of the charm's preference and the next
  // animal follow from it.
  const int animal = data().animal_type;
  const std::string charm = fmt::format("pref.animal_charm_{}", animal);
  StartWeek(AllReached(3), 3, 3000);
  data().hasItemRewards.fill(true);
  AnimalManager::Instance().SaveData();

  OpenScreen();
  ASSERT_TRUE(Visible("Reward"));
  // Given on opening, before the reward is tapped. The kill right after it shows that the charm is
  // already stored and that the next start does not give a second one.
  EXPECT_EQ(Get(charm).AsInt(), 1);
  Run("kill\nhome quiet");
  EXPECT_EQ(Get(charm).AsInt(), 1);
  EXPECT_EQ(data().pageIndex, 4);

  // The next week brings the next animal.
  Run("clock +7d\nhome quiet");
  // Animals are numbered from 1, so the last one is followed by 1: with ten, 10 % 10 + 1 = 1.
  EXPECT_EQ(data().animal_type, animal % kAnimalCount + 1);
  EXPECT_EQ(data().pageIndex, 0);
}

TEST_F(AnimalsTest, ClosingAfterTheRescueAnnouncesTheCharm) {
  Run("set GameConfig.walletData.curLevel 14\nhome quiet");
  StartWeek(AllReached(3), 3, 3000);
  data().hasItemRewards.fill(true);
  AnimalManager::Instance().SaveData();
  OpenScreen();
  Run("wait 1.5\ntap Reward\nwait 0.5");
  EXPECT_TRUE(Visible("animal_complete_1"));
  // The screen cannot be closed while the rescue plays; the button is there by the end of the 3.5
  // s below.
  EXPECT_FALSE(Visible("closeBtn"));
  Run("wait 3.5\ntap closeBtn\nuntil reward_charm 2");

  Run("tap reward_charm\nwait 1\nhome quiet");
  // A second visit goes straight to the rescued scene, and closing it announces nothing.
  OpenScreen();
  EXPECT_TRUE(Visible("animal_complete_1"));
  Run("tap closeBtn\nwait 1");
  EXPECT_FALSE(Visible("reward_charm"));
}

TEST_F(AnimalsTest, TheQueueOpensTheWeeksFirstScreenWithItsIntroAndTutorial) {
  // Without \"quiet\" the driver leaves popups open, so the event's screen can come up from the
  // queue by itself.
  Run("set GameConfig.walletData.curLevel 14\nhome\nuntil animal_save_1 10");
  EXPECT_TRUE(NodeAt("SaveAnimals").TryGet<UIInterface>());
  EXPECT_FALSE(Visible("taskPanel"));
  // Cleared as soon as the screen opens, not when the intro ends, so an intro that is cut short
  // does not play again.
  EXPECT_FALSE(data().first_open);
  // While the scene has the screen to itself, its meadow goes on to the bottom edge; the tasks stand on plain grass.
  EXPECT_TRUE(Visible("nearMeadow"));
  Run("wait 3.2");
  EXPECT_TRUE(Visible("taskPanel"));
  Run("wait 0.5");
  EXPECT_FALSE(Visible("nearMeadow"));
  Run("until GuideMaskPanel 1");
  // The tutorial counts as seen once its mask is up, without waiting for the player to finish it.
  EXPECT_EQ(data().guide_tip, 1);
  // The info button takes the mask down and opens the guide, which has to be tapped away before
  // the screen can be closed.
  Run("tap infoBtn\nuntil AnimalGuide 1");
  EXPECT_FALSE(Visible("GuideMaskPanel"));
  Run("wait 3\ntap AnimalGuide\nwait 1\ntap closeBtn\nwait 1\nhome quiet");
  OpenScreen();
  Run("wait 1");
  EXPECT_FALSE(Visible("GuideMaskPanel"));
  EXPECT_FALSE(Visible("nearMeadow"));
}

TEST_F(AnimalsTest, TheBannerStartsItsBarAtZeroWhenOneGainPassesTheNeed) {
  Run("set GameConfig.walletData.curLevel 14\nhome quiet");
  StartWeek({0, 0, 0, 0, 0});
  const int need = AnimalTaskNeed(coin, 0);
  // One gain that takes the task from nothing to beyond its need. The banner still has to start
  // from 0, not from the new count.
  AnimalManager::Instance().DOAnimalTask(coin, need + 500);
  Run("wait 0.05");
  EXPECT_EQ(NodeAt("animal_top").FindDeep("bar")->Get<kit::ProgressBar>().label().text(), fmt::format("0/{}", need));
  Run("wait 3");
  EXPECT_FALSE(Visible("animal_top"));

  // Further gains past the need show none.
  AnimalManager::Instance().DOAnimalTask(coin, 10);
  Run("wait 0.05");
  EXPECT_FALSE(Visible("animal_top"));
  // The count itself is not capped at the need: need + 500 + 10.
  EXPECT_EQ(data().stepLists[0].num, need + 510);
}

TEST_F(AnimalsTest, TheGameReportsCoinsBoardTalliesAndWins) {
  StartWeek({0, 0, 0, 0, 0});
  AnimalManager& animals = AnimalManager::Instance();
  SaveManager::Instance().AddCoin(120, "test");
  // Spending does not lower the progress, so the task stays at the 120 earned.
  SaveManager::Instance().AddCoin(-50, "test");
  EXPECT_EQ(data().stepLists[0].num, 120);

  BoardHooks& board = BoardHooks::Instance();
  // Board tallies are held back until the level ends: a win adds them to the tasks, and dropping
  // them forgets the three pieces and the first rocket.
  for (int i = 0; i < 3; ++i) board.count_for_animals(AnimalTally::kPieces);
  board.count_for_animals(AnimalTally::kRockets);
  LevelPopupFeatures::Instance().drop_animals_tally();
  board.count_for_animals(AnimalTally::kRockets);
  board.count_for_animals(AnimalTally::kColorBalls);
  LevelPopupFeatures::Instance().count_animals_win(true);
  EXPECT_EQ(data().stepLists[2].num, 1);  // super_hard
  EXPECT_EQ(data().stepLists[3].num, 0);  // element, dropped with the lost level
  EXPECT_EQ(data().stepLists[4].num, 1);  // rocket
  // Colour balls are not among this week's tasks, yet a win clears their tally too.
  EXPECT_EQ(animals.colorNum, 0);

  // After the rescue nothing counts, and the tallies wait for a week that does.
  data().pageIndex = 4;
  SaveManager::Instance().AddCoin(100, "test");
  board.count_for_animals(AnimalTally::kRockets);
  LevelPopupFeatures::Instance().count_animals_win(false);
  EXPECT_EQ(data().stepLists[0].num, 120);
  EXPECT_EQ(animals.rocketNum, 1);
}

TEST_F(AnimalsTest, AnUnreadableFileGivesAFreshWeek) {
  StartWeek({5, 5, 5, 5, 5});
  Run("wait 0.5");
  // Overwritten while the game still runs, after its own save; the start that follows the kill is
  // what meets the broken text.
  std::ofstream(Storage::Instance().folder() / "AnimalsConfigs.save") << "not a record";
  Run("kill\nset GameConfig.walletData.curLevel 14\nhome quiet");
  EXPECT_TRUE(Visible("AnimalBtn"));
  ASSERT_EQ(data().stepLists.size(), kAnimalTasksPerWeek);
  EXPECT_EQ(data().stepLists[0].num, 0);
  EXPECT_EQ(data().animal_type, 1);
}

// Each case breaks one field of a running week, saves it and starts the game again. The checks ask
// only for values in range, not for particular ones, so how a value is mended stays open.
TEST_F(AnimalsTest, AFileWithValuesOutOfRangeIsMendedAndTheScreenOpens) {
  struct Case {
    const char* name;
    std::function<void(AnimalSaveData&)> damage;
  };
  const Case cases[] = {
      {"no such animal", [](AnimalSaveData& file) { file.animal_type = -6; }},
      {"the largest animal", [](AnimalSaveData& file) { file.animal_type = INT32_MAX; }},
      {"a page before the first", [](AnimalSaveData& file) { file.pageIndex = -3; }},
      {"a page past the rescue", [](AnimalSaveData& file) { file.pageIndex = 99; }},
      {"a task of no kind", [](AnimalSaveData& file) { file.stepLists[2].type = AnimalTaskType{77}; }},
      {"six tasks", [](AnimalSaveData& file) { file.stepLists.push_back(file.stepLists[0]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWeek({5, 5, 5, 5, 5}, 1, 200);
    c.damage(data());
    AnimalManager::Instance().SaveData();
    Run("wait 0.5\nkill\nset GameConfig.walletData.curLevel 14\nhome quiet");
    OpenScreen();
    EXPECT_THAT(data().animal_type, testing::AllOf(testing::Ge(1), testing::Le(kAnimalCount)));
    // kAnimalPages itself is allowed, as the page of a finished rescue.
    EXPECT_THAT(data().pageIndex, testing::AllOf(testing::Ge(0), testing::Le(kAnimalPages)));
    EXPECT_EQ(data().stepLists.size(), kAnimalTasksPerWeek);
    // Ends this game so that the next case sets up its week from a new start.
    Run("kill");
  }
}

TEST_F(AnimalsTest, TheButtonCountsDownToMondayAndOpensAtLevelFive) {
  Run("set GameConfig.walletData.curLevel 4\nhome quiet");
  EXPECT_TRUE(Visible("text:Level 5"));
  Run("tap AnimalBtn\nwait 0.5");
  EXPECT_TRUE(Visible("text:Unlock at Level 5!"));
  EXPECT_FALSE(Visible("SaveAnimals"));

  // The hour form needs more than an hour, so the last hour of Sunday shows in minutes.
  EXPECT_EQ(FormatEventCountdown(SecondsLeftInEventWeek(DateTime(2026, 3, 8, 23))), "60:00");
  EXPECT_EQ(FormatEventCountdown(SecondsLeftInEventWeek(DateTime(2026, 3, 9, 0, 0, 1))), "6d 23h");
  Run("set GameConfig.walletData.curLevel 6\nhome quiet");
  EXPECT_TRUE(Visible(fmt::format("text:{}", FormatEventCountdown(SecondsLeftInEventWeek(Now())))));

  // At the opening level the button introduces the event until the screen's own tutorial has run. (Quiet, the
  // driver would close the overlay, and the button with it.)
  Run("set GameConfig.walletData.curLevel 5\nset AnimalsConfigs.guide_tip 0\nhome\nuntil GuideMaskPanel 5");
  EXPECT_TRUE(Visible("text:Please help rescue the poor little animal!"));
  Run("tap AnimalBtn\nuntil animal_save_1 2");
  EXPECT_FALSE(Visible("GuideMaskPanel"));
}

TEST_F(AnimalsTest, TheButtonLightsItsDotAboveTheOpeningLevelOnly) {
  Run("set GameConfig.walletData.curLevel 14\nhome quiet");
  // Every task is ready to be claimed in both checks, so the level alone decides: no dot at 5, a
  // dot at 6.
  StartWeek(AllReached(0));
  Run("set GameConfig.walletData.curLevel 5\nhome quiet");
  EXPECT_FALSE(Visible("AnimalBtn/dot"));
  Run("set GameConfig.walletData.curLevel 6\nhome quiet");
  EXPECT_TRUE(Visible("AnimalBtn/dot"));
}

TEST_F(AnimalsTest, TheWeekTurnsOverOnSundayWhileTheButtonCountsToMonday) {
  Run("clock \"2026-03-07 23:00:00\"");  // A Saturday.
  StartWeek({5, 5, 5, 5, 5}, 2, 1050);
  // One second into Sunday the save already holds a new week, with page, total and progress at
  // zero. The button counts to Monday's midnight, 23 h 59 min 59 s away, so the two turn over a
  // day apart.
  Run("clock \"2026-03-08 00:00:01\"\nhome quiet");
  EXPECT_EQ(data().pageIndex, 0);
  EXPECT_EQ(data().animal_total_count, 0);
  EXPECT_EQ(data().stepLists[0].num, 0);
  EXPECT_TRUE(Visible("text:23h 59m"));
}

TEST_F(AnimalsTest, TheContentHoldsTenTasksTenAnimalsAndFourBoxes) {
  const Catalog& catalog = Catalog::Instance();
  const AnimalData& tasks = Table<AnimalData>("UI/animals/AnimalData");
  ASSERT_EQ(tasks.tasks.size(), 10u);
  for (int row = 0; row < 10; ++row) {
    const AnimalTask& task = tasks.tasks[row];
    SCOPED_TRACE(task.detail);
    // Rows are in the order of the enum, whose values start at 1, so a type also gives its row:
    // type - 1.
    EXPECT_EQ(static_cast<int>(task.type), row + 1);
    // Has to hold before front() is read, as an empty list has none.
    ASSERT_EQ(task.needCounts.size(), static_cast<size_t>(kAnimalPages));
    EXPECT_GT(task.needCounts.front(), 0);
    // With less_equal, two equal neighbours count as out of order, so the needs must strictly rise
    // from page to page. As the first is above zero, all of them are.
    EXPECT_TRUE(std::ranges::is_sorted(task.needCounts, std::less_equal<>()));
    EXPECT_TRUE(catalog.FindPicture(AnimalTaskIcon(task.type)));
  }
  EXPECT_EQ(Table<AnimalTaskSprites>("UI/animals/AnimalTaskSprites").iconSprites.size(), 10u);
  for (const char* boxes : {"UI/animals/AnimalsBoxReward", "UI/animals/AnimalsBoxReward2"}) {
    EXPECT_EQ(Table<BookConfigs>(boxes).list.size(), static_cast<size_t>(kAnimalPages)) << boxes;
  }

  for (int animal = 1; animal <= kAnimalCount; ++animal) {
    SCOPED_TRACE(animal);
    EXPECT_FALSE(AnimalClipName(animal).empty());
    EXPECT_TRUE(catalog.FindPicture(AnimalPicture(animal)));
    EXPECT_TRUE(catalog.FindPicture(AnimalFigure(animal)));
    // Each animal has two scenes, one before and one after its rescue.
    for (const bool rescued : {false, true}) EXPECT_TRUE(catalog.FindLayout(AnimalScenePath(animal, rescued)));
    EXPECT_FALSE(catalog.FindSound(fmt::format("Audios/{}", AnimalIntroSound(animal))).empty());
  }

  // Every language keeps the need's place in the details, and has the screens' texts (English ones are their own keys).
  Single().hasLoadLanguage = true;
  // Starts at 1 to leave out English: its texts equal their keys, which the last check takes for a
  // missing translation.
  for (int id = 1; id < std::ssize(kGameLanguages); ++id) {
    // Chosen before the load, so that each round reads the texts of its own language.
    Single().languageId = id;
    LanguageManager::Instance().LoadLanguage2();
    for (const AnimalTask& task : tasks.tasks) {
      // The need is filled in at {0}, so a translation without it would show a task with no
      // number.
      EXPECT_THAT(LanguageManager::Instance().GetStringByKey(task.detail), testing::HasSubstr("{0}"))
          << task.detail << " " << kGameLanguages[id].file_name;
    }
    for (const char* key :
         {"Complete all previous stages to unlock this mission!", "Unlock at Level 69!", "Event instructions!",
          "Please help rescue the poor little animal!", "Unlock at Level 5!", "save_animals_title", "animal_guide_1",
          "animal_guide_2", "animal_guide_3", "animal_claim", "animal_rescued"}) {
      EXPECT_NE(Tr(key), key) << kGameLanguages[id].file_name;
    }
  }
}

}  // namespace
}  // namespace orvane
