/*
 * Turns a frame type into a block of cells, lists them and centres the frame over them.
 */
#include "board/layers/weizhang_obs.h"

#include <array>

#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {

std::optional<BlockSize> WeizhangObs::BlockOfType(int type) {
  constexpr std::array<BlockSize, 6> kBlocks = {{{1, 2}, {1, 3}, {1, 5}, {2, 1}, {3, 1}, {4, 2}}};
  if (type < 1 || type > std::ssize(kBlocks)) return std::nullopt;
  return kBlocks[type - 1];
}

void WeizhangObs::Init(Cell cell, int type) {
  // Throws for a type outside 1 to 6.
  const BlockSize block = BlockOfType(type).value();
  for (Cell bubble : CellRange::Footprint(cell, block.columns, block.rows)) obstacleLists.push_back(bubble);
  // Three columns and one row shift it by (80, 0), one column and three rows by (0, -80).
  node().SetPosition(node().position() + Vec2(block.columns - 1, 1 - block.rows) * (kCellSize / 2));
  AddObjectPicture(node(), "frame", "element_pic/bed_curtain_", type);
}

}  // namespace orvane
