// Which of a cell's layers takes a hit.

#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"

namespace orvane {
namespace {

using namespace reaction;

// Finishes and counts a plain or special piece once: a piece that is already clearing is left
// alone, so overlapping blasts do not count it twice. Colour and cell are copied first, because
// FinishPiece may take the piece off the board.
void StrikePiece(GameControl& board, Element& piece, float tt) {
  // A piece that a colour strike holds is counted when its ray arrives.
  if (piece.IsClearing() || piece.m_stoping) return;
  const PieceColor color = piece.color();
  const Cell cell = piece.cell();
  FinishPiece(piece, tt);
  Count(cell, TargetOf(color));
  if (color == PieceColor::kBlue) board.ScoreBookPieces(1);
}

}  // namespace

// The tests run from the topmost layer down, and the first layer found takes the whole hit. A
// curtain swallows it without any effect.
void AlgorithmDoObj::ClearItem(Cell cell, PieceColor type, float tt, int specialIndex) {
  if (board().IsCurtained(cell)) return;
  if (board().JamBg_Arr[cell]) return ClearJamBg(cell);
  if (board().Roof_Arr[cell]) return ClearRoofItem(cell);
  if (board().Cage_Arr[cell]) return ClearCage(cell);
  if (board().Obstacle_Arr[cell]) return HitObstacle(cell, type, tt, specialIndex);

  Element* piece = board().PieceAt(cell);
  // An item piece shields the floor beneath it, as an obstacle does. A plain piece does not, and
  // an empty cell passes the hit straight to its floor.
  if (piece && piece->IsItem()) return ClearElement(cell, type, tt);
  if (piece) StrikePiece(board(), *piece, tt);
  ClearFloor(cell, type);
}

void AlgorithmDoObj::DoMatch(Cell cell, PieceColor type) {
  ClearFloor(cell, type);
  MatchObstacle(cell, type);
  // Last, because MatchObstacle spares the neighbours of a caged cell. If the cage broke first,
  // the same match would strike them too.
  ClearCage(cell);
}

void AlgorithmDoObj::MatchObstacle(Cell cell, PieceColor type) {
  if (board().Cage_Arr[cell]) return;
  for (Cell neighbour : {cell.right(), cell.left(), cell.below(), cell.above()}) MatchObstacle2(neighbour, type);
}

// Unlike a blast, the hit of a neighbouring match reaches under a roof.
void AlgorithmDoObj::MatchObstacle2(Cell cell, PieceColor type) {
  // CheckAvail comes first, since a matched cell at the edge has neighbours outside the board, for
  // which the grids must not be read.
  if (!CheckAvail(cell) || board().IsCurtained(cell) || board().Cage_Arr[cell]) return;
  if (board().JamBg_Arr[cell]) return ClearJamBg(cell);
  if (board().Obstacle_Arr[cell]) return HitObstacle(cell, type, 0, kNoWave);
  if (const Element* piece = board().PieceAt(cell); piece && piece->IsItem()) ClearElement(cell, type, 0);
}

void AlgorithmDoObj::HitObstacle(Cell cell, PieceColor type, float tt, int specialIndex) {
  if (board().Obstacle_Arr[cell]->m_bigObj) return ClearBigObstacle(cell, type, tt, specialIndex);
  ClearObstacle(cell, type, tt, specialIndex);
}

}  // namespace orvane
