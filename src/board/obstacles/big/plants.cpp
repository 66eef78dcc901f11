/*
 * Runs two plants whose pictures follow m_level. The cactus also keeps curLevel, the level on
 * display, so that SetLevel can tell a new hit from a repeated call; the kChangeOvenOpenState
 * event raises both again unless isExtend records a hit. The flower works out its petals, leaves
 * and fruit afresh from the level on each call.
 */
#include "board/obstacles/big/plants.h"

#include <array>
#include <utility>

#include "board/reactions/algorithm_do_obj.h"
#include "board/scene/object_look.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

constexpr std::array kCactusPlaces = {Vec2{-34, 32}, Vec2{34, 32}, Vec2{-34, -26}, Vec2{34, -26}};
constexpr int kCactusHeads = kCactusPlaces.size();

constexpr int kPetalCount = 10;
/// The level at which the flower has become a fruit, which also has this many leaves.
constexpr int kFruitLevel = 4;

/// A picture whose foot is in the middle of its parent, turned to be one of `count` around it.
Node& AddSpoke(NodeRef parent, std::string_view picture, float index, int count) {
  return AddObjectPicture(parent, "spoke", picture).Pivot(anchor::kBottom).At(0, 0).Rotate(360 * index / count).node();
}

}  // namespace

void CactusObs::Init(Cell cell) {
  SetCell(cell);
  m_level = curLevel = kCactusHeads;
  ShowObjectPicture(m_texture, "element_pic/cactus_bed");
  for (int i = 0; i < kCactusHeads; ++i) {
    const Vec2 place = kCactusPlaces[i];
    headObjs.push_back(AddObjectPicture(body(), "head", "element_pic/cactus_head_", i + 1).At(place).node());
    flowerObjs.push_back(
        AddObjectPicture(body(), "flower", "element_pic/cactus_flower_", i + 1).At(place).Hidden().node());
  }
}

void CactusObs::OnStarted() {
  EventManager::AddEventListener(events::kChangeOvenOpenState, this, &CactusObs::ExtendCactusAction);
}

bool CactusObs::MatchObs(PieceColor /*type*/, int /*index*/) { return !m_matching; }

void CactusObs::SetLevel() {
  // Only a level below the displayed one has a head to turn. The first hit goes from 4 to 3 and so
  // turns head 3.
  if (m_level >= curLevel || m_level < 0) return;
  curLevel = m_level;
  flowerObjs[m_level]->Show();
  flowerObjs[m_level]->SetScale(0);
  ScaleTo(flowerObjs[m_level], 1, 0.15);
  // The head may still be growing back from ExtendCactusAction, and that tween would work against
  // this one.
  StopTweens(headObjs[m_level]);
  ScaleTo(headObjs[m_level], {0.2f, 0}, 0.15);
  HitShake(body(), kCactusShake);
  ResetClearingSoon();
}

void CactusObs::ExtendCactusAction() {
  const bool was_hit = std::exchange(isExtend, false);
  // The flag is already used up here, even if nothing grows back: at level 4 no head is missing,
  // and at 0 the cactus is finished.
  if (was_hit || m_level >= kCactusHeads || m_level <= 0) return;
  // Before the level rises, curLevel is the index of the latest flower. At level 2 heads 2 and 3
  // are flowers; head 2 returns and the level becomes 3.
  At(flowerObjs, curLevel)->Hide();
  StopTweens(headObjs[curLevel]);
  ScaleTo(headObjs[curLevel], 1, 0.2).With(Ease::kOutBack);
  curLevel = ++m_level;
  AlgorithmDoObj::Instance().UpdateCactusTarget();
  AudioManger::PlaySound("Cactus2");
}

void FlowerFruitObs::Init(Cell cell) {
  SetCell(cell);
  // That makes 15: ten petals, one level for the heart and four for the fruit.
  m_level = kFruitLevel + kPetalCount + 1;
  ShowObjectPicture(m_texture, "element_pic/flower_ground_1");
  for (int i = 0; i < kPetalCount; ++i) petalObjs.push_back(AddSpoke(body(), "element_pic/petal", i, kPetalCount));
  stamenObj = AddObjectPicture(body(), "stamen", "element_pic/stamen").node();

  fruit_group_ = Group(body(), "fruit").Hidden();
  // The half step turns the leaves to 45, 135, 225 and 315 degrees.
  for (int i = 0; i < kFruitLevel; ++i)
    leafObjs.push_back(AddSpoke(fruit_group_, "element_pic/fruit_leaf", i + 0.5f, kFruitLevel));
  fruitImage = AddObjectPicture(fruit_group_, "picture", "element_pic/fruit_", kFruitLevel);
}

bool FlowerFruitObs::MatchObs(PieceColor type, int index) {
  // Above level 4 matches count as well as blasts; from 4 down only kNone does.
  return IsNewHit(type, index) && (type == PieceColor::kNone || m_level > kFruitLevel);
}

void FlowerFruitObs::SetLevel() {
  // Level 15 shows all petals and level 14 hides petal 9. At level 5 none is left and the heart
  // stands alone.
  for (int i = 0; i < kPetalCount; ++i) petalObjs[i]->SetActive(m_level > kFruitLevel + 1 + i);
  for (int i = 0; i < kFruitLevel; ++i) leafObjs[i]->SetActive(m_level > i);
  // Level 0 is left out, so the fruit keeps its last picture.
  if (m_level > 0 && m_level <= kFruitLevel) {
    stamenObj->Hide();
    fruit_group_->Show();
    ShowObjectPicture(m_texture, "element_pic/flower_ground_2");
    ShowObjectPicture(fruitImage, "element_pic/fruit_", m_level);
  }
  HitShake(body(), kMediumShake);
  ResetClearingSoon();
}

}  // namespace orvane
