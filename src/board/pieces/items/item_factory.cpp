/*
 * Turns a recipe into an initialized item piece: the form picks the class and its initializer, and
 * `value` is passed on only for the forms that use it.
 */
#include <algorithm>

#include "board/pieces/items/claw_element.h"
#include "board/pieces/items/staged_items.h"
#include "board/pieces/items/travellers.h"
#include "board/pieces/items/turn_items.h"
#include "board/pieces/piece_factory.h"
#include "board/scene/object_look.h"

namespace orvane {

Element& MakeItemPiece(NodeRef parent, Cell cell, ItemRecipe item) {
  // The member pointer alone decides which class is made. An initializer used here must return
  // void, take the cell first, and be declared in the item's own class: a pointer to an inherited
  // one would name the base class, and make that instead.
  const auto make = [&]<class Item, class... Args>(void (Item::*init)(Cell, Args...), auto... args) -> Element& {
    Item& piece = MakeBoardObject<Item>(parent, cell);
    (piece.*init)(cell, args...);
    return piece;
  };
  switch (item.form) {
    case ItemForm::kClaw:
      return make(&ClawElement::Init);
    case ItemForm::kCoin:
      return make(&ClawElement::InitCoin);
    case ItemForm::kTeaCup:
      return make(&ClawElement::InitTeaCup, ColorFromCode(item.value));
    case ItemForm::kPopcorn:
      return make(&PopcornItem::Init);
    case ItemForm::kVase:
      return make(&VaseElement::Init);
    case ItemForm::kCarrot:
      return make(&ClawElement::InitCarrot, 2);
    case ItemForm::kShell:
      return make(&VaseElement::InitShell, 2);
    case ItemForm::kDuck:
      return make(&JellyDuckItem::Init, item.value);
    case ItemForm::kChick:
      return make(&ChickElement::Init);
    case ItemForm::kMonster:
      return make(&MonsterElment::Init);
    case ItemForm::kBear:
      // Keeps the level within the bear's pictures: 0 becomes 1, and 7 becomes 4. The level must
      // be given, because a default argument is lost through a member pointer.
      return make(&BearElement::Init, std::clamp(item.value, 1, BearElement::kMaxLevel));
    case ItemForm::kRingBox:
      return make(&RingBox::Init);
    case ItemForm::kFlowerPot:
      return make(&FlowerPot::Init);
    case ItemForm::kRock:
      return make(&ClawElement::InitRock);
    case ItemForm::kOven:
      // Any value but kOpenOven makes a shut oven.
      return make(&OvenElement::InitBowtie, item.value == kOpenOven);
    case ItemForm::kPropsBag:
      return make(&PropsBag::InitBag, item.value);
    case ItemForm::kLantern:
      return make(&LanternElement::InitLatern);
    case ItemForm::kPizzaBox:
      return make(&PizzaBox::InitPizza);
    case ItemForm::kHoneyBottle:
      return make(&ClawElement::InitHoneyBottle);
    case ItemForm::kRocketBox:
      return make(&RocketElement::InitRocket);
    case ItemForm::kEnergyBall:
      return make(&EnergyBall::Init);
    // There is no default case, so a compiler can warn of a form left out. kNone ends in the
    // failure below.
    case ItemForm::kNone:
      break;
  }
  Fail("an item piece needs a form");
}

}  // namespace orvane
