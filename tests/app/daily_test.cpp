/*
 * Spawns the daily button for a reward last claimed yesterday and for one claimed today, and
 * checks its dot after a single frame.
 */
#include "app/daily/daily_layer.h"
#include "engine/scene/scene.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using DailyTest = GameTest;

TEST_F(DailyTest, TheButtonShowsItsDotInItsFirstFrame) {
  Run("home quiet");
  const struct {
    int days_since_claim;
    bool dot;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& [days_since_claim, dot] : cases) {
    Single().dailyNum = 2;
    // Counting back from the game's own date keeps the cases independent of the real calendar.
    Single().dailyDay = Global().NetTime.date().AddDays(-days_since_claim);
    Node& button = Spawn(DailyBtn::kPath, Global().UIRoot);
    driver().Frame();
    EXPECT_EQ(button.Child("dot").active(), dot) << days_since_claim;
    button.Destroy();
  }
}

}  // namespace

}  // namespace orvane
