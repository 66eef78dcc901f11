/*
 * Shows single cells that belong to a larger group. One class plays cup, ice tile and bubble: the
 * Init function sets the kind, and SetLevel chooses its reaction by that kind. The macaroon is
 * separate, and hides instead of leaving.
 */
#include "board/obstacles/small/group_members.h"

#include <string>

#include "board/scene/object_look.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr Vec2 kCupSize{70, 70};
/// The cup sits a little left of and below the middle of its cupboard tile.
constexpr Vec2 kCupOffset{-2, -3};
constexpr Vec2 kIceSize{kCellSize, kCellSize};
/// A bubble swells past its cell.
constexpr Vec2 kBubbleSize{88, 88};

}  // namespace

void LittleObstacle::InitCup(Cell cell, int type) {
  SetCell(cell);
  m_type = type;
  m_level = 1;
  ShowObjectPicture(m_texture, "element_pic/pan", kCupSize);
  m_texture->node().SetPosition(kCupOffset);
}

void LittleObstacle::InitIcetorpedo(Cell cell, int type) {
  SetCell(cell);
  // Must be set, since the constructor makes a cup and SetLevel does nothing for cups.
  m_kind = ObstacleKind::kIce;
  m_type = type;
  m_level = 5;
  DoIcetorpedo();
}

void LittleObstacle::InitBubble(Cell cell) {
  SetCell(cell);
  // The type stays 0, with which MatchObs accepts every hit.
  m_kind = ObstacleKind::kBubble;
  m_level = 2;
  ShowObjectPicture(m_texture, "element_pic/paopao2", kBubbleSize);
}

bool LittleObstacle::MatchObs(PieceColor type, int /*index*/) {
  return m_type == 0 || m_type == static_cast<int>(type);
}

void LittleObstacle::SetLevel() {
  if (m_kind == ObstacleKind::kIce) DoIcetorpedo();
  if (m_kind == ObstacleKind::kBubble) DoBubble();
}

void LittleObstacle::DoIcetorpedo() {
  // At level 0 the last picture stays.
  if (m_level > 0) ShowObjectPicture(m_texture, "element_pic/icetorpedo_" + std::to_string(m_level), kIceSize);
}

void LittleObstacle::DoBubble() {
  // Picks a random picture without looking at the level, so a bubble changes on each hit.
  ShowObjectPicture(m_texture, "element_pic/paopao1_" + std::to_string(CosmeticRng().Int(1, 3)), kBubbleSize);
  HitSquash(body());
}

void MacaroonObs::Init(Cell cell) {
  SetCell(cell);
  m_level = 2;
  // With level 2 this just shows the first picture.
  SetLevel();
}

void MacaroonObs::SetLevel() {
  if (m_level > 0) return ShowObjectPicture(m_texture, "element_pic/macaroon_", m_level);
  // Only the body is hidden. The node lives on and can still be moved, while m_closing marks it as
  // eaten.
  Close();
  body().Hide();
}

}  // namespace orvane
