/*
 * Covers the daily task: how it is drawn, how its tally grows and how its milestones are paid.
 * Progress made in a level waits in Global().taskNum until the return home moves it into
 * DailyTask().task_num; a new day or a new task clears both. GiveTask sets up a known task, and
 * GoHome with TaskLayer then opens its popup for claiming. One test reads the shipped table
 * instead, since the popup depends on its shape.
 */
#include <set>

#include "app/level_popup_features.h"
#include "engine/storage/table.h"
#include "engine/ui/label.h"
#include "events/album/paster_manager.h"
#include "events/daily_tasks/task_manager.h"
#include "foundation/events/events.h"
#include "tests/events/home_visit_test.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

constexpr int kRocketTask = 4;

// Dated today, so that going home keeps this task and does not draw another. The row must be one
// of the given type, such as row 3 or its like for type 4.
void GiveTask(int type, int row, int progress) {
  DailyTask() = {
      .task_num = progress, .task_type = type, .task_open = true, .task_index = row, .task_day = Now().day_of_year()};
}

class DailyTaskTest : public HomeVisitTest {
 protected:
  void SetUp() override {
    HomeVisitTest::SetUp();
    Wallet().curLevel = 31;
  }
};

// Neither pack has a screen in this build, and with no task drawn the task has none: the queue goes on to the next.
TEST_F(DailyTaskTest, QueuedWithNoTaskDrawnItGivesWayToTheNextPopup) {
  GoHome();
  // Cleared after going home, because entering the home screen would draw the day's task again.
  DailyTask() = {};
  Run("set PopQueue.tail \"TeamPack\"\nset PopQueue.tail \"TaskLayer\"\nset PopQueue.tail \"StarterPack\"");
  Run("set PopQueue.tail \"Rate\"");
  // The entries were added by hand, so this event is what sets the queue going.
  EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::keep);
  Run("until RateLayer\nexpect PopQueue.names == []");
}

TEST_F(DailyTaskTest, TheShippedTableHasOneOrThreeRisingMilestonesARow) {
  const std::vector<TaskStep>& rows = Table<TaskData>("Configs/TaskConfigs").tasks;
  ASSERT_EQ(rows.size(), 8u);
  for (const TaskStep& row : rows) {
    const std::vector<TaskArray>& milestones = row.taskArrays;
    EXPECT_TRUE(milestones.size() == 1 || milestones.size() == kMostTaskMilestones) << row.detail;
    for (size_t i = 0; i < milestones.size(); ++i) {
      // The first milestone is compared with 0 and the later ones with their predecessor, so equal
      // steps fail too.
      EXPECT_GT(milestones[i].collect, i == 0 ? 0 : milestones[i - 1].collect) << row.detail;
      EXPECT_FALSE(milestones[i].rewards.empty()) << row.detail;
      // The fly-in takes one coin entry apart; a second would be granted but never shown.
      EXPECT_LE(std::ranges::count(milestones[i].rewards, RewardType::Coin, &RewardStep::type), 1) << row.detail;
    }
  }
}

TEST_F(DailyTaskTest, IsDrawnOnceADayFromLevel31AndDropsTheOldTally) {
  Wallet().curLevel = 30;
  GoHome(PopLayerName::TaskLayer);
  EXPECT_FALSE(Visible("taskBtn"));

  Wallet().curLevel = 31;
  GoHome(PopLayerName::TaskLayer);
  Run(fmt::format("expect TaskLayer{}", DailyTask().task_type));
  DailyTask().task_num = 1;
  Global().taskNum = 60;
  Run("clock \"2026-03-03 22:59:55\"\nuntil text:01:00:01 6\nuntil text:60:00 2");  // Hours only above one.
  // 31 seconds before midnight the same task is shown again, and both tallies must survive the
  // visit. The minute added below crosses midnight and clears them.
  Run("clock \"2026-03-03 23:59:29\"");
  GoHome(PopLayerName::TaskLayer);
  Run("expect no panel1\nexpect no panel2\nexpect text:00:30");
  EXPECT_EQ(DailyTask().task_num, 1);
  EXPECT_EQ(Global().taskNum, 60);

  Run("clock +1m");
  GoHome();
  EXPECT_EQ(DailyTask().task_num, 0);
  EXPECT_EQ(Global().taskNum, 0);
}

TEST_F(DailyTaskTest, TypesFollowInTurnAndTwoOfThemHaveSecondRows) {
  // Starting from type 6 makes turn 0 give type 1, as turn % 6 + 1 expects.
  GiveTask(6, 5, 0);
  std::set<std::pair<int, int>> rows;
  // 120 turns give each of the six types 20 draws, enough for both rows of a type that has two to
  // turn up.
  for (int turn = 0; turn < 120; ++turn) {
    Global().taskNum = 60;  // A lost level's tally, in the unit of the task that ends.
    TaskManager::Instance().ResetTaskActivity();
    ASSERT_EQ(Global().taskNum, 0);
    ASSERT_EQ(DailyTask().task_type, turn % 6 + 1);
    ASSERT_EQ(TaskManager::Instance().running_task().type, DailyTask().task_type);
    rows.emplace(DailyTask().task_type, DailyTask().task_index);
  }
  EXPECT_EQ(rows.size(), 8u);
}

TEST_F(DailyTaskTest, EachWinCountsOnceForTheLevelsTask) {
  GiveTask(kWinLevelsTask, 1, 0);
  for (int win = 0; win < 3; ++win) {
    // Progress for a task that is not running must be ignored; if the 20 counted, the total would
    // not be 3.
    TaskManager::Instance().SetTaskNum(kRocketTask, 20);
    LevelPopupFeatures::Instance().count_task_win();
    ReturnFromWin();
    Wait(2);
  }
  EXPECT_EQ(DailyTask().task_num, 3);
}

TEST_F(DailyTaskTest, ClaimingEveryMilestoneStartsTheNextType) {
  // 1200 reaches all three milestones at once, so after the first claim the button's dot shows 2.
  GiveTask(kRocketTask, 3, 1200);
  const int coins = Wallet().coin;
  GoHome(PopLayerName::TaskLayer);
  Run("expect TaskLayer4\ntap cell0/claim\nexpect no TaskLayer4\nuntil TaskLayer4");
  EXPECT_EQ(NodeAt("taskBtn").Child("dot/num").Get<Label>().text(), "2");
  // A second tap on a claimed milestone must neither pay nor close the popup. The other two are
  // then claimed out of order, since the task ends with the last claim, whichever it is.
  Run("tap cell0/claim\nexpect TaskLayer4");
  Run("tap cell2/claim\nuntil TaskLayer4\ntap cell1/claim\nwait 4");
  EXPECT_EQ(Wallet().coin, coins + 80);
  EXPECT_EQ(Global().coinNum, 0) << "coin counters would hold that many back";

  // The kill shows that the change to type 5 was saved.
  Run("tap taskBtn\nuntil TaskLayer5\nexpect text:0/100\nkill");
  EXPECT_EQ(DailyTask().task_type, 5);
  EXPECT_EQ(Wallet().coin, coins + 80);
}

TEST_F(DailyTaskTest, ASingleMilestoneEndsItsTask) {
  // Row 7 has a single milestone, already reached at 50, so one claim both pays and moves on to
  // type 4.
  GiveTask(3, 7, 50);
  const int coins = Wallet().coin;
  GoHome(PopLayerName::TaskLayer);
  Run("tap panel2/claim\nwait 4\nexpect no TaskLayer3");
  EXPECT_EQ(Wallet().coin, coins + 100);
  EXPECT_EQ(DailyTask().task_type, kRocketTask);
}

TEST_F(DailyTaskTest, WithTheAlbumOpenTheThirdMilestonePaysOnlyAPack) {
  Wallet().curLevel = kAlbumFromLevel;
  GiveTask(kRocketTask, 3, 1200);
  const int coins = Wallet().coin;
  GoHome(PopLayerName::TaskLayer);
  Run("tap cell2/claim\ntap PasterReward\nwait 3\ntap PasterReward\nuntil cell2/gou");
  EXPECT_GT(PasterManager::Instance().GetPasterTotalCount(), 0);
  // The pack replaces the milestone's usual reward, so the coins must not move.
  EXPECT_EQ(Wallet().coin, coins);
}

using DailyTaskBoardTest = BoardTest;

TEST_F(DailyTaskBoardTest, TwoRocketLinesFlyToTheButtonAs40) {
  Wallet().curLevel = 31;
  GiveTask(kRocketTask, 3, 0);
  // Each rocket line is worth 20, and two moves let both rockets be fired: 2 * 20 = 40. The tally
  // must then have left taskNum for task_num.
  Enter(LevelSketch({"-.R..", "-.R.."}).Moves(2).Target(TargetType::kRed, 2).CalmRefill());
  Tap({0, 1});
  Settle();
  Tap({0, 0});
  Run("until \"text:Tap to skip\"\nwait 5\ntap at:360,700");
  Run("until \"text:Tap to continue\" 60\nwait 1\ntap at:360,700\nuntil taskBtn/Image\nwait 0.3\nexpect text:+40");
  EXPECT_EQ(DailyTask().task_num, 40);
  EXPECT_EQ(Global().taskNum, 0);
}

}  // namespace
}  // namespace orvane
