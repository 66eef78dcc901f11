/*
 * Forwards what a level earns to the board hooks and the global state until paid_out() turns true.
 */
#include "level/level_progress.h"

#include "foundation/state/global.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

bool StillCounts() { return !AlgorithmValidate::Instance().paid_out(); }

}  // namespace

void CountForTask(BoardTask type, int amount) {
  if (StillCounts()) BoardHooks::Instance().count_task(type, amount);
}

void AddDuelHits(int hits) {
  const BoardHooks& hooks = BoardHooks::Instance();
  if (StillCounts() && hooks.duel_running()) hooks.add_duel_hits(hits);
}

void AddBookScore(int points) {
  if (!StillCounts()) return;
  GameControl& board = GameControl::Current();
  board.m_bookScore += points;
  // A copy of the board's sum, which overwrites whatever the global held.
  Global().bookScore = board.m_bookScore;
}

}  // namespace orvane
