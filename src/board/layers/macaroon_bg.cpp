/*
 * Draws a track tile with its arrow and works out which cell follows it. Init must run before
 * SetDirection, which moves and turns the arrow that Init creates. NextCell then follows the
 * stored direction, unless SetEndPoint has fixed a target.
 */
#include "board/layers/macaroon_bg.h"

#include <array>
#include <cmath>

#include "board/scene/object_look.h"
#include "board/scene/shown_places.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

/// By TrackDirection.
constexpr std::array kSteps = {Cell{}, kStepDown, kStepUp, kStepLeft, kStepRight};
/// The arrow lies near the tile's edge, where the macaroon leaves it in view.
constexpr float kArrowOffset = 33;

}  // namespace

void MacaroonBg::Init(TrackPart tt, int index) {
  constexpr std::array kPictures = {"element_pic/track_head_", "element_pic/track_body_", "element_pic/track_corner_"};
  Node& tile = AddObjectPicture(node(), "tile", At(kPictures, static_cast<int>(tt) - 1), index).node();
  const ShownPlaces& places = BoardShownPlaces();
  // Shapes count from 1, hence the index less one.
  if (tt == TrackPart::kHead) tile.SetPosition(At(places.trackHeads, index - 1));
  if (tt != TrackPart::kHead && tt != TrackPart::kBody) tile.SetPosition(At(places.trackBends, index - 1));
  arrow_ = AddObjectPicture(node(), "arrow", "element_pic/track_arrow").Hidden().node();
}

void MacaroonBg::SetDirection(TrackDirection dir, int type) {
  m_type = type;
  m_direction = dir;
  const Vec2 way = At(kSteps, static_cast<int>(dir)).ToVec();
  arrow_->SetActive(dir != TrackDirection::kNone);
  arrow_->SetPosition(way * kArrowOffset);
  // A step down is (0, -1), which puts the arrow at (0, -33) and turns it by -90 degrees.
  arrow_->SetRotation(Degrees(std::atan2(way.y, way.x)));
}

void MacaroonBg::SetEndPoint(Cell end) {
  m_isEnd = true;
  m_endRow = end.r;
  m_endCol = end.c;
}

Cell MacaroonBg::NextCell(Cell cell) const {
  // The end point is a place on the board, not a step, so it replaces both the cell and the
  // direction.
  return m_isEnd ? Cell{m_endRow, m_endCol} : cell + At(kSteps, static_cast<int>(m_direction));
}

}  // namespace orvane
