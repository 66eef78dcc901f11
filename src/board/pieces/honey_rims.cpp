/*
 * Each refresh first drops rims that no longer hold, then searches the honeyed cells for pieces
 * that need one, and last brings the glazes into line with the board. Glaze nodes are pooled: one
 * that loses its cell is hidden in `spare_` and handed out again before a new one is made.
 */
#include "board/pieces/honey_rims.h"

#include <algorithm>

#include "board/model/board_grids.h"
#include "board/pieces/element.h"
#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr std::string_view kGlazePicture = "ground/jam_glaze";
constexpr std::string_view kObstacleGlazePicture = "ground/jam_glaze_obstacle";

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
  // Pieces kept by the pass above already show in honey and are skipped here, so none is listed
  // twice.
  board.JamBg_Arr.ForEachSet([&](Cell cell) {
    Element* piece = board.PieceAt(cell);
    if (!piece || piece->ShownInHoney() || !piece->LiesInHoney(board)) return;
    piece->ShowHoneyRim(true);
    rimmed_.emplace_back(piece);
  });
  GlazeCells(board);
}

void HoneyRims::GlazeCells(const BoardGrids& board) {
  if (!glazes_) return;
  const Grid<bool>& honey = board.JamBg_Arr;
  if (glaze_at_.width() != honey.width() || glaze_at_.height() != honey.height()) {
    // Another level: its cells lie elsewhere, and every glaze waits for one of them.
    for (const Cell cell : glazed_) Spare(cell);
    // The old cells must be spared before this and the resets below, since Spare finds each glaze
    // through the old `glaze_at_`.
    glazed_.clear();
    glaze_at_.Reset(honey.width(), honey.height());
    over_obstacle_.Reset(honey.width(), honey.height());
  }
  // Giving up comes before handing out, so a glaze freed here can serve a newly honeyed cell in
  // the same call.
  std::erase_if(glazed_, [&](Cell cell) {
    if (glaze_at_[cell] && IsGlazed(board, cell)) {
      Dress(board, cell, false);
      return false;
    }
    Spare(cell);
    return true;
  });
  honey.ForEachSet([&](Cell cell) {
    if (glaze_at_[cell] || !IsGlazed(board, cell)) return;
    Handle<Node> glaze;
    // A handle may have gone empty while it waited, so spares are drawn until one still holds a
    // node or none is left.
    while (!glaze && !spare_.empty()) {
      glaze = std::move(spare_.back());
      spare_.pop_back();
    }
    if (!glaze) glaze = AddObjectPicture(*glazes_, "glaze", kGlazePicture).node();
    glaze->SetPosition(board.GetPoint(cell));
    glaze->SetActive(true);
    glaze_at_[cell] = glaze;
    glazed_.push_back(cell);
    // A reused node may still show its former cell's picture, so the picture is set without
    // comparing.
    Dress(board, cell, true);
  });
}

void HoneyRims::Dress(const BoardGrids& board, Cell cell, bool anew) {
  const bool obstacle = board.ObstacleAt(cell) != nullptr;
  if (!anew && obstacle == over_obstacle_[cell]) return;
  over_obstacle_[cell] = obstacle;
  ShowObjectPicture(Handle<Image>(glaze_at_[cell]->Get<Image>()), obstacle ? kObstacleGlazePicture : kGlazePicture,
                    kCellSize);
}

void HoneyRims::Spare(Cell cell) {
  Handle<Node>& glaze = glaze_at_[cell];
  if (glaze) {
    glaze->SetActive(false);
    spare_.push_back(std::move(glaze));
  }
  // Leaves the entry empty after the move too, so that GlazeCells takes the cell as free.
  glaze = {};
}

}  // namespace orvane
