#include "board/pieces/honey_rims.h"

#include <algorithm>

#include "board/model/board_grids.h"
#include "board/pieces/element.h"
#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr std::string_view kGlazePicture = "ground/jam_glaze";

/// A cell that honey covers, and that no curtain hides: whatever it holds, or drops into it, lies under the glaze.
bool IsGlazed(const BoardGrids& board, Cell cell) { return board.JamBg_Arr.ValueOr(cell) && !board.IsCurtained(cell); }

}  // namespace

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
  GlazeObstacles(board);
}

void HoneyRims::GlazeObstacles(const BoardGrids& board) {
  if (!glazes_) return;
  for (auto& [cell, glaze] : glazed_) {
    if (glaze && glaze->active() && !IsGlazed(board, cell)) glaze->SetActive(false);
  }
  board.JamBg_Arr.ForEachSet([&](Cell cell) {
    if (!IsGlazed(board, cell)) return;
    const auto kept = std::ranges::find(glazed_, cell, &std::pair<Cell, Handle<Node>>::first);
    if (kept != glazed_.end() && kept->second) {
      if (!kept->second->active()) {
        kept->second->SetActive(true);
        // Where its cell is now: the next level may be of another size.
        kept->second->SetPosition(board.GetPoint(cell));
      }
      return;
    }
    const Built<Image> picture = AddObjectPicture(*glazes_, "glaze", kGlazePicture).At(board.GetPoint(cell));
    ShowObjectPicture(picture, kGlazePicture, kCellSize);
    Node& glaze = picture.node();
    if (kept != glazed_.end()) {
      kept->second = glaze;
    } else {
      glazed_.emplace_back(cell, glaze);
    }
  });
}

}  // namespace orvane
