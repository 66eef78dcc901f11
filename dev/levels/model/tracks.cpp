/*
 * Converts between a piece of track and the steps to the neighbours it joins. The reverse way
 * tries the shapes through JoinsOf, so one set of rules serves both.
 */
#include "dev/levels/model/tracks.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace orvane {
namespace {

constexpr int kShapes = 4;
constexpr Cell kHeadings[kShapes] = {kStepDown, kStepUp, kStepRight, kStepLeft};

}  // namespace

std::vector<Cell> JoinsOf(TrackPiece piece) {
  if (piece.level < 1 || piece.level > kShapes) return {};
  const bool first_pair = piece.level <= 2;
  if (piece.part == TrackPart::kHead) return {kHeadings[piece.level - 1]};
  if (piece.part == TrackPart::kBody)
    return first_pair ? std::vector{kStepUp, kStepDown} : std::vector{kStepLeft, kStepRight};
  // Corners 1 to 4 join up-right, up-left, down-right and down-left.
  return {first_pair ? kStepUp : kStepDown, piece.level % 2 == 1 ? kStepRight : kStepLeft};
}

TrackPiece TrackPieceJoining(const std::vector<Cell>& steps) {
  for (const TrackPart part : {TrackPart::kHead, TrackPart::kBody, TrackPart::kCorner}) {
    for (int level = 1; level <= kShapes; ++level) {
      // The order of the steps does not matter. Body levels 1 and 2 join the same pair, so up and
      // down give back level 1.
      if (std::ranges::is_permutation(JoinsOf({part, level}), steps)) return {part, level};
    }
  }
  Fail("no piece of track joins these {} neighbours", steps.size());
}

}  // namespace orvane
