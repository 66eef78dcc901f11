// How cupboards, ice sheets, macaroon tracks and bed curtains open as a whole.

#include <algorithm>

#include "board/layers/macaroon_bg.h"
#include "board/layers/weizhang_obs.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

// Seconds that a crack takes from one ice tile to the next, and that a tile takes to vanish.
constexpr float kIceCrackStep = 0.02f;
// Used for both the tween and the removal, so that a tile goes just when it has shrunk to nothing.
constexpr double kIceShrinkTime = 0.06;

bool HoldsAnyObstacle(const BoardGrids& board, const std::vector<Cell>& cells) {
  return std::ranges::any_of(cells, [&](Cell cell) { return board.ObstacleAt(cell); });
}

void OpenCell(BoardGrids& board, Cell cell) {
  board.ChessBoard_Arr[cell] = CellCode::kPlayable;
  Refill(cell);
}

void ShrinkAway(NodeRef node) {
  ScaleTo(node, 0, kIceShrinkTime);
  node->DestroyAfter(kIceShrinkTime);
}

// Runs when the crack reaches the tile. Each slot is emptied before its node starts to shrink, so
// the board no longer sees a tile that is still visible. Ice is counted only if the tile was still
// there.
void BreakIceTile(BoardGrids& board, Cell cell) {
  Effects().IceAction(cell);
  Effects().IceAction2(cell);
  if (Handle<Node> frame = std::exchange(board.m_iceBroad[cell], nullptr)) ShrinkAway(frame);
  OpenCell(board, cell);
  if (Handle<Obstacle> tile = std::exchange(board.Obstacle_Arr[cell], nullptr)) {
    ShrinkAway(tile);
    Count(cell, TargetType::kIce);
  }
}

}  // namespace

// Opens the cupboard only when the last obstacle in its cells is gone. The cells are listed first,
// because the loop empties `m_cupBroad`, by which they are found.
void AlgorithmDoObj::ClearCupBroad(int group) {
  const auto cupboard =
      board().CellsWhere([&](Cell cell) { return board().m_cupGrouds[cell] == group && board().m_cupBroad[cell]; });
  if (HoldsAnyObstacle(board(), cupboard)) return;

  AudioManger::PlaySoundAndHit("obs_explode1");
  for (Cell cell : cupboard) {
    Effects().KeyFrameAction(cell);
    std::exchange(board().m_cupBroad[cell], nullptr)->Destroy();
    OpenCell(board(), cell);
  }
}

void AlgorithmDoObj::ClearIceBroad(Cell cell, int group, float tt) {
  const Obstacle* tile = board().ObstacleAt(cell);
  if (!tile || tile->m_kind != ObstacleKind::kIce || group == 0 || board().m_iceGrouds[cell] != group) return;

  // Marks the tile as visited before the recursion, which would otherwise go back and forth
  // without end. Group 0 is refused above for the same reason.
  board().m_iceGrouds[cell] = 0;
  board().HoldFor(tt, [this, cell] { BreakIceTile(board(), cell); });
  for (Cell next : {cell.right(), cell.left(), cell.below(), cell.above()}) {
    ClearIceBroad(next, group, tt + kIceCrackStep);
  }
}

// Needs a track tile in `cell`. A macaroon at level 0 counts as eaten though it still stands in
// the grid, and the whole track goes once no cell of its group holds one above 0.
void AlgorithmDoObj::ClearMacaroonBroad(Cell cell) {
  auto& tiles = board().m_macaroonBgs;
  const int group = tiles[cell]->m_type;
  const auto track = board().CellsWhere([&](Cell other) { return tiles[other] && tiles[other]->m_type == group; });
  const auto is_uneaten = [&](Cell other) {
    return board().ObstacleAt(other) && board().ObstacleAt(other)->m_level > 0;
  };
  if (std::ranges::any_of(track, is_uneaten)) return;

  AudioManger::PlaySoundAndHit("obs_explode1");
  for (Cell freed : track) {
    Effects().KeyFrameAction2(freed);
    std::exchange(tiles[freed], nullptr)->node().Destroy();
    // Eaten macaroons are taken away only here, together with their track.
    if (Handle<Obstacle> macaroon = std::exchange(board().Obstacle_Arr[freed], nullptr)) macaroon->node().Destroy();
    Refill(freed);
  }
}

// Looks at the frames of the whole board, and opens those whose cells hold no obstacle any more. A
// frame is stored at its anchor only, so each is counted once.
void AlgorithmDoObj::DoWeizhangObs() {
  for (Cell anchor : board().cells(Scan::kColumnsDown)) {
    WeizhangObs* frame = board().m_weiZhang_Arr[anchor].get();
    if (!frame || HoldsAnyObstacle(board(), frame->obstacleLists)) continue;
    for (Cell cell : frame->obstacleLists) OpenCell(board(), cell);
    board().m_weiZhang_Arr[anchor] = nullptr;
    CountObject(anchor, TargetType::kBedCurtain, frame->node());
  }
}

}  // namespace orvane
