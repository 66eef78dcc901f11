/*
 * Shows one cell of a bubble gun, whose level picks a picture for the tube and a heading for a
 * head. Tube bends and heads also take a place from the shown places of the board, because their
 * pictures are not centred on the cell.
 */
#include "board/obstacles/small/bubble_gun_obs.h"

#include <array>
#include <cmath>

#include "board/scene/object_look.h"
#include "board/scene/shown_places.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr double kTurnTime = 0.1;
constexpr double kResetTime = 0.3;
/// By GunHeading; the head's picture points right.
constexpr std::array kHeadAngles = {-90.f, 90.f, 0.f, 180.f};

}  // namespace

void BubbleGunObs::Init(Cell cell, TrackPart type, int level) {
  SetCell(cell);
  m_type = static_cast<int>(type);
  m_level = level;
  if (type == TrackPart::kBody) return ShowObjectPicture(m_texture, "element_pic/gun_body_", level);
  if (type != TrackPart::kHead) {
    ShowObjectPicture(m_texture, "element_pic/gun_corner_", level);
    // Any part that is neither body nor head is a corner, with shapes counted from 1.
    return body().SetPosition(At(BoardShownPlaces().gunBends, level - 1));
  }
  ShowObjectPicture(m_texture, "element_pic/gun_head");
  InitHead(false);
}

void BubbleGunObs::InitHead(bool ani) {
  const float angle = At(kHeadAngles, m_level - 1);
  body().SetPosition(At(BoardShownPlaces().gunHeads, m_level - 1));
  // Half a turn would leave a head that points left upside down, so it is flipped as well.
  body().SetScale({1, static_cast<GunHeading>(m_level) == GunHeading::kLeft ? -1 : 1});
  // For the turn, going from 180 to -90 is a difference of -270, which the remainder makes 90.
  if (!ani) return body().SetRotation(angle);
  // The short way round.
  RotateBy(body(), std::remainder(angle - body().rotation(), 360.f), kTurnTime);
}

// Undoes the rotation only; the flip and the place stay.
void BubbleGunObs::ResetHead() { RotateTo(body(), 0, kResetTime); }

bool BubbleGunObs::MatchObs(PieceColor /*type*/, int /*index*/) { return !m_closing && !m_matching; }

}  // namespace orvane
