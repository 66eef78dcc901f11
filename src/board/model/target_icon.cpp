#include "board/model/target_icon.h"

#include <algorithm>
#include <array>

#include "board/model/obstacle_codes.h"

namespace orvane {
namespace {

/// In `objObstacles`, a box entry's type: 1 for the wooden box, and from 2 on the colour box of colour type − 1.
constexpr int kFirstColorBoxEntry = 2;

}  // namespace

std::string TargetIconPath(TargetType type, const MapData& level) {
  if (type != TargetType::kColorBox) return TargetIconPath(type);
  std::array<int, kPieceColorCount + 1> boxes{};
  for (const ObjElement& entry : level.objObstacles) {
    if (entry.kind != FileCodeOf(ObstacleKind::kBox) || entry.type < kFirstColorBoxEntry) continue;
    const PieceColor color = ColorFromCode(entry.type - kFirstColorBoxEntry + 1);
    if (color != PieceColor::kNone) ++boxes[static_cast<int>(color)];
  }
  // The colours by how many boxes have them; of two with as many, the first.
  std::array<int, kPieceColorCount> colors{1, 2, 3, 4, 5};
  std::ranges::stable_sort(colors, [&](int a, int b) { return boxes[a] > boxes[b]; });
  if (boxes[colors[0]] == 0) return TargetIconPath(type);
  const std::string base = TargetIconPath(type) + "/";
  if (boxes[colors[1]] == 0) return base + std::to_string(colors[0]);
  return base + std::to_string(std::min(colors[0], colors[1])) + std::to_string(std::max(colors[0], colors[1]));
}

}  // namespace orvane
