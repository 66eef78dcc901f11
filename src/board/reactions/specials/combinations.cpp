/*
 * Sets off two specials that were swapped into each other, or a colour ball swapped with a plain
 * piece. MatchSuper hands a pair with one ball to MatchColorPair and two other armed pieces, or
 * two balls, to StartCombination, which picks the blast by type. Each blast returns the seconds
 * until it strikes, and MatchSuper clears both pieces after that time. m_changeReading has to be
 * raised before all this, because CompleteBlastAfter reads it when a blast starts.
 */
#include <algorithm>

#include "board/effects/algorithm_action.h"
#include "board/effects/lighting_ctrl.h"
#include "board/effects/rocket_and_tnt_ctrl.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_swap.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "level/algorithm_validate.h"
#include "level/level_progress.h"

namespace orvane {
namespace {

constexpr int kTwoBallsTaskAmount = 20;
constexpr double kTwoBallsChargeTime = 1.42;
constexpr double kSecondWaveTime = 1.8;
constexpr double kDarknessTime = 1.5;
constexpr double kSuperDarknessTime = 2;
constexpr double kDuelCountInterval = 0.02;

constexpr int kTntPairTaskAmount = 50;
constexpr double kCrossChargeTime = 0.7;
constexpr double kBigBombSwellTime = 1;
constexpr double kBigBombChargeTime = 1.05;
constexpr int kBigBombRadius = 4;

constexpr int kPropellersFromPair = 3;
constexpr double kTakeOffInterval = 0.1;

/// Long enough for a line or a take-off to strike the cells beside its start.
constexpr double kNeighbourStrikeTime = 0.06;

/// Keeps an effect of two balls over the darkened screen until they go off.
void ShineWhileCharging(Node& effect) {
  effect.SetSortOrder(1);
  effect.DestroyAfter(kTwoBallsChargeTime);
}

/// Awards the duel's hits for every cell of the board at once, and lets the counter run up to them.
void CountDuelHits(const GameControl& board, LightingCtrl& counter, int hits_per_cell) {
  int hits = 0;
  for (Cell cell : board.cells()) {
    if (board.ChessBoard_Arr[cell] < CellCode::kPlayable) continue;
    hits += hits_per_cell;
    counter.After(hits * kDuelCountInterval, [&counter, hits] { counter.SetNum(hits); });
  }
  AddDuelHits(hits);
}

}  // namespace

bool AlgorithmSpecial::MatchSuper(Element* box1, Element* box2) {
  if (!box1 || !box2) return false;
  board().m_changeReading = true;

  const SpecialType first = box1->m_specialType;
  const SpecialType second = box2->m_specialType;
  // Two balls have equal types, so they pass both tests and go on to StartCombination.
  if (first != second && first == SpecialType::Color_Clear) return MatchColorPair(*box1, *box2);
  if (first != second && second == SpecialType::Color_Clear) return MatchColorPair(*box2, *box1);
  if (!box1->IsArmed() || !box2->IsArmed()) return false;

  for (Element* piece : {box1, box2}) {
    // Both types were saved above. They are removed before the blast starts, so that it does not
    // find two specials in its own cells.
    piece->m_specialType = SpecialType::No_Clear;
    if (first == second && first == SpecialType::Fly_Clear) piece->m_matching = true;
    // Only the body, so that the piece itself can still fall.
    piece->body().Hide();
  }
  const double struck_after = StartCombination(box1->cell(), box2->cell(), first, second);
  ClearWhenSpent(box1, struck_after);
  ClearWhenSpent(box2, struck_after);
  return true;
}

bool AlgorithmSpecial::MatchColorPair(Element& ball, Element& partner) {
  // Nothing has been changed at this point, so the caller gets back an untouched pair.
  if (!partner.IsArmed() && !partner.IsPlain()) return false;
  ball.m_specialType = SpecialType::No_Clear;
  ball.m_matching = true;
  if (partner.IsArmed()) {
    partner.m_matching = true;
    // A special partner has no colour to aim at, so the rays go to the commonest colour among the
    // idle pieces.
    MatchColorLoop(ball.cell(), partner, GetColorType());
  } else {
    MatchColor(ball.cell(), partner.color());
  }
  return true;
}

double AlgorithmSpecial::StartCombination(Cell cell, Cell other, SpecialType first, SpecialType second) {
  // Which of the two was dragged does not matter. The order is rockets, TNT, colour ball, propeller.
  const auto [lower, higher] = std::minmax(first, second);
  // A ball with any other partner was dealt with in MatchSuper, so this means two balls. The later
  // tests rely on the order too: a propeller and a rocket give the rocket as `lower`, fall through
  // to MatchFly, and the propeller carries the rocket along.
  if (higher == SpecialType::Color_Clear) return MatchAll(cell, other);
  if (higher == SpecialType::Area_Clear) return IsRocket(lower) ? MatchBombCol(cell, lower) : MatchBombBomb(cell);
  if (IsRocket(higher)) return MatchColRow(cell);
  if (lower == SpecialType::Fly_Clear) return FlyFly(cell);
  MatchFly(cell, lower, false);
  return kNeighbourStrikeTime;
}

double AlgorithmSpecial::MatchAll(Cell cell, Cell other) {
  ReportTask(BoardTask::kColorBalls, kTwoBallsTaskAmount, cell);
  AudioManger::PlaySound("color_color");
  ++board().m_coloring;

  const bool super_ball = SavedProgress().superball_open;
  const Vec2 middle = (GetPoint(cell) + GetPoint(other)) / 2.f;
  AlgorithmAction& action = AlgorithmAction::Instance();
  action.DarkenScreen(super_ball ? kSuperDarknessTime : kDarknessTime);
  ShineWhileCharging(action.Place("vorn_effect/BoosterEff01", middle));
  Node& balls = action.Place("game/effects/colorcolor", middle);
  ShineWhileCharging(balls);
  if (const Handle<LightingCtrl> counter = LightingCtrl::ShowDuringDuel(balls)) {
    // A super ball sends two waves over the board, so each cell counts for two hits.
    CountDuelHits(board(), *counter, super_ball ? 2 : 1);
    ShineWhileCharging(counter->node());
  }

  const auto wave = [this, cell, middle] {
    AlgorithmAction::Instance().BigBombAction(middle);
    StrikeBlock(board().cells(), cell, NextWave());
  };
  // Each run of `wave` draws its own wave number, so the second wave at 1.8 seconds is distinct
  // from the first at 1.42. Without the super ball there is one wave, at 1.42 seconds. In both
  // cases only the last one ends the move and lowers m_coloring.
  if (super_ball) After(kTwoBallsChargeTime, wave);
  After(super_ball ? kSecondWaveTime : kTwoBallsChargeTime, [this, wave] {
    wave();
    EndMoveAfterBigBlast();
    --board().m_coloring;
    AlgorithmValidate::Instance().CheckFallEnd();
  });
  return kTwoBallsChargeTime;
}

double AlgorithmSpecial::MatchBombCol(Cell cell, SpecialType eff) {
  AlgorithmAction& action = AlgorithmAction::Instance();
  action.Place("vorn_effect/BoosterEff01", GetPoint(cell)).DestroyAfter(kCrossChargeTime);
  Node& pair = action.Place("game/effects/boomcolSkel2", GetPoint(cell));
  pair.Get<RocketAndTntCtrl>().SetEffect(eff);
  pair.DestroyAfter(kCrossChargeTime);

  board().HoldFor(kCrossChargeTime, [this, cell] {
    // Three rows and three columns share one number, so the cells where they cross are hit twice
    // within the same wave. Beside an edge, the lines that would start outside the board are left
    // out.
    const int wave = NextWave();
    for (Cell start : {cell.below(), cell, cell.above()}) {
      if (CheckAvail(start)) MatchRow(start, wave, true, kRocketCellTime);
    }
    for (Cell start : {cell.left(), cell, cell.right()}) {
      if (CheckAvail(start)) MatchCol(start, wave, true, kRocketCellTime);
    }
  });
  ReportTask(BoardTask::kBombs, kTntPairTaskAmount, cell);
  // The lines start at 0.7 seconds and need 0.06 more to pass the neighbouring cell, so the two
  // pieces are spent after 0.76.
  return kCrossChargeTime + kNeighbourStrikeTime;
}

double AlgorithmSpecial::MatchBombBomb(Cell cell) {
  ReportTask(BoardTask::kBombs, kTntPairTaskAmount, cell);
  AudioManger::PlaySound("bigboom");
  AlgorithmAction::Instance().Place("vorn_effect/BigBoom", GetPoint(cell)).DestroyAfter(kBigBombSwellTime);
  // The wave number is drawn when the charge begins, not when the bomb goes off.
  board().HoldFor(kBigBombChargeTime, [this, cell, wave = NextWave()] {
    AlgorithmAction::Instance().BigBombAction(cell);
    StrikeBlock(CellRange::Around(cell, kBigBombRadius), cell, wave);
    EndMoveAfterBigBlast();
  });
  return kBigBombChargeTime;
}

double AlgorithmSpecial::MatchColRow(Cell cell) {
  // With kNoWave the row and the column each draw a number of their own, unlike the lines in
  // MatchBombCol.
  MatchRow(cell, kNoWave, true, kRocketCellTime);
  MatchCol(cell, kNoWave, true, kRocketCellTime);
  return kNeighbourStrikeTime;
}

double AlgorithmSpecial::FlyFly(Cell cell) {
  const auto take_off = [this, cell] { MatchFly(cell, SpecialType::No_Clear, false); };
  take_off();
  // With three propellers the take-offs come at 0, 0.1 and 0.2 seconds.
  for (int later = 1; later < kPropellersFromPair; ++later) After(later * kTakeOffInterval, take_off);
  return kNeighbourStrikeTime;
}

void AlgorithmSpecial::StrikeBlock(CellRange cells, Cell source, int index) {
  AlgorithmDoObj& hits = AlgorithmDoObj::Instance();
  // Read before the loop, which may itself lay carpet on the source cell.
  const bool on_carpet = board().GrassBg_Arr[source];
  for (Cell cell : cells) {
    if (on_carpet) hits.SetGrassBg(cell);
    MarkAvail(cell, index);
  }
  hits.DoGrass();
}

/// Only the first two of the end-of-move steps: no colour changes, and nothing grows or rides.
void AlgorithmSpecial::EndMoveAfterBigBlast() {
  // This stands in for CompleteBlastAfter, which StrikeBlock does not call. Without the flag to
  // take, the move is not ended here.
  if (!TakeMoveFlag()) return;
  EventManager::TriggerEvent(events::kChangeOvenOpenState);
  AlgorithmSwap::Instance().MonsterJump();
}

}  // namespace orvane
