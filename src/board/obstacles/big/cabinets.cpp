/*
 * Shows the state of three obstacles by hiding or swapping child pictures that Init creates once.
 * The book cabinet and the ball rack work out from m_level which pieces are gone. The energy
 * building has two phases, told apart by m_closing: at first SetLevel shows the charge left in
 * m_type, and once the shutter has opened it shows the bottle's level.
 */
#include "board/obstacles/big/cabinets.h"

#include <array>

#include "board/scene/object_look.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {
namespace {

constexpr int kBookCount = 10;
constexpr int kBooksPerShelf = 5;

constexpr int kBallCount = 6;
// At level 7 the window is whole; at level 6 it is gone and all six balls remain.
constexpr int kWindowLevel = kBallCount + 1;
/// Where each ball flies off, from the anchor's centre, in the order in which they go.
constexpr std::array<Vec2, kBallCount> kBallOffsets = {Vec2{0, 0}, {80, -40}, {40, 0}, {80, 0}, {0, -40}, {40, -40}};

/// The rack spreads those places over its two shelves.
Vec2 RackPlace(Vec2 offset) { return {(offset.x - 40) * 1.1f, offset.y == 0 ? 28 : -29}; }

constexpr int kBottleHits = 4;
/// Seconds that a charge takes to arrive from its ball, and that the shutter then takes to open.
constexpr double kChargeDelay = 0.3;
constexpr double kShutterTime = 0.3;

}  // namespace

void BookCabinetObs::Init(Cell cell) {
  SetCell(cell);
  // It goes at level 1, with a last book that is part of its picture.
  m_level = kBookCount + 2;
  ShowObjectPicture(m_texture, "element_pic/book_cabinet");
  for (int i = 0; i < kBookCount; ++i) {
    const Vec2 place(-53 + 21 * (i % kBooksPerShelf), i < kBooksPerShelf ? 30 : -35);
    bookObj.push_back(AddObjectPicture(body(), "book", "element_pic/book_", i + 1).At(place).node());
  }
  doors_ = AddObjectPicture(body(), "doors", "element_pic/book_cabinet_doors").node();
}

void BookCabinetObs::SetLevel() {
  HitShake(body(), kHeavyShake);
  doors_->Hide();
  const int book = kBookCount + 1 - m_level;
  // The range test guards levels without a book of their own: level 1 gives 10, one past the last
  // index.
  if (book >= 0 && book < kBookCount) bookObj[book]->Hide();
}

void BasketBallObs::Init(Cell cell) {
  SetCell(cell);
  m_level = kWindowLevel;
  ShowObjectPicture(m_texture, "element_pic/ball_rack");
  for (Vec2 offset : kBallOffsets) {
    m_ballObjs.push_back(AddObjectPicture(body(), "ball", "element_pic/basketball").At(RackPlace(offset)).node());
  }
  m_windowObj = AddObjectPicture(body(), "window", "element_pic/ball_rack_window").node();
}

bool BasketBallObs::MatchObs(PieceColor type, int /*index*/) {
  // The window ignores m_matching, while the open rack takes any type but refuses hits until
  // m_matching is clear.
  return m_level == kWindowLevel ? type == PieceColor::kNone : !m_matching;
}

void BasketBallObs::SetLevel() {
  m_windowObj->Hide();
  for (int i = 0; i < kBallCount; ++i) {
    // At level 6 the bound is 0 and all balls stay; at level 5 it is 1 and ball 0 goes.
    m_ballObjs[i]->SetActive(i >= kBallCount - m_level);
    if (m_ballObjs[i]->active()) HitSquash(m_ballObjs[i]);
  }
  ResetClearingSoon();
}

Vec2 BasketBallObs::GetOffSet() const {
  // Meant to be read after the level has dropped: level 5 gives index 0, the same ball that
  // SetLevel has just hidden. Levels 6 and 7 have taken no ball and give zero.
  return m_level >= 0 && m_level < kBallCount ? kBallOffsets[kBallCount - 1 - m_level] : Vec2(0, 0);
}

void EnergyBuilding::Init(Cell cell, int type) {
  SetCell(cell);
  m_type = type;
  m_level = kBottleHits;
  // Set from the start, this makes MatchObs refuse hits until ShowCharge clears it.
  m_closing = true;
  ShowObjectPicture(m_texture, "element_pic/energy_building");
  pingziImage = AddObjectPicture(body(), "bottle", "element_pic/pingzi1").At(0, -16);
  // With its pivot at the top, the shutter rolls up to its upper edge when its height is scaled to
  // 0.
  lianziObj = AddObjectPicture(body(), "shutter", "element_pic/energy_shutter").Pivot(anchor::kTop).At(0, 66).node();
  numText = AddObjectCounter(lianziObj).At(0, -30).Scale(1.15f);
  numText->SetNumber(type);
}

bool EnergyBuilding::MatchObs(PieceColor /*type*/, int /*index*/) { return !m_closing && !m_matching; }

void EnergyBuilding::SetLevel() {
  if (m_level <= 0) return;
  if (m_closing) return ShowCharge();
  // Level 3 shows picture 2, as Init has already shown picture 1 for level 4.
  ShowObjectPicture(pingziImage, "element_pic/pingzi", kBottleHits + 1 - m_level);
  HitShakeIfStill(body(), kHeavyShake);
  ResetClearingSoon();
}

void EnergyBuilding::ShowCharge() {
  // The number is read when the delay ends, so it includes a change made to m_type in the
  // meantime.
  After(kChargeDelay, [this] { numText->SetNumber(m_type); });
  if (m_type > 0) return;
  ScaleTo(lianziObj, {1, 0}, kShutterTime).Delay(kChargeDelay);
  // Hits stay refused for the whole 0.6 seconds, until the shutter is out of the way.
  After(kChargeDelay + kShutterTime, [this] {
    m_closing = false;
    lianziObj->Hide();
  });
}

}  // namespace orvane
