#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orvane {

/// Its rig plays an opening of two seconds by itself, and has the clip "end".
inline constexpr std::string_view kWinLogoPath = "game_prefabs/logoSkel";
inline constexpr std::string_view kPaidMovesBadgePath = "game_prefabs/Add5Step";
inline constexpr std::string_view kVideoMovesBadgePath = "game_prefabs/Add3Step";

/// The badge of a paid revive's moves.
class AddStepCtrl : public Component {
 public:
  /// Step 0 shows 5 moves, and each further one 5 more.
  void SetStep(int index);
};

void RegisterOutcomeLayouts();

}  // namespace orvane
