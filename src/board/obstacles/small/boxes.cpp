/*
 * Holds the small obstacles that wear down in stages, with one picture for each level. An Init
 * function sets the level and shows the first picture. After that MatchObs only answers whether a
 * hit counts, and SetLevel shows a level that has already been lowered from outside. At level 0
 * the last picture stays.
 */
#include "board/obstacles/small/boxes.h"

#include <array>

#include <fmt/core.h>

#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr std::array kBoxColorNames = {"red", "yellow", "bule", "green", "pink"};
/// A colour box stands a little over its cell, so that it reads apart from the plain crates.
constexpr Vec2 kColorBoxSize{94, 94};
constexpr Vec2 kMushroomSize{kCellSize, kCellSize};

/// From the anchor's centre to the middle of a box of two cells.
constexpr Vec2 kLyingMiddle{kCellSize / 2, 0};
constexpr Vec2 kUprightMiddle{0, -kCellSize / 2};

}  // namespace

void WoodObs::Init(Cell cell, int level) {
  SetCell(cell);
  m_level = level;
  ShowStage();
}

// Unlike the other two ways to set up a box, this one leaves the cell as it is.
void WoodObs::InitColorBox(PieceColor type, int lv) {
  m_type = static_cast<int>(type);
  m_level = lv;
  ShowStage();
}

void WoodObs::InitMogu(Cell cell) {
  SetCell(cell);
  // Replaces the kind given by the constructor. The type stays 0, so a match of any colour counts.
  m_kind = ObstacleKind::kMushroom;
  m_level = 1;
  ShowObjectPicture(m_texture, "element_pic/mogu1", kMushroomSize);
}

bool WoodObs::MatchObs(PieceColor type, int index) {
  // A box remembers a wave whatever colour came with it.
  if (RepeatsWave(PieceColor::kNone, index)) return false;
  // A blast always passes here, a plain box takes every colour, and a colour box only its own.
  return type == PieceColor::kNone || m_type == 0 || type == type_as<PieceColor>();
}

void WoodObs::SetLevel() {
  if (m_level <= 0) return;
  ShowStage();
  HitShake(body(), kMediumShake);
}

void WoodObs::ShowStage() {
  if (m_type == 0) return ShowObjectPicture(m_texture, "element_pic/wood_", m_level);
  // Colours count from 1 and the picture's stages from 0: type 1 at level 3 shows
  // "BoxItem_box_red2".
  ShowObjectPicture(m_texture, fmt::format("element_pic/BoxItem_box_{}{}", At(kBoxColorNames, m_type - 1), m_level - 1),
                    kColorBoxSize);
}

void StoneObs::Init(Cell cell, int level) {
  SetCell(cell);
  m_level = level;
  // Serves here only to show the first picture, as it plays no shake.
  SetLevel();
}

bool StoneObs::MatchObs(PieceColor type, int /*index*/) { return type == PieceColor::kNone; }

void StoneObs::SetLevel() {
  if (m_level > 0) ShowObjectPicture(m_texture, "element_pic/stone_", m_level);
}

void PopcornBag::Init(Cell cell, PopcornBagShape type) {
  SetCell(cell);
  m_type = static_cast<int>(type);
  m_level = 2;
  // A bag of any other shape keeps the place that the body got when it was attached.
  if (type == PopcornBagShape::kUpright) body().SetPosition(kUprightMiddle);
  if (type == PopcornBagShape::kLying) body().SetPosition(kLyingMiddle);
  ShowStage();
}

// Blasts and matches alike are refused while a hit is being shown; SetLevel ends that after
// kMatchingTime.
bool PopcornBag::MatchObs(PieceColor /*type*/, int /*index*/) { return !m_matching; }

void PopcornBag::SetLevel() {
  if (m_level > 0) ShowStage();
  HitSquash(body());
  // Runs at level 0 too, so the flag is cleared after every hit.
  ResetClearingSoon();
}

void PopcornBag::ShowStage() {
  ShowObjectPicture(m_texture, fmt::format("element_pic/popcorn_bag{}_{}", m_type, m_level));
}

void GuojiangBox::Init(Cell cell, JamBoxShape type) {
  SetCell(cell);
  m_type = static_cast<int>(type);
  m_level = 3;
  body().SetPosition(type == JamBoxShape::kLying ? kLyingMiddle : kUprightMiddle);
  ShowStage();
}

bool GuojiangBox::MatchObs(PieceColor /*type*/, int /*index*/) { return !m_matching; }

void GuojiangBox::SetLevel() {
  if (m_level > 0) ShowStage();
  HitShake(body(), kMediumShake);
  ResetClearingSoon();
}

void GuojiangBox::ShowStage() {
  ShowObjectPicture(m_texture, fmt::format("element_pic/jam_box{}_{}", m_type, m_level));
}

}  // namespace orvane
