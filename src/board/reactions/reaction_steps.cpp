/*
 * Does the counting, removing and refilling that other reactions share, without state of its own.
 * Items are reported to AlgorithmCollect, and freed cells go through Refill to AlgorithmDown.
 * Removal runs in a fixed order: a piece is counted before it is discarded, and an obstacle leaves
 * its cells before it is destroyed.
 */
#include "board/reactions/reaction_steps.h"

#include "board/obstacles/obstacle.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "foundation/events/events.h"
#include "level/algorithm_validate.h"

namespace orvane::reaction {

void ShowEffect(CellEffect effect, Cell cell) {
  if (effect) (Effects().*effect)(cell);
}

void Count(Cell cell, TargetType type) { AlgorithmCollect::Instance().CollectTarget(cell, type); }

void CountObject(Cell cell, TargetType type, Node& object) {
  if (!AlgorithmCollect::Instance().CollectTarget(cell, type, object)) object.Destroy();
}

void Refill(Cell cell, float delay) {
  if (GameControl::Current().CheckAvail(cell)) AlgorithmDown::Instance().EmptyGridEventDelay(cell, delay);
}

void FreeCellsOf(const Obstacle& obstacle, float delay) {
  GameControl& board = GameControl::Current();
  // The scan must run upwards, so that the cell above still holds the obstacle when it is tested.
  // For an obstacle in rows 3 and 4, row 3 sees it above and is skipped, and row 4 is refilled.
  // Downwards, row 3 would find row 4 already emptied and be refilled too.
  for (Cell cell : board.cells(Scan::kRowsUp)) {
    if (board.ObstacleAt(cell) != &obstacle) continue;
    board.Obstacle_Arr[cell] = nullptr;
    if (board.ObstacleAt(cell.above()) != &obstacle) Refill(cell, delay);
  }
}

void RemoveObstacle(Obstacle& obstacle, float delay) {
  FreeCellsOf(obstacle, delay);
  obstacle.node().Destroy();
}

std::vector<Obstacle*> ObstaclesOf(ObstacleKind kind) {
  const GameControl& board = GameControl::Current();
  std::vector<Obstacle*> found;
  // Goes cell by cell, so an obstacle that stands in two cells would be listed twice.
  for (Cell cell : board.cells()) {
    Obstacle* obstacle = board.ObstacleAt(cell);
    if (obstacle && obstacle->m_kind == kind) found.push_back(obstacle);
  }
  return found;
}

void FinishPiece(Element& piece, float tt) { piece.Clear(tt + Element::kDefaultClearTime); }

TargetType TargetOfReplaced(const Element& piece) {
  // A piece that is already being cleared counts for nothing more.
  if (piece.IsClearing()) return TargetType::kNone;
  switch (piece.form()) {
    case ItemForm::kPopcorn:
      return TargetType::kPopcorn;
    case ItemForm::kClaw:
      return TargetType::kClaw;
    case ItemForm::kCarrot:
      return TargetType::kCarrot;
    case ItemForm::kDuck:
      return TargetType::kDuck;
    default:
      return TargetOf(piece.color());
  }
}

void DiscardPiece(Element& piece) {
  // The refill must know that a chick or monster is missing, or it would never send another.
  if (piece.m_kind == PieceKind::kTraveller && !piece.IsClearing()) --GameControl::Current().m_existNutNums;
  piece.Discard();
}

void ReplaceElement(Cell cell) {
  Element* piece = GameControl::Current().PieceAt(cell);
  if (!piece) return;
  Count(cell, TargetOfReplaced(*piece));
  DiscardPiece(*piece);
}

void ReaimIfDone(Cell cell) {
  if (GameControl::Current().FlyTarge_Arr[cell] == 0)
    EventManager::TriggerEvent(events::kChangeFlyTarget, cell.ToVec());
}

void ReleaseTurn(int& counter) {
  // Lowered first, so that the check already sees the new value.
  --counter;
  AlgorithmValidate::Instance().CheckFallEnd();
}

}  // namespace orvane::reaction
