#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// The room that the level popups leave for other features, in canvas units.
inline constexpr Vec2 kRacePanelSize{940, 560};
inline constexpr Vec2 kRacePanelPlace{0, -700};  ///< From the centre of the screen.
inline constexpr Vec2 kRevivePacksSize{940, 500};
inline constexpr Vec2 kRevivePacksPlace{0, -770};  ///< From the centre of the revive popup's panel.
inline constexpr Vec2 kGiveUpWarningSize{800, 540};

/// How the timed events and offers take part in the popups before and after a level. Each sets its own members when it
/// registers; the defaults stand for a feature that is not running. The duel's hits go through BoardHooks.
struct LevelPopupFeatures : BaseSingelton<LevelPopupFeatures> {
  /// Optional: fills the revive popup's panel with the carousel of packs, at kRevivePacksPlace.
  std::function<void(Node& bg, int paid_revives)> add_revive_packs;
  /// Optional: a layout that lists what giving up would cost, in place of the general warning.
  std::function<void(Node& panel)> build_give_up_warning;
  /// Optional, with that layout: whether giving up now costs anything that it lists.
  std::function<bool()> give_up_costs;

  // The sky race.
  std::function<bool()> race_offered = [] { return false; };
  std::function<bool()> race_running = [] { return false; };
  /// Answers the points that the win earned.
  std::function<int(int base_points)> score_race_win = [](int) { return 0; };
  Callback end_race_streak = [] {};

  // The daily task.
  /// Counts a won level, and adds the level's tally to the task.
  Callback count_task_win = [] {};
  /// A task is open that counts something on the board, and not won levels.
  std::function<bool()> task_counts_on_board = [] { return false; };

  // Save the animals.
  std::function<void(bool super_hard)> count_animals_win = [](bool) {};
  Callback drop_animals_tally = [] {};

  // The merge event.
  std::function<bool()> merge_open = [] { return false; };
  std::function<void(int boxes)> add_merge_boxes = [](int) {};

  /// The golden pass is below its last level.
  std::function<bool()> pass_has_levels_left = [] { return false; };
};

}  // namespace orvane
