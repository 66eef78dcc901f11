/*
 * Strikes the cells that a rocket or a TNT reaches. Lines go through StrikeLine and squares
 * through StrikeArea; both send ClearItem to each cell under the blast's wave number and finish in
 * CompleteBlastAfter. There m_changeCount tracks the blasts of the current move that are still
 * running, and the one that brings it to zero runs the end-of-move steps.
 */
#include <algorithm>

#include "board/effects/algorithm_action.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_swap.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

constexpr int kLineTaskAmount = 20;
/// Cells from a rocket to each of its two task tips.
constexpr int kLineTipDistance = 2;

constexpr int kAreaTaskAmount = 10;
constexpr int kAreaRadius = 2;
constexpr double kAreaBlastTime = 0.09;

}  // namespace

void AlgorithmSpecial::MatchRow(Cell cell, int index, bool isAction, float tt) {
  StrikeLine(cell, kStepRight, index, tt);
  if (isAction) AlgorithmAction::Instance().RowAction(cell);
}

void AlgorithmSpecial::MatchCol(Cell cell, int index, bool isAction, float tt) {
  StrikeLine(cell, kStepUp, index, tt);
  if (isAction) AlgorithmAction::Instance().ColAction(cell);
}

void AlgorithmSpecial::StrikeLine(Cell start, Cell step, int index, float tt) {
  ReportTask(BoardTask::kRockets, kLineTaskAmount, start - step * kLineTipDistance);
  AlgorithmAction::Instance().TaskAction(start + step * kLineTipDistance, BoardTask::kRockets);

  const int wave = index == kNoWave ? NextWave() : index;
  const bool horizontal = step == kStepRight;
  // With Row_InMap at 9 and a rocket at r = 2, `behind` is 2, `ahead` 6 and `reach` 6. The cell at
  // distance 2 is hit after 2 tt. In a row it clears 4 tt later, at 6 tt like all the others; in a
  // column it would wait the full reach and clear at 8 tt.
  const int behind = horizontal ? start.r : start.c;
  const int ahead = (horizontal ? board().Row_InMap : board().Col_InMap) - 1 - behind;
  const int reach = std::max(behind, ahead);
  for (int offset = -behind; offset <= ahead; ++offset) {
    const int distance = std::abs(offset);
    // A horizontal line empties all at once, and a vertical one from the rocket outwards.
    const float clear_delay = tt * (horizontal ? reach - distance : reach);
    After(tt * distance, [cell = start + step * offset, clear_delay, wave] {
      AlgorithmDoObj::Instance().ClearItem(cell, PieceColor::kNone, clear_delay, wave);
    });
  }

  CarryCarpet(start, step);
  CarryCarpet(start, step * -1);
  AudioManger::PlaySoundAndHit("rocket_explode");
  CompleteBlastAfter(tt * (reach + 1));
}

void AlgorithmSpecial::CarryCarpet(Cell start, Cell step) {
  bool carrying = false;
  for (Cell cell = start; CheckAvail(cell); cell = cell + step) {
    // Once a carpeted cell without an obstacle is met, each later cell gets carpet, even under an
    // obstacle. The cells before it do not.
    carrying = carrying || (board().GrassBg_Arr[cell] && !board().Obstacle_Arr[cell]);
    if (carrying) AlgorithmDoObj::Instance().SetGrassBg(cell);
  }
}

void AlgorithmSpecial::MatchBoom(Cell cell, int index) {
  std::set<Cell> struck;
  StrikeArea(cell, index == kNoWave ? NextWave() : index, struck);
}

void AlgorithmSpecial::MatchBoomMax(Cell cell, std::set<Cell>& struck) { StrikeArea(cell, kNoWave, struck); }

void AlgorithmSpecial::StrikeArea(Cell centre, int index, std::set<Cell>& struck) {
  ReportTask(BoardTask::kBombs, kAreaTaskAmount, centre);
  const bool on_carpet = board().GrassBg_Arr[centre];
  for (Cell cell : CellRange::Around(centre, kAreaRadius)) {
    // A cell that is already in `struck` is skipped, so TNTs that share the set, as in
    // FireHeldPieces, strike an overlap once.
    if (!CheckAvail(cell) || !struck.insert(cell).second) continue;
    if (on_carpet) AlgorithmDoObj::Instance().SetGrassBg(cell);
    // `struck` must not be captured here: in MatchBoom it is a local that is gone before the delay
    // ends.
    After(kAreaStrikeDelay, [this, cell, index] { MarkAvail(cell, index); });
  }
  AlgorithmAction::Instance().BombAction(centre);
  AudioManger::PlaySoundAndHit("tnt_explode");
  CompleteBlastAfter(kAreaBlastTime);
}

void AlgorithmSpecial::MarkAvail(Cell cell, int index) {
  if (CheckAvail(cell)) AlgorithmDoObj::Instance().ClearItem(cell, PieceColor::kNone, 0, index);
}

void AlgorithmSpecial::CompleteBlastAfter(double seconds) {
  // Remembered from the start of the blast, so that only a blast that raised the count lowers it.
  // When two lines cross, the count is 2: the first to end leaves 1 and returns, the second
  // reaches 0 and ends the move.
  const bool counted = board().m_changeReading;
  if (counted) ++board().m_changeCount;
  board().HoldFor(seconds, [this, counted] {
    AlgorithmDoObj::Instance().DoGrass();
    if (!counted || --board().m_changeCount > 0) return;
    board().m_changeReading = false;
    AlgorithmSwap::Instance().RunEndOfMove();
  });
}

}  // namespace orvane
