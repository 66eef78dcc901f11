// What a hit does to a cage, a floor, a roof or jam.

#include "board/layers/cage.h"
#include "board/layers/floor.h"
#include "board/layers/roof_item.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

// Seconds until a piece stirs after it has been freed.
constexpr double kUncageDelay = 0.3;
// Longer than the hold after a cage, and the whole wait counts as part of the board's hold.
constexpr double kUnjamDelay = 0.4;
// At this level an L-floor yields only to blasts.
constexpr int kWholeLFloor = 2;

// What one type of floor counts as, and the effect shown when a hit wears or clears it.
struct FloorReaction {
  TargetType target;
  CellEffect effect;
};

// Pairs a floor with its target and effect. Types without a case of their own, plain grass among
// them, take the default and count as kGrassFloor.
FloorReaction ReactionOf(FloorType type) {
  switch (type) {
    case FloorType::kPinkGrass:
      return {TargetType::kPinkGrass, &AlgorithmAction::GrassPurpleAction};
    case FloorType::kLFloor:
      return {TargetType::kLFloor, &AlgorithmAction::LfloorAction2};
    case FloorType::kMushroom:
      return {TargetType::kMushroomFloor, &AlgorithmAction::NituAction};
    default:
      return {TargetType::kGrassFloor, &AlgorithmAction::GrassAction4};
  }
}

// A chick or monster looks for its exit, and a plain piece for a match that the jam kept it from.
void WakeFromJam(GameControl& board, Handle<Element> piece) {
  const bool travels = piece->m_kind == PieceKind::kTraveller;
  if (!piece->IsIdleStatus() || !(travels || piece->IsPlain())) return;
  board.HoldFor(kUnjamDelay, [piece, travels] {
    // The piece is tested again because it may have been destroyed, marked for destruction or set
    // moving during the 0.4 seconds. A new state would then cut into what it is doing.
    if (!piece || piece->m_isDestroy || !piece->IsIdleStatus()) return;
    piece->SetCurState(travels ? FSMElementState::Falling : FSMElementState::Match);
  });
}

}  // namespace

// Takes one level off the cage. At zero RemoveCage takes over and shows the effect itself, so
// CageAction runs once whichever way it goes: a cage of level 2 goes through DoCage at 1, and the
// next hit removes it.
void AlgorithmDoObj::ClearCage(Cell cell) {
  Cage* cage = board().Cage_Arr[cell].get();
  if (!cage) return;
  cage->m_matching = false;
  AudioManger::PlaySound("match_grass");
  if (--cage->m_level <= 0) return RemoveCage(cell);
  Effects().CageAction(cell);
  cage->DoCage();
}

void AlgorithmDoObj::RemoveCage(Cell cell) {
  if (!board().Cage_Arr[cell]) return;
  Effects().CageAction(cell);
  std::exchange(board().Cage_Arr[cell], nullptr)->node().Destroy();
  if (!board().Element_Arr[cell]) return;
  board().HoldFor(kUncageDelay, [this, cell] {
    // The piece is looked up by cell after the delay, since the one that stood in the cage may
    // have gone by then.
    if (Element* piece = board().PieceAt(cell)) piece->SetCurState(FSMElementState::Falling);
  });
}

// Wears one layer off the floor. A cage or an obstacle shields it, so a caller that wants to hit
// both has to clear the upper one first.
void AlgorithmDoObj::ClearFloor(Cell cell, PieceColor type) {
  Floor* floor = board().Floor_Arr[cell].get();
  if (!floor || board().Cage_Arr[cell] || board().Obstacle_Arr[cell]) return;
  // At level 2 an L-floor ignores a hit that carries a colour. A hit with kNone takes it to 1, and
  // from there a hit of either sort clears it.
  if (floor->m_type == FloorType::kLFloor && floor->m_level == kWholeLFloor && type != PieceColor::kNone) return;

  const FloorReaction reaction = ReactionOf(floor->m_type);
  if (--floor->m_level > 0) {
    floor->SetLevel();
    floor->node().SendToBack();
    // Only grass and L-floors have a look for a worn layer.
    if (floor->m_type == FloorType::kGrass || floor->m_type == FloorType::kLFloor) ShowEffect(reaction.effect, cell);
    return;
  }
  ShowEffect(reaction.effect, cell);
  floor->node().Destroy();
  board().Floor_Arr[cell] = nullptr;
  Count(cell, reaction.target);
  ReaimIfDone(cell);
}

// The flag falls first: a second call for the cell then does nothing, and the neighbours redrawn
// below already see this cell as open. The roof counts even if no tile object is there.
void AlgorithmDoObj::ClearRoofItem(Cell cell) {
  if (!std::exchange(board().Roof_Arr[cell], false)) return;
  Effects().RoofAction(cell);
  if (Handle<RoofItem> tile = std::exchange(board().m_roofObjs[cell], nullptr)) tile->node().Destroy();
  for (Cell neighbour : {cell.right(), cell.left(), cell.above(), cell.below()}) ResetRoofItem(neighbour);
  Count(cell, TargetType::kRoof);
}

// Tells a tile which of its four neighbours are roofed. The roofed test comes before m_roofObjs is
// indexed, because ClearRoofItem also passes cells beyond the edge of the board.
void AlgorithmDoObj::ResetRoofItem(Cell cell) {
  const Grid<bool>& roofed = board().Roof_Arr;
  if (!roofed.ValueOr(cell) || !board().m_roofObjs[cell]) return;
  board().m_roofObjs[cell]->Init(roofed.ValueOr(cell.above()), roofed.ValueOr(cell.below()),
                                 roofed.ValueOr(cell.right()), roofed.ValueOr(cell.left()));
}

// The flag is lowered before JihuoBorad, which works from JamBg_Arr and would otherwise still
// include this cell. It also makes a repeated call return before it can count again.
void AlgorithmDoObj::ClearJamBg(Cell cell) {
  if (!std::exchange(board().JamBg_Arr[cell], false)) return;
  Effects().JamBgAction(cell);
  JihuoBorad();
  if (Element* piece = board().PieceAt(cell)) WakeFromJam(board(), piece);
  Count(cell, TargetType::kJam);
  ReaimIfDone(cell);
}

}  // namespace orvane
