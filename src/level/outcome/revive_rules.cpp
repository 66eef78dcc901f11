/*
 * Works out what a revive gives from two counts: failures at the level set the extra moves, and
 * earlier paid revives in the attempt set the specials.
 */
#include "level/outcome/revive_rules.h"

#include <algorithm>

#include "foundation/config/remote_config_data.h"
#include "foundation/save/save_manager.h"

namespace orvane {

int PaidReviveMoves(int failures, int threshold) {
  constexpr int kFailuresForTenMoves = 4;
  constexpr int kMaxRaises = 4;
  if (failures < threshold) return kReviveMovesStep;
  // With a threshold of 4, 4 failures give 5 * 2 = 10, 5 give 15, and 8 or more give 30. The lower
  // clamp keeps it at 10 when the threshold is under 4.
  return kReviveMovesStep * (2 + std::clamp(failures - kFailuresForTenMoves, 0, kMaxRaises));
}

int PaidReviveMoves() {
  return PaidReviveMoves(SavedProgress().levelFailCount, RemoteConfigData::Instance().fail_max_num);
}

std::vector<SpecialType> SpecialsOfRevive(int paid_before) {
  using enum SpecialType;
  if (paid_before <= 0) return {};
  if (paid_before == 1) return {Row_Clear};
  if (paid_before == 2) return {Row_Clear, Area_Clear};
  if (paid_before == 3) return {Color_Clear, Area_Clear};
  return {Color_Clear, Color_Clear};
}

std::string ReviveMovesPicture(int moves) { return "level/moves_" + std::to_string(moves); }

}  // namespace orvane
