#pragma once

#include <string_view>

#include "board/model/cell.h"
#include "board/model/obstacle_codes.h"
#include "engine/scene/node.h"

namespace orvane {

/// One tile of a macaroon track, which says where the macaroon on it goes next.
class MacaroonBg : public Component {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/MacaroonBg";

  /// `index` is the tile's shape: the side on which a head is open, as a GunHeading; otherwise as for a bubble gun.
  void Init(TrackPart tt, int index);
  /// `type` is the track's group.
  void SetDirection(TrackDirection dir, int type);
  void SetEndPoint(Cell end);

  /// Where the macaroon on this tile, which lies in `cell`, rides to.
  Cell NextCell(Cell cell) const;

  int m_type = 0;  ///< The group.
  TrackDirection m_direction = TrackDirection::kNone;
  bool m_isEnd = false;  ///< A macaroon jumps from here to (`m_endRow`, `m_endCol`).
  int m_endRow = 0;
  int m_endCol = 0;

 private:
  Handle<Node> arrow_;
};

}  // namespace orvane
