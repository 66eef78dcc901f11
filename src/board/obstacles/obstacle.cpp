/*
 * Gives an obstacle its body and rear picture when it is attached, and keeps the record of waves
 * by which a blast counts only once.
 */
#include "board/obstacles/obstacle.h"

#include <algorithm>

#include "engine/scene/built.h"
#include "engine/ui/image.h"

namespace orvane {

void Obstacle::OnAttached() {
  const BlockSize block = BlockOf(m_kind);
  // A block of 2 by 2 gives (1, -1) half cells: right and down from the anchor's centre.
  body_ = Group(node(), "body").At(Vec2(block.columns - 1, 1 - block.rows) * (kCellSize / 2));
  m_texture = Group(body_, "texture").Hidden()->Add<Image>();
}

bool Obstacle::RepeatsWave(PieceColor type, int index) {
  if (type != PieceColor::kNone || index == kNoWave) return false;
  if (std::ranges::count(specialIndexs, index) > 0) return true;
  specialIndexs.push_back(index);
  return false;
}

void Obstacle::ResetClearingSoon(double seconds) {
  After(seconds, [this] { ResetClearing(); });
}

}  // namespace orvane
