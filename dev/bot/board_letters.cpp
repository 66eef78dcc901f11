/*
 * Writes a board as text, one letter a cell: an obstacle hides the piece in its cell, and a letter
 * for the cell itself appears only when neither gives one.
 */
#include "dev/bot/board_letters.h"

#include "board/game_control.h"
#include "board/obstacles/obstacle.h"
#include "board/pieces/element.h"

namespace orvane {
namespace {

char LetterAt(const GameControl& board, Cell cell) {
  if (const Obstacle* obstacle = board.ObstacleAt(cell)) {
    if (obstacle->m_kind == ObstacleKind::kBox) return kBoxLetter;
    return obstacle->m_kind == ObstacleKind::kStone ? kStoneLetter : kObstacleLetter;
  }
  if (const Element* piece = board.PieceAt(cell)) {
    if (piece->IsPlain()) return kColorLetters[piece->m_type - 1];
    if (piece->IsArmed()) return kSpecialLetters[static_cast<int>(piece->m_specialType) - 1];
    if (piece->IsItem()) return kItemLetter;
  }
  // Unplayable cells hold -1 to -3, which become indexes 0 to 2: -3 gives '#'.
  return board.IsPlayable(cell) ? kEmptyLetter : kNoCellLetters[-1 - static_cast<int>(board.ChessBoard_Arr[cell])];
}

}  // namespace

std::vector<std::string> BoardLetters(const GameControl& board) {
  std::vector<std::string> rows(board.Col_InMap);
  // With 11 rows, c = 0 lands in the last string. Letters are appended, so cells() must go through
  // each row from left to right.
  for (const Cell cell : board.cells()) rows[board.Col_InMap - 1 - cell.c] += LetterAt(board, cell);
  return rows;
}

}  // namespace orvane
