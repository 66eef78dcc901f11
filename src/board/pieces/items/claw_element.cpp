/*
 * Sets up six item forms that share one class and differ in start level, picture and answer to a
 * match. Each initializer calls InitItem and then shows the first picture. SetLevel reads
 * `m_level` but does not change it, so it must be called once the new level is in place.
 */
#include "board/pieces/items/claw_element.h"

#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

/// The carrot, the honey bottle and the tea cup stand a little inside their cell.
constexpr float kSmallItemSize = 78;

}  // namespace

void ClawElement::Init(Cell cell) {
  InitItem(cell, ItemForm::kClaw, 1);
  ShowObjectPicture(m_texture, "element_pic/item_claw");
}

void ClawElement::InitCoin(Cell cell) {
  InitItem(cell, ItemForm::kCoin, 1);
  ShowObjectPicture(m_texture, "element_pic/item_coin");
}

void ClawElement::InitRock(Cell cell) {
  InitItem(cell, ItemForm::kRock, 2);
  ShowObjectPicture(m_texture, "element_pic/rock_1");
}

void ClawElement::InitCarrot(Cell cell, int lv) {
  InitItem(cell, ItemForm::kCarrot, lv);
  ShowObjectPicture(m_texture, "element_pic/Carrot", lv, kSmallItemSize);
}

void ClawElement::InitHoneyBottle(Cell cell) {
  InitItem(cell, ItemForm::kHoneyBottle, 2);
  ShowObjectPicture(m_texture, "element_pic/BottleHoneyLevel2", kSmallItemSize);
}

void ClawElement::InitTeaCup(Cell cell, PieceColor color) {
  InitItem(cell, ItemForm::kTeaCup, 1);
  // The colour's code serves twice: it numbers the cup's picture, and MatchObs turns it back into
  // a colour.
  m_type = static_cast<int>(color);
  ShowObjectPicture(m_texture, "element_pic/tea_cup_", m_type, kSmallItemSize);
}

bool ClawElement::MatchObs(PieceColor type) {
  if (type == PieceColor::kNone) return true;
  if (form() == ItemForm::kTeaCup) return type == ColorFromCode(m_type);
  // A rock starts at 2, so it refuses every colour until its level is down to 1. A claw or coin
  // starts at 1 and accepts any colour at once.
  return m_level == 1;
}

void ClawElement::SetLevel() {
  // A finished item changes no more, so no carrot picture is asked for at level 0.
  if (m_level <= 0) return;
  if (form() == ItemForm::kRock) DoRock();
  if (form() == ItemForm::kCarrot) DoCarrot();
  if (form() == ItemForm::kHoneyBottle) DoHoneyBottle();
}

void ClawElement::DoRock() {
  ShowObjectPicture(m_texture, "element_pic/rock_2");
  HitShake(m_texture, kPieceShake);
}

void ClawElement::DoCarrot() {
  ShowObjectPicture(m_texture, "element_pic/Carrot", m_level, kSmallItemSize);
  HitShake(m_texture, kPieceShake);
}

void ClawElement::DoHoneyBottle() { ShowObjectPicture(m_texture, "element_pic/BottleHoneyLevel1", kSmallItemSize); }

}  // namespace orvane
