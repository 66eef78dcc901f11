#pragma once

#include <optional>

#include "home/decor/decor_records.h"

namespace orvane {

inline constexpr int kDecorRoomCount = 16;

/// A room's two chests, by their place in the reward table.
enum class AreaBox { kHalf, kFull };

/// How far a room has come.
struct DecorCounts {
  int total = 0;
  int done = 0;
  /// Done or paid.
  int settled = 0;
  /// Done, or paid and on offer.
  int viewDone = 0;

  bool complete() const { return done == total; }
  float ShareOf(int count) const { return total > 0 ? static_cast<float>(count) / total : 0; }
};

DecorCounts CountDecor(const RoomData& room, const DecorData& data);
/// The unfinished steps of the first group that has any.
std::vector<DecorStep> OfferedDecorSteps(const RoomData& room, const DecorData& data);
/// Whether some step waits for its reveal, or can be bought with these potions.
bool CanDecorate(const RoomData& room, const DecorData& data, int potions);
/// The chest that the step which made `done` of them earns.
std::optional<AreaBox> AreaBoxEarnedAt(int done, int total);

}  // namespace orvane
