/*
 * Checks the weekly bingo restart and the carnival's reward limit by setting the game clock or the
 * saved progress and then asking the manager.
 */
#include "events/activity_manager.h"

#include "foundation/save/save_manager.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using ActivityManagerTest = GameTest;

TEST_F(ActivityManagerTest, BingoRestartsOnceInEachHalfOfTheWeek) {
  // From Monday 2 March to the Monday after.
  for (const auto& [day, restarts] : {std::pair{2, true}, {5, false}, {6, true}, {8, false}, {9, true}}) {
    Run(fmt::format("clock \"2026-03-0{} 12:00:00\"", day));
    // Clearing first keeps a card from the previous day of the loop from passing as a restart.
    ActivityManager::Instance().BingoClearCard();
    ActivityManager::Instance().BingoFinish();
    EXPECT_EQ(ActivityManager::Instance().BingoHasCard(), restarts) << day;
  }
}

TEST_F(ActivityManagerTest, TheCarnivalHasNoRewardBeyondItsLast) {
  // At this level index 1 is the last reward reached.
  SavedProgress().carnie_progress_lv = 15;
  for (const auto& [index, reached] : {std::pair{-1, false}, {1, true}, {2, false}, {3, false}}) {
    SavedProgress().carnie_reward_index = index;
    EXPECT_EQ(ActivityManager::Instance().CaarnieHasReward(), reached) << index;
  }
}

}  // namespace
}  // namespace orvane
