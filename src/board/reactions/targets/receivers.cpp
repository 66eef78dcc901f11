// The two things on the board that collect items themselves: curtain windows and missiles.

#include <algorithm>

#include "board/layers/curtain_window.h"
#include "board/layers/floor.h"
#include "board/obstacles/missile_obs.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "board/reactions/targets/fly_ins.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

// An opening curtain waits, rolls up, and then gives its pieces time to start falling.
constexpr double kCurtainPause = 0.5;
constexpr double kCurtainRollTime = 0.4;
constexpr double kCurtainAftermath = 0.3;

constexpr double kIgnitionTime = 0.18;
constexpr float kSweepCellTime = 0.06f;
// How far from its anchor a missile takes pieces in, when it lies and when it stands.
constexpr Vec2 kMissileMouth{48, 42};

// A missile that points up or right sweeps its own anchor too, which clears the layers there.
std::vector<Cell> SweptCells(const BoardGrids& board, const MissileObs& missile) {
  const Cell step = StepOf(missile.m_direction);
  const bool from_anchor = step == kStepUp || step == kStepRight;
  std::vector<Cell> cells;
  for (Cell cell = missile.cell() + step * !from_anchor; board.CheckAvail(cell); cell = cell + step) {
    cells.push_back(cell);
  }
  return cells;
}

void SweepPiece(Element& piece, float tt) {
  piece.m_jumping = false;
  // A piece that a colour strike holds is counted when its ray arrives.
  if (piece.IsClearing() || piece.m_stoping) return;
  if (piece.IsItem()) {
    piece.m_level = 1;
    return AlgorithmDoObj::Instance().ClearElement(piece.cell(), PieceColor::kNone, tt);
  }
  Count(piece.cell(), TargetOf(piece.color()));
  FinishPiece(piece, tt);
}

// The hits carry no wave, so none is taken for a repeat.
void SweepBigObstacle(const BoardGrids& board, Obstacle& obstacle, Cell cell, float tt) {
  for (int hits = obstacle.m_level; hits > 0 && board.ObstacleAt(cell) == &obstacle; --hits) {
    obstacle.ResetClearing();
    AlgorithmDoObj::Instance().ClearBigObstacle(cell, PieceColor::kNone, tt, kNoWave);
  }
}

void SweepSmallObstacle(Obstacle& obstacle, Cell cell, float tt) {
  if (obstacle.m_kind == ObstacleKind::kMissile) return;  // Another missile is passed over.
  // The level of these is a length, a heading or a shape, and they get one ordinary hit.
  const bool keeps_level = obstacle.m_kind == ObstacleKind::kRuler || obstacle.m_kind == ObstacleKind::kSteelRuler ||
                           obstacle.m_kind == ObstacleKind::kBubbleGun;
  if (!keeps_level && !obstacle.m_closing) {
    obstacle.m_level = std::min(obstacle.m_level, 1);
    obstacle.ResetClearing();
  }
  AlgorithmDoObj::Instance().ClearObstacle(cell, PieceColor::kNone, tt, kNoWave);
}

}  // namespace

void AlgorithmCollect::WindowCollect(Cell cell, TargetType type) {
  for (const auto& [id, window] : board().m_windowList) {
    if (!window || window->m_closed || window->m_targetType != type || window->m_curNum < 1) continue;
    if (--window->m_curNum == 0) ++board().m_playing;
    JumpToLock(MakeFlyIn(cell, type), window->m_lockObj->world_position(), [this, id = id, window = window] {
      AudioManger::PlaySound("collect1");
      window->SetTarget();
      if (window->m_num == 0) OpenWindow(id);
    });
    return;
  }
}

Task AlgorithmCollect::OpenWindow(int id) {
  const Handle<CurtainWindow> window = board().m_windowList.at(id);
  window->m_closed = true;
  co_await Seconds(kCurtainPause);

  AudioManger::PlaySound("window");
  ScaleTo(window, Vec2(1, 0), kCurtainRollTime);
  co_await Seconds(kCurtainRollTime);

  window->node().Hide();
  ResetWindow(id);
  co_await Seconds(kCurtainAftermath);
  ReleaseTurn(board().m_playing);
}

void AlgorithmCollect::ResetWindow(int id) {
  for (Cell cell : board().cells()) {
    if (board().Window_Arr[cell] != id) continue;
    board().Window_Arr[cell] = 0;
    Element* piece = board().PieceAt(cell);
    if (!piece && !board().Obstacle_Arr[cell]) Refill(cell);
    if (piece && !board().Cage_Arr[cell]) piece->SetCurState(FSMElementState::Falling);
  }
}

void AlgorithmCollect::MissileCollect(Cell cell, TargetType type) {
  for (const Handle<MissileObs>& missile : board().m_missileList) {
    if (!missile || missile->type_as<TargetType>() != type || missile->m_curNum < 1) continue;
    if (--missile->m_curNum == 0) ++board().m_playing;
    const Vec2 mouth = GetPoint(missile->cell()) + StepOf(missile->m_direction).ToVec() * kMissileMouth;
    DropIntoMissile(MakeFlyIn(cell, type), mouth, [this, missile] {
      missile->SetTarget();
      if (missile->m_num == 0) MissileSweep(missile);
    });
    return;
  }
}

Task AlgorithmCollect::MissileSweep(Handle<MissileObs> missile) {
  const Cell anchor = missile->cell();
  const std::vector<Cell> cells = SweptCells(board(), *missile);
  const bool upwards = missile->m_direction == MissileDirection::kUp;
  missile->DoMissile();
  co_await Seconds(kIgnitionTime);

  // Pieces would otherwise fall past a missile that climbs their column.
  std::vector<Handle<Element>> held;
  for (Cell cell : cells) {
    if (!upwards || !board().Element_Arr[cell]) continue;
    held.push_back(board().Element_Arr[cell]);
    held.back()->m_jumping = true;
  }
  // The waits lie between the blasts: the missile lets go of its cells with the last one.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) co_await Seconds(kSweepCellTime);
    MissileClear(cells[i], kSweepCellTime * glm::length((cells[i] - anchor).ToVec()));
  }

  for (const Handle<Element>& piece : held) {
    if (piece) piece->m_jumping = false;
  }
  FreeCellsOf(*missile);
  for (Cell cell : cells) {
    Element* piece = board().PieceAt(cell);
    if (upwards && piece && !board().IsCurtained(cell)) piece->SetCurState(FSMElementState::Falling);
  }
  ReleaseTurn(board().m_playing);
}

// Unlike any other blast, a missile goes through every layer at once, and through a curtain.
void AlgorithmCollect::MissileClear(Cell cell, float tt) {
  AlgorithmDoObj& hits = AlgorithmDoObj::Instance();
  hits.RemoveCage(cell);
  if (Element* piece = board().PieceAt(cell)) {
    SweepPiece(*piece, tt);
  } else if (Obstacle* obstacle = board().ObstacleAt(cell)) {
    obstacle->m_bigObj ? SweepBigObstacle(board(), *obstacle, cell, tt) : SweepSmallObstacle(*obstacle, cell, tt);
  }
  if (Floor* floor = board().Floor_Arr[cell].get()) {
    floor->m_level = 1;
    floor->SetLevel();
    hits.ClearFloor(cell, PieceColor::kNone);
  }
  hits.ClearRoofItem(cell);
  hits.ClearJamBg(cell);
}

}  // namespace orvane
