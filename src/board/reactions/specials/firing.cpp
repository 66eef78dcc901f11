/*
 * Builds special pieces out of matches and sets them off. MakeCombine hides the merged piece's
 * picture, counts the new special and lets the piece fall after a wait, with board().m_combineNum
 * raised in the meantime. DoSpecial disarms a special, passes its type on to the matching blast
 * and has the spent piece removed by ClearWhenSpent. It also raises board().m_changeReading, which
 * stays up until TakeMoveFlag reads and clears it.
 */
#include "board/effects/algorithm_action.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_special.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/state/global.h"
#include "level/algorithm_validate.h"
#include "level/level_progress.h"

namespace orvane {
namespace {

constexpr double kBuildTime = 0.3;

std::string_view BuildSoundOf(SpecialType type) {
  if (IsRocket(type)) return "rocket_merge";
  if (type == SpecialType::Area_Clear) return "tnt_merge";
  return type == SpecialType::Color_Clear ? "disco_merge" : "snitch_merge";
}

/// Propellers score for the books event, and the other specials for save-the-animals.
void CountBuilt(SpecialType type) {
  const BoardHooks& hooks = BoardHooks::Instance();
  if (IsRocket(type)) return hooks.count_for_animals(AnimalTally::kRockets);
  if (type == SpecialType::Area_Clear) return hooks.count_for_animals(AnimalTally::kBombs);
  if (type == SpecialType::Color_Clear) return hooks.count_for_animals(AnimalTally::kColorBalls);
  if (Global().isOpenBooks && hooks.books_phase() == BooksPhase::kDrone) AddBookScore(1);
}

}  // namespace

void AlgorithmSpecial::MakeCombine(Cell cell, SpecialType type, bool isSound) {
  const Handle<Element> piece = board().PieceAt(cell);
  if (piece) {
    piece->node().BringToFront();
    piece->m_texture->node().Hide();
  }
  if (type == SpecialType::No_Clear) return;

  // Lowered again in the callback even if the piece has gone by then, so the raise and the drop
  // stay paired.
  ++board().m_combineNum;
  if (isSound) AudioManger::PlaySound(BuildSoundOf(type));
  CountBuilt(type);
  After(kBuildTime, [this, piece] {
    --board().m_combineNum;
    // The piece can leave the board during the 0.3 s wait, so the handle is tested before its
    // state changes.
    if (piece && piece->IsOnBoard()) piece->SetCurState(FSMElementState::Falling);
    // Runs after the count has dropped, so that the check no longer finds this merge in progress.
    AlgorithmValidate::Instance().CheckFallEnd();
  });
}

bool AlgorithmSpecial::DoSpecial(Cell cell) {
  Element* piece = board().PieceAt(cell);
  if (!piece || !piece->IsArmed()) return false;

  board().m_changeReading = true;
  // Disarmed first: the blast strikes this cell too, and a struck special fires.
  const SpecialType type = std::exchange(piece->m_specialType, SpecialType::No_Clear);
  const bool is_ball = type == SpecialType::Color_Clear;
  // A colour ball asks for two coins and the others for one. CoinAction ignores the call until the
  // level is both won and complete.
  AlgorithmCollect::Instance().CoinAction(cell, is_ball ? 2 : 1);
  if (is_ball) {
    // Returns early, so a colour ball gets neither m_matching nor ClearWhenSpent here.
    MatchColor(cell, GetColorType());
    return true;
  }

  piece->m_matching = true;
  if (type == SpecialType::Row_Clear) MatchRow(cell, kNoWave, true, kRocketCellTime);
  if (type == SpecialType::Col_Clear) MatchCol(cell, kNoWave, true, kRocketCellTime);
  if (type == SpecialType::Area_Clear) MatchBoom(cell, kNoWave);
  if (type == SpecialType::Fly_Clear) MatchFly(cell, SpecialType::No_Clear, false);
  ClearWhenSpent(piece, kAreaStrikeDelay);
  return true;
}

void AlgorithmSpecial::ReportTask(BoardTask task, int amount, Cell tip) {
  CountForTask(task, amount);
  AlgorithmAction::Instance().TaskAction(tip, task);
}

// Tests the piece twice, because during the delay it can start clearing for another reason or
// leave the board.
void AlgorithmSpecial::ClearWhenSpent(Handle<Element> piece, double delay) {
  if (piece->IsClearing()) return;
  board().HoldFor(delay, [piece] {
    if (piece && piece->IsOnBoard() && !piece->IsClearing()) piece->Clear(Element::kDefaultClearTime);
  });
}

// Several firings before one read count as a single true, and a second read gives false until
// another special fires.
bool AlgorithmSpecial::TakeMoveFlag() { return std::exchange(board().m_changeReading, false); }

}  // namespace orvane
