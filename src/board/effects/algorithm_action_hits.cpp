/*
 * Turns each kind of hit on the board into the name of an effect and the place where it plays.
 * Methods that get a Cell mostly go through EffectAt, some with an offset, while those that get a
 * Vec2 hand an already computed position to EffAction. Names that are whole paths go to Show
 * together with the cell's point. The names are the keys under which the hit bursts are registered
 * in the catalog, so a name changed here has to change there as well. Nothing is remembered
 * between calls.
 */
#include <fmt/core.h>

#include "board/effects/algorithm_action.h"

namespace orvane {
namespace {

/// From the top left cell of a block of 2 x 2 cells to the block's middle.
constexpr Vec2 kBlockMiddle{kCellSize / 2, -kCellSize / 2};
/// The same for the alien's 3 x 2.
constexpr Vec2 kAlienMiddle{kCellSize, -kCellSize / 2};
// Board units, with y pointing up as in the constants above, so this moves the effect 30 to the
// right of the cell's point.
constexpr Vec2 kSteelRulerOffset{30, 0};
// Goes with the half-size egg burst, which plays 20 units below the cell's point.
constexpr Vec2 kSmallEggOffset{0, -20};

// Picks the burst for a box. Without a color the wooden name is used as it stands, so "BoxItem_1"
// stays "BoxItem_1"; a piece with code 1 and the prefix "BoxItem_" gives "BoxItem_Red".
std::string BoxEffect(std::string_view wooden, std::string_view colored_prefix, PieceColor type) {
  if (type == PieceColor::kNone) return std::string(wooden);
  return fmt::format("{}{}", colored_prefix, BoxColorWord(type));
}

}  // namespace

// Indexed by the color's number. The words are parts of layout names, and the bursts are
// registered through this same function, so both sides stay in step. Code 5 reads "Purple" here
// while TintOf gives that code a pink tint. The view points at a literal and stays valid.
std::string_view BoxColorWord(PieceColor color) {
  constexpr std::array kColorWords = {"", "Red", "Yellow", "Blue", "Green", "Purple"};
  // A number outside 0 to 5 makes at() throw instead of reading past the table.
  return kColorWords.at(static_cast<int>(color));
}

// Item pieces.

void AlgorithmAction::PawAction(Cell cell) { Show("game/elements/Diezi", GetPoint(cell)); }
void AlgorithmAction::CarrotAction(Cell cell) { EffectAt("CarrotPiece", cell); }
// The layouts of these three go by bear names: "bear" throws 12 pieces, "bear1" and "bear2" throw
// 6 each.
void AlgorithmAction::PigAction(Cell cell) { EffectAt("bear", cell); }
void AlgorithmAction::PigAction1(Cell cell) { EffectAt("bear1", cell); }
void AlgorithmAction::PigAction2(Cell cell) { EffectAt("bear2", cell); }
void AlgorithmAction::RingBoxAction(Cell cell) { EffectAt("RingBox", cell); }
void AlgorithmAction::RingBoxOpenAction(Cell cell) { EffectAt("RingBoxOpen", cell); }
void AlgorithmAction::FlowerPotAction(Cell cell) { EffectAt("FlowerPot_3", cell); }
void AlgorithmAction::FlowerPotAction2(Cell cell) { EffectAt("FlowerPot2", cell); }
void AlgorithmAction::RoctAction(Cell cell) { EffectAt("Jadite", cell); }
void AlgorithmAction::OvenAction(Cell cell) { EffectAt("oven", cell); }
void AlgorithmAction::BagAction1(Cell cell) { EffectAt("Pouch01", cell); }
void AlgorithmAction::BagAction2(Cell cell) { EffectAt("Pouch02", cell); }
void AlgorithmAction::LanternAction(Cell cell) { EffectAt("lantern", cell); }
void AlgorithmAction::PizzaAction1(Cell cell) { EffectAt("Pizza01", cell); }
void AlgorithmAction::PizzaAction2(Cell cell) { EffectAt("Pizza02", cell); }
void AlgorithmAction::RocketAction(Cell cell) { EffectAt("RocketEffect", cell); }
// The cell has to be the top left one of the egg's block, as the offset leads from there to the
// middle.
void AlgorithmAction::ChickEggAction(Cell cell) { EffectAt("EggClip", cell, kBlockMiddle); }
// Reuses the layout of the big egg and halves it afterwards, so a change to "EggClip" shows in
// both.
void AlgorithmAction::ChickEggAction2(Cell cell) { EffectAt("EggClip", cell, kSmallEggOffset).SetScale(0.5f); }
// Bursts are registered for duckhat1 to duckhat3, so the index counts from 1.
void AlgorithmAction::DuckHatAction(Cell cell, int index) { EffectAt(fmt::format("duckhat{}", index), cell); }

// Has bursts for the indices 1 and 2. They are registered under whole paths, which is why this
// goes to Show and not to EffectAt.
void AlgorithmAction::VaseAction(Cell cell, int index) {
  Show(fmt::format("game/elements/xiangshui{}", index), GetPoint(cell));
}

// Small obstacles.

void AlgorithmAction::ObstacleAction1(Cell cell, PieceColor type) {
  // The plain names lead to the light burst of 6 pieces, the "done" names below to the one of 12.
  EffectAt(BoxEffect("BoxItem_1", "BoxItem_", type), cell);
}

void AlgorithmAction::ObstacleAction2(Cell cell, PieceColor type) {
  EffectAt(BoxEffect("BoxItem_done", "BoxItem_done_", type), cell);
}

void AlgorithmAction::StoneAction(Cell cell) { EffectAt("Stone", cell); }
void AlgorithmAction::RulerAction1(Cell cell) { EffectAt("ruler 1", cell); }
// Plays the same layout as RulerAction1 and switches on its first child, the pieces of the case.
// BuildRulerBurst adds that child first and hides it, so the order of children there matters here.
void AlgorithmAction::RulerAction2(Cell cell) { EffectAt("ruler 1", cell).Child(0).Show(); }
void AlgorithmAction::SteelRulerAction(Cell cell) { EffectAt("MentalRuler_3", cell, kSteelRulerOffset); }
void AlgorithmAction::SteelRulerAction2(Cell cell) { EffectAt("MentalRuler", cell); }
void AlgorithmAction::IceAction(Cell cell) { EffectAt("UnderBombPiece", cell); }
void AlgorithmAction::IceAction2(Cell cell) { EffectAt("underBombSpark", cell); }
void AlgorithmAction::KeyFrameAction(Cell cell) { EffectAt("KeyFrame", cell); }
void AlgorithmAction::KeyFrameAction2(Cell cell) { EffectAt("KeyFrame2", cell); }
void AlgorithmAction::CandyVanAction(Cell cell) { EffectAt("CandyVan", cell); }
void AlgorithmAction::PorconBagAction(Vec2 pos) { EffAction("popcornBag", pos); }
void AlgorithmAction::BubbleAction(Cell cell) { EffectAt("bubble", cell); }
void AlgorithmAction::MacalonAction(Cell cell) { EffectAt("macalon", cell); }
void AlgorithmAction::GuojiangboxAction1(Cell cell) { EffectAt("guojiangbox1", cell); }
void AlgorithmAction::GuojiangboxAction2(Cell cell) { EffectAt("guojiangbox2", cell); }
void AlgorithmAction::GuojiangboxAction3(Cell cell) { EffectAt("guojiangbox3", cell); }
void AlgorithmAction::XianrenzhangAction(Cell cell) { EffectAt("xianrenzhang", cell); }

// Big obstacles.

void AlgorithmAction::BookShelfAction1(Cell cell) { EffectAt("BookShelf_1", cell); }
void AlgorithmAction::BookShelfAction2(Cell cell) { EffectAt("BoxItemShelf_2", cell); }
// Unlike the two shelf effects above, which play in the very cell they get, this one is centered
// on a block and needs its top left cell.
void AlgorithmAction::BookShelfAction3(Cell cell) { EffectAt("BookShelf_3", cell, kBlockMiddle); }
// Expects the position of the block's top left cell, not of its middle, since the way to the
// middle is added here.
void AlgorithmAction::MedcineDoneAction(Vec2 pos) { EffAction("MedcineBox", pos + kBlockMiddle); }
void AlgorithmAction::GrassAction0(Cell cell) { EffectAt("GrassEff0", cell, kBlockMiddle); }
void AlgorithmAction::GrassAction1(Vec2 pos) { EffAction("GrassEff", pos + kBlockMiddle); }
void AlgorithmAction::GrassAction2(Vec2 pos) { EffAction("GrassEff_3", pos + kBlockMiddle); }
void AlgorithmAction::GrassAction3(Vec2 pos) { EffAction("GrassEff_Done", pos + kBlockMiddle); }
void AlgorithmAction::TrunkAction1(Cell cell) { EffectAt("Safe_1", cell); }
void AlgorithmAction::TrunkAction2(Cell cell) { EffectAt("Safe_2", cell); }
void AlgorithmAction::TrunkAction3(Cell cell) { EffectAt("Safe_3", cell); }
void AlgorithmAction::ChickHouseAction1(Cell cell) { EffectAt("HouseHenDoor", cell, kBlockMiddle); }
void AlgorithmAction::ChickHouseAction2(Cell cell) { EffectAt("HenHouseClip", cell, kBlockMiddle); }
void AlgorithmAction::LampFrameAction(Cell cell) { EffectAt("LightBoxPiece", cell); }
// The position is used unchanged, so the caller decides where the burst is centered.
void AlgorithmAction::BasketBallAction1(Vec2 pos) { EffAction("Basket01", pos); }
void AlgorithmAction::BasketBallAction2(Vec2 pos) { EffAction("Basket02", pos); }
void AlgorithmAction::BallJumpAction(Vec2 pos) { EffAction("basketball", pos); }
void AlgorithmAction::PorconMatchineAction(Vec2 pos) { EffAction("popcornMachine", pos); }
void AlgorithmAction::CactusAction(Cell cell) { EffectAt("Cactus1", cell, kBlockMiddle); }
void AlgorithmAction::JellyDuckAction(Cell cell) { EffectAt("jelly", cell, kBlockMiddle); }
// Three cells wide and two high, so the middle lies a whole cell to the right of the top left cell
// and half a cell down.
void AlgorithmAction::AlienAction(Cell cell) { EffectAt("AlienEffect", cell, kAlienMiddle); }
void AlgorithmAction::PetalPieceAction(Vec2 pos) { EffAction("Petal1Piece", pos); }
void AlgorithmAction::LeafPieceAction(Vec2 pos) { EffAction("LeafPiece", pos); }
void AlgorithmAction::ApplePieceAction(Vec2 pos) { EffAction("ApplePiece", pos); }

void AlgorithmAction::MedcineAction(Vec2 world_pos, PieceColor type) {
  // The {0, 0} is only a start value that the world position replaces at once, because the caller
  // does not have board coordinates here. The color's number completes the name: code 3 plays
  // "bbt3", the burst tinted blue.
  EffAction(fmt::format("bbt{}", static_cast<int>(type)), {0, 0}).SetWorldPosition(world_pos);
}

// Layers.

void AlgorithmAction::GrassAction(Cell cell) { EffectAt("GrassEff_6", cell); }
// Registered under a whole path outside the effect bundle, hence Show.
void AlgorithmAction::GrassAction4(Cell cell) { Show("game/elements/floorEff1", GetPoint(cell)); }
void AlgorithmAction::GrassAction5(Cell cell) { EffectAt("GrassEff_redFlower", cell); }
void AlgorithmAction::GrassPurpleAction(Cell cell) { EffectAt("GrassEff_Purple", cell); }
void AlgorithmAction::LfloorAction2(Cell cell) { EffectAt("Lfloor23", cell); }
void AlgorithmAction::NituAction(Cell cell) { EffectAt("nitulizi", cell); }
void AlgorithmAction::JamBgAction(Cell cell) { EffectAt("YellowFloor", cell); }
void AlgorithmAction::RoofAction(Cell cell) { EffectAt("tile", cell); }
void AlgorithmAction::CageAction(Cell cell) { EffectAt("Chain", cell); }

}  // namespace orvane
