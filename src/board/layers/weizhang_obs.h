#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/model/cell.h"
#include "board/model/obstacle_codes.h"
#include "engine/scene/node.h"

namespace orvane {

/// The bed curtain: a frame around a block of bubbles, which is collected when the last of them has popped.
class WeizhangObs : public Component {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/weizhang";

  /// The block that a frame of this type covers, right and down from its anchor; nothing for an unknown type.
  static std::optional<BlockSize> BlockOfType(int type);

  /// Moves from the anchor to the middle of its block.
  void Init(Cell cell, int type);

  std::vector<Cell> obstacleLists;  ///< The cells of its bubbles.
};

}  // namespace orvane
