/*
 * Dresses items whose picture follows the hits they still need, with `m_level` as both the count
 * and the picture's number. Initializers set the level through InitItem and then show the first
 * stage; later calls to SetLevel show the stage for the level they find and add a shake or squash.
 * Nothing here lowers the level. The duck and the popcorn instead keep one body picture
 * throughout.
 */
#include "board/pieces/items/staged_items.h"

#include "board/effects/algorithm_action.h"
#include "board/scene/object_look.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

/// Shows the picture for the hits that an item still needs; a finished item keeps its last one.
void ShowStage(Element& item, std::string_view pictures) {
  // A vase starts with picture 2, shows picture 1 at level 1, and still shows it at level 0.
  if (item.m_level > 0) ShowObjectPicture(item.m_texture, pictures, item.m_level);
}

// The squash plays even at level 0, when the picture stays as it was.
void SquashIntoStage(Element& item, std::string_view pictures) {
  ShowStage(item, pictures);
  HitSquash(item.m_texture);
}

// Each name is used together with a level, so a form needs a picture for every level from its
// first down to 1: the ring box 3 to 1, the pizza box 4 to 1.
constexpr std::string_view kBear = "element_pic/bear";
constexpr std::string_view kVase = "element_pic/vase_";
constexpr std::string_view kShell = "element_pic/Shell";
constexpr std::string_view kFlowerPot = "element_pic/flower_pot_";
constexpr std::string_view kRingBox = "element_pic/ring_box_";
constexpr std::string_view kPropsBag = "element_pic/props_bag_";
constexpr std::string_view kPizzaBox = "element_pic/pizza_box_";
constexpr std::string_view kRocketBox = "element_pic/rocket_box_";
constexpr std::string_view kEnergyBall = "element_pic/energy_ball_";

}  // namespace

// A bear with one hit left stands a little larger than a tougher one.
constexpr float kLastBearSize = 82;
constexpr float kBearSize = 78;

void BearElement::Init(Cell cell, int level) {
  InitItem(cell, ItemForm::kBear, level);
  if (m_level > 0) ShowObjectPicture(m_texture, kBear, m_level, m_level == 1 ? kLastBearSize : kBearSize);
}

// The size is chosen anew with the picture: a bear of 4 stands at 78 through levels 4, 3 and 2,
// then at 82 for level 1.
void BearElement::SetLevel() {
  if (m_level > 0) ShowObjectPicture(m_texture, kBear, m_level, m_level == 1 ? kLastBearSize : kBearSize);
  HitSquash(m_texture);
}

void VaseElement::Init(Cell cell) {
  InitItem(cell, ItemForm::kVase, 2);
  ShowStage(*this, kVase);
}

void VaseElement::InitShell(Cell cell, int lv) {
  InitItem(cell, ItemForm::kShell, lv);
  ShowStage(*this, kShell);
}

void VaseElement::SetLevel() {
  // Both forms share this method, and whatever is not a shell is drawn as a vase.
  ShowStage(*this, form() == ItemForm::kShell ? kShell : kVase);
  HitShake(m_texture, kPieceShake);
}

void FlowerPot::Init(Cell cell) {
  InitItem(cell, ItemForm::kFlowerPot, 2);
  ShowStage(*this, kFlowerPot);
}

void FlowerPot::SetLevel() { SquashIntoStage(*this, kFlowerPot); }

void RingBox::Init(Cell cell) {
  InitItem(cell, ItemForm::kRingBox, 3);
  ShowStage(*this, kRingBox);
}

void RingBox::SetLevel() { SquashIntoStage(*this, kRingBox); }

void PropsBag::InitBag(Cell cell, int type) {
  InitItem(cell, ItemForm::kPropsBag, 3);
  // Only stored: the bag's pictures follow its level and do not tell which type it holds.
  m_type = type;
  ShowStage(*this, kPropsBag);
}

void PropsBag::DoBag() { SquashIntoStage(*this, kPropsBag); }

void PizzaBox::InitPizza(Cell cell) {
  InitItem(cell, ItemForm::kPizzaBox, 4);
  ShowStage(*this, kPizzaBox);
}

void PizzaBox::DoPizza() {
  ShowStage(*this, kPizzaBox);
  HitShakeIfStill(m_texture, kLightShake);
}

void RocketElement::InitRocket(Cell cell) {
  InitItem(cell, ItemForm::kRocketBox, 2);
  ShowStage(*this, kRocketBox);
}

void RocketElement::DoLevel() { SquashIntoStage(*this, kRocketBox); }

void EnergyBall::Init(Cell cell) {
  InitItem(cell, ItemForm::kEnergyBall, 2);
  ShowStage(*this, kEnergyBall);
}

void EnergyBall::DoLevel() { SquashIntoStage(*this, kEnergyBall); }

void JellyDuckItem::Init(Cell cell, int index) {
  InitItem(cell, ItemForm::kDuck, 2);
  m_index = index;
  ShowObjectPicture(m_texture, "element_pic/duck");
  // The index counts from 0 but the hat pictures from 1, so index 2 wears hat 3. SetLevel passes
  // on the same raised number.
  hatImage = AddObjectPicture(m_texture, "hat", "element_pic/duck_hat_", index + 1);
}

void JellyDuckItem::SetLevel() {
  // The duck starts at 2, so this lets through only the hit that leaves it at 1.
  if (m_level != 1) return;
  AlgorithmAction::Instance().DuckHatAction(cell(), m_index + 1);
  hatImage->node().Hide();
  // Running tweens are stopped and the rotation set to 0, so that the punch starts upright and not
  // from an angle where an earlier tween was cut off.
  StopTweens(m_texture);
  m_texture->node().SetRotation(0);
  PunchRotation(m_texture, -25, 1, 6).With(Ease::kInSine);
}

void PopcornItem::Init(Cell cell) {
  InitItem(cell, ItemForm::kPopcorn, 1);
  ShowObjectPicture(m_texture, "element_pic/popcorn");
}

}  // namespace orvane
