#pragma once

#include "board/obstacles/obstacle.h"
#include "board/rules/algorithm_base.h"

namespace orvane {

/// What item pieces, obstacles and cell layers do when they are hit, and what they do after every move.
class AlgorithmDoObj : public AlgorithmBase<AlgorithmDoObj> {
 public:
  /// A blast's strike, which the cell's topmost layer takes. `tt` delays the removal of what it finishes.
  void ClearItem(Cell cell, PieceColor type = PieceColor::kNone, float tt = 0, int specialIndex = kNoWave);
  /// What a matched cell does to its floor, its neighbours and its cage. The caller clears and counts the piece.
  void DoMatch(Cell cell, PieceColor type);

  /// Lays carpet where it may lie, which is never outside the board. It counts at the next DoGrass.
  void SetGrassBg(Cell cell);
  void SetGrassRow(int c);
  void SetGrassCol(int r);
  /// Counts the carpet that was newly laid, and redraws its outline.
  void DoGrass();

  /// The end of a move: a mushroom grows and the macaroons ride on.
  void MoveMacarool();
  /// A chick or monster has come to rest in this cell, and leaves if it is an exit.
  void DoDuck(Cell cell);
  /// A ruler's length has just been lowered.
  void DoRuler(Obstacle& obj);
  void DoSteelRuler(Obstacle& obj);
  /// A cactus has grown back.
  void UpdateCactusTarget();
};

}  // namespace orvane
