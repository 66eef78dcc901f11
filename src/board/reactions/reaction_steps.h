#pragma once

#include <vector>

#include "board/effects/algorithm_action.h"
#include "board/model/obstacle_codes.h"
#include "board/rules/algorithm_down.h"

/// The small steps that hits, throws and targets are made of. All act on the current board.
namespace orvane::reaction {

/// An effect that is shown at a cell.
using CellEffect = void (AlgorithmAction::*)(Cell);

inline AlgorithmAction& Effects() { return AlgorithmAction::Instance(); }
/// Nothing for a null effect.
void ShowEffect(CellEffect effect, Cell cell);

/// Reports one item to the targets.
void Count(Cell cell, TargetType type);
/// Reports an item that flies to the target bar as itself, and destroys it when no slot wants it.
void CountObject(Cell cell, TargetType type, Node& object);

/// Nothing outside the board.
void Refill(Cell cell, float delay = kRefillDelay);
/// Empties every cell that the obstacle stands in, and refills the top ones; the rest fill by falling.
void FreeCellsOf(const Obstacle& obstacle, float delay = kRefillDelay);
/// Frees its cells and destroys it.
void RemoveObstacle(Obstacle& obstacle, float delay = kRefillDelay);
/// One-cell obstacles of a kind, for the current callback only.
std::vector<Obstacle*> ObstaclesOf(ObstacleKind kind);

/// Starts the removal of a piece that a hit with this delay has used up.
void FinishPiece(Element& piece, float tt);
/// What a piece counts for when something lands on it; kNone for most.
TargetType TargetOfReplaced(const Element& piece);
/// Takes a piece off the board without counting it or refilling its cell.
void DiscardPiece(Element& piece);
/// Counts and removes the piece, if there is one, from a cell that something else is about to take.
void ReplaceElement(Cell cell);

/// Lets the propellers that are flying to this cell look for another, once it needs no more hits.
void ReaimIfDone(Cell cell);
/// Lowers one of the counters that keep the turn open, and calls the settle gate.
void ReleaseTurn(int& counter);

}  // namespace orvane::reaction
