/*
 * Translates between an item's form and its kind and type code. Both directions search the same
 * table from the top, so a new item needs one row, placed before any row of its kind that has type
 * 0.
 */
#include "board/model/piece_codes.h"

namespace orvane {
namespace {

struct ItemRow {
  ItemForm form;
  ItemCode code;
};

// Within a kind, the form with type 0 comes last and takes every type that no other claims.
constexpr ItemRow kItems[] = {
    {ItemForm::kClaw, {PieceKind::kTrinket, 10}},
    {ItemForm::kCoin, {PieceKind::kTrinket, 17}},
    {ItemForm::kPopcorn, {PieceKind::kTrinket, 40}},
    {ItemForm::kTeaCup, {PieceKind::kTrinket}},
    {ItemForm::kVase, {PieceKind::kBreakable, 1}},
    {ItemForm::kCarrot, {PieceKind::kBreakable, 2}},
    {ItemForm::kShell, {PieceKind::kBreakable, 3}},
    {ItemForm::kDuck, {PieceKind::kBreakable, 46}},
    {ItemForm::kChick, {PieceKind::kTraveller, 1}},
    {ItemForm::kMonster, {PieceKind::kTraveller, 2}},
    {ItemForm::kBear, {PieceKind::kBear}},
    {ItemForm::kRingBox, {PieceKind::kRingBox}},
    {ItemForm::kFlowerPot, {PieceKind::kFlowerPot}},
    {ItemForm::kRock, {PieceKind::kRock}},
    {ItemForm::kOven, {PieceKind::kOven}},
    {ItemForm::kPropsBag, {PieceKind::kPropsBag}},
    {ItemForm::kLantern, {PieceKind::kLantern}},
    {ItemForm::kPizzaBox, {PieceKind::kPizzaBox}},
    {ItemForm::kHoneyBottle, {PieceKind::kHoneyBottle, 1}},
    {ItemForm::kRocketBox, {PieceKind::kRocketBox}},
    {ItemForm::kEnergyBall, {PieceKind::kEnergyBall}},
};

}  // namespace

ItemCode CodeOf(ItemForm form) {
  for (const ItemRow& row : kItems) {
    if (row.form == form) return row.code;
  }
  // Reached for kNone, which has no row; the result is the code of a plain piece.
  return {};
}

ItemForm FormOf(ItemCode code) {
  for (const ItemRow& row : kItems) {
    // A trinket of type 17 stops at the coin row, while type 3 passes claw, coin and popcorn and
    // ends as a tea cup. Breakables have no row with type 0, so an unlisted type such as 9 gives
    // kNone.
    if (row.code.kind == code.kind && (row.code.type == 0 || row.code.type == code.type)) return row.form;
  }
  return ItemForm::kNone;
}

}  // namespace orvane
