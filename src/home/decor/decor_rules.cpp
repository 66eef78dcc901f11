/*
 * Answers questions about a room by matching its saved step states, by name, against the room's
 * table of steps. The counts build on the list of offered steps, and nothing here changes the
 * room.
 */
#include "home/decor/decor_rules.h"

#include <algorithm>

namespace orvane {
namespace {

StepData StateOf(const RoomData& room, const DecorStep& step) {
  const auto found = room.steps.find(step.name);
  // A step without a record counts as neither paid nor done.
  return found == room.steps.end() ? StepData{} : found->second;
}

}  // namespace

DecorCounts CountDecor(const RoomData& room, const DecorData& data) {
  DecorCounts counts{.total = static_cast<int>(data.list.size())};
  for (const DecorStep& step : data.list) {
    const StepData state = StateOf(room, step);
    counts.done += state.isUnlock;
    counts.settled += state.settled();
  }
  counts.viewDone = counts.done;
  // Paid steps among those on offer count as done for the view: 3 done and 1 offered step paid
  // give 4.
  for (const DecorStep& step : OfferedDecorSteps(room, data)) counts.viewDone += StateOf(room, step).isClaim;
  return counts;
}

std::vector<DecorStep> OfferedDecorSteps(const RoomData& room, const DecorData& data) {
  std::vector<DecorStep> offered;
  for (const DecorStep& step : data.list) {
    // The first step not yet done sets the order for the rest: with orders 1, 1, 2 and the first
    // done, only the second is offered.
    if (!StateOf(room, step).isUnlock && (offered.empty() || step.order == offered.front().order)) {
      offered.push_back(step);
    }
  }
  return offered;
}

bool CanDecorate(const RoomData& room, const DecorData& data, int potions) {
  return std::ranges::any_of(data.list, [&](const DecorStep& step) {
    const StepData state = StateOf(room, step);
    // A step that is already paid needs no more potions.
    return !state.isUnlock && (state.isClaim || step.potion <= potions);
  });
}

std::optional<AreaBox> AreaBoxEarnedAt(int done, int total) {
  if (done == total) return AreaBox::kFull;
  // The half rounds down, so 7 steps earn it at the third.
  if (done == total / 2) return AreaBox::kHalf;
  return std::nullopt;
}

}  // namespace orvane
