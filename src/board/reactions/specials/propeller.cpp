/*
 * Runs a propeller from its firing to its landing. MatchFly strikes the cell it leaves and, unless
 * single, the four neighbours, then launches a FlyCtrl and aims it after a short wait. FlyCallBack
 * runs on landing and either sets off the carried special or strikes the cell. board().m_flyNum is
 * raised at the start and lowered at the landing, so it covers the whole trip.
 */
#include "board/effects/algorithm_action.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/reactions/specials/fly_ctrl.h"
#include "board/rules/algorithm_swap.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "level/algorithm_ai.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

constexpr double kNeighbourDelay = 0.02;
constexpr double kAimDelay = 0.1;
constexpr double kSettleDelay = 0.15;
constexpr Vec2 kLandingOffset{2, -2};
constexpr std::array kNeighbourSteps = {kStepRight, kStepUp, kStepLeft, kStepDown};

/// The usual steps, except that the colours change before the monsters hop.
void EndMoveAfterLanding() {
  EventManager::TriggerEvent(events::kChangeOvenOpenState);
  EventManager::TriggerEvent(events::kChangeColor);
  AlgorithmSwap::Instance().MonsterJump();
  AlgorithmDoObj::Instance().MoveMacarool();
}

}  // namespace

Task AlgorithmSpecial::MatchFly(Cell cell, SpecialType eff, bool single) {
  AudioManger::PlaySoundAndHit("propeller_fly");
  ReportTask(BoardTask::kPropellers, 1, cell);
  // Read once, before anything is struck, and carried along to guide the search and to lay carpet
  // at the landing.
  const bool hasGrass = board().GrassBg_Arr[cell];
  // Has to come before the MarkAvail below, which strikes this same cell.
  if (Element* piece = board().PieceAt(cell)) piece->m_specialType = SpecialType::No_Clear;
  ++board().m_flyNum;
  MarkAvail(cell);

  if (!single) {
    co_await Seconds(kNeighbourDelay);
    for (Cell step : kNeighbourSteps) MarkAvail(cell + step);
    if (hasGrass) {
      for (Cell step : kNeighbourSteps) AlgorithmDoObj::Instance().SetGrassBg(cell + step);
      AlgorithmDoObj::Instance().DoGrass();
    }
  }

  AlgorithmAction::Instance().FlyAction(cell);
  const Handle<FlyCtrl> flight =
      AlgorithmAction::Instance().Place("vorn_effect/FlyObj2", GetPoint(cell)).Get<FlyCtrl>();
  flight->TakeOff();
  if (eff != SpecialType::No_Clear) flight->SetEff(eff);
  // The target is chosen only after this wait, from the board as the first strikes have left it.
  co_await Seconds(kAimDelay);

  const Cell target = AimPropeller(eff, hasGrass, cell);
  // IsOnlyElement also guarantees that there is a piece to dereference. A propeller with a load
  // aims at a cell and follows nothing.
  if (eff == SpecialType::No_Clear && IsOnlyElement(target)) flight->SetIsElement(*board().PieceAt(target));
  flight->SetTarget(target, hasGrass, GetPoint(target) + kLandingOffset,
                    [this, eff, hasGrass](Cell landed) { FlyCallBack(landed, eff, hasGrass); });
}

// Each kind of load has its own search. Without a load the general one is used, which returns the
// starting cell if it finds nothing.
Cell AlgorithmSpecial::AimPropeller(SpecialType eff, bool hasGrass, Cell from) {
  if (eff == SpecialType::Row_Clear) return AlgorithmAi::Instance().SearchRowTarget(hasGrass);
  if (eff == SpecialType::Col_Clear) return AlgorithmAi::Instance().SearchColTarget(hasGrass);
  if (eff == SpecialType::Area_Clear) return AlgorithmAi::Instance().SearchBombTarget(hasGrass);
  return SearchTarget(hasGrass, from);
}

void AlgorithmSpecial::FlyCallBack(Cell cell, SpecialType eff, bool hasGrass) {
  // Lowered first, because the test for the last landing below expects zero. With three propellers
  // up, the count goes 2, 1, 0 and only the third can end the move.
  --board().m_flyNum;
  AudioManger::PlaySoundAndHit("propeller_hit");
  AlgorithmAction::Instance().FlyHit(cell);
  if (hasGrass) {
    AlgorithmDoObj::Instance().SetGrassBg(cell);
    AlgorithmDoObj::Instance().DoGrass();
  }

  if (eff == SpecialType::Row_Clear) {
    MatchRow(cell, kNoWave, true, kRocketCellTime);
  } else if (eff == SpecialType::Col_Clear) {
    MatchCol(cell, kNoWave, true, kRocketCellTime);
  } else if (eff == SpecialType::Area_Clear) {
    MatchBoom(cell, kNoWave);
  } else {
    MarkAvail(cell);
    // The order of the two tests matters: TakeMoveFlag clears the flag, so it may be asked only
    // when no other flight is left.
    if (board().m_flyNum == 0 && TakeMoveFlag()) EndMoveAfterLanding();
  }
  After(kSettleDelay, [] { AlgorithmValidate::Instance().CheckFallEnd(); });
}

// Where there is a floor or a roof, the cell itself still takes hits, so the flight should stay
// with it when the piece moves away.
bool AlgorithmSpecial::IsOnlyElement(Cell cell) const {
  return board().PieceAt(cell) && !board().Floor_Arr[cell] && !board().Roof_Arr[cell];
}

}  // namespace orvane
