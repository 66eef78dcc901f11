#include "board/pieces/honey_rims.h"

#include <algorithm>

#include "board/model/board_grids.h"
#include "board/pieces/element.h"

namespace orvane {

void HoneyRims::Refresh(const BoardGrids& board) {
  std::erase_if(rimmed_, [&board](const Handle<Element>& piece) {
    if (!piece) return true;
    const bool stays = piece->LiesInHoney(board);
    piece->ShowHoneyRim(stays);
    return !stays;
  });
  board.JamBg_Arr.ForEachSet([&](Cell cell) {
    Element* piece = board.PieceAt(cell);
    if (!piece || piece->ShownInHoney() || !piece->LiesInHoney(board)) return;
    piece->ShowHoneyRim(true);
    rimmed_.emplace_back(piece);
  });
}

}  // namespace orvane
