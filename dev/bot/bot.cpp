/*
 * Plays one level to its end: wait for the board to settle, check it, touch it once, look again.
 * PlayLevel runs the loop and keeps the stall clock, while TakeTurn does a single round and hands
 * the touch to FollowTutorial or MakeMove. They share moves_made_ and overtime_, which PlayLevel
 * sets afresh on entry. A move counts when m_moveNum has dropped, so a touch that costs nothing
 * leaves the tally alone.
 */
#include "dev/bot/bot.h"

#include <ranges>

#include <fmt/format.h>

#include "board/game_control.h"
#include "dev/bot/board_letters.h"
#include "dev/bot/level_access.h"
#include "dev/bot/move_choice.h"
#include "dev/drive/driver.h"
#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "level/algorithm_guide.h"

namespace orvane {
namespace {

// Seconds of game time.
constexpr double kStallTime = 60;
constexpr double kLastAnimations = 3;
constexpr double kPauseAfterRefusal = 0.5;
constexpr double kPauseInTutorial = 1;

GameControl& Level() { return GameControl::Current(); }
bool HasOutcome() { return Level().m_isComplete || Level().m_isShow; }

std::vector<Cell> MarkedCells() {
  std::vector<Cell> marked;
  for (const Cell cell : Level().cells()) {
    if (Level().Guide_Arr[cell]) marked.push_back(cell);
  }
  return marked;
}

// An overlay above the cell takes the hit itself, and a swipe there would not get through to the
// piece.
bool IsWithinReach(Cell cell) {
  const Handle<Node> hit = HitTest(CellOnCanvas(cell));
  return hit && hit->IsWithin(*Level().m_elementRoot);
}

/// The booster button that the tutorial has lifted onto its overlay, or else the overlay itself.
Vec2 PointOnOverlay() {
  const std::vector<Handle<Button>> buttons = Level().m_targetRoot->AllBelow<Button>();
  for (const Handle<Button>& button : buttons | std::views::reverse) {
    if (button->node().shown()) return button->node().canvas_rect().centre();
  }
  return {0, 0};
}

}  // namespace

BotResult Bot::PlayLevel(int overtime) {
  moves_made_ = 0;
  overtime_ = overtime;
  BotResult result;
  double last_move_time = GameTime();
  while (!HasOutcome() && result.problem.empty()) {
    result.problem = TakeTurn();
    if (moves_made_ > result.moves_made) {
      result.moves_made = moves_made_;
      last_move_time = GameTime();
    } else if (result.problem.empty() && !HasOutcome() && GameTime() - last_move_time > kStallTime) {
      // The clock restarts with each counted move, so refused touches and free tutorial steps may
      // go on for kStallTime before the level is given up.
      result.problem = "the board takes no move";
    }
  }

  if (result.problem.empty()) {
    result.outcome = Level().m_isWin ? BotResult::Outcome::kWon : BotResult::Outcome::kOutOfMoves;
  } else {
    result.problem += fmt::format(" ({} moves left; {})", Level().m_moveNum, fmt::join(BoardLetters(Level()), "/"));
  }
  return result;
}

std::string Bot::TakeTurn() {
  if (!driver_.WaitUntil([] { return HasOutcome() || IsSettled(Level()); }, kStallTime)) {
    // The count of matches tells a board that clears and refills for ever from one that hangs.
    return fmt::format("the turn does not end after {} matches: {}", Level().m_combo, BoardDefect(Level()));
  }
  // Defects may last for kLastAnimations while late animations end. Of the two outcome flags just
  // m_isComplete cuts this check short.
  if (!driver_.WaitUntil([] { return Level().m_isComplete || BoardDefect(Level()).empty(); }, kLastAnimations)) {
    return BoardDefect(Level());
  }
  // Frames pass during the wait above, so the level may have ended or the board may be busy again;
  // the empty answer sends PlayLevel round once more.
  if (HasOutcome() || !IsSettled(Level())) return {};

  const int moves_before = Level().m_moveNum;
  AlgorithmGuide::Instance().GuideSwitch ? FollowTutorial() : MakeMove();
  if (Level().m_moveNum >= moves_before) {
    driver_.WaitUntil(HasOutcome, kPauseAfterRefusal);
    return {};
  }
  ++moves_made_;
  // overtime_ is spent only when the counter stands at 0: with 20 moves and an overtime of 2,
  // moves 20 and 21 put it back to 1, and up to 22 are made.
  if (Level().m_moveNum == 0 && overtime_-- > 0) ++Level().m_moveNum;
  return {};
}

void Bot::MakeMove() {
  const std::optional<BotMove> move = ChooseMove(Level(), random_);
  if (move) move->is_tap() ? driver_.Tap(CellOnCanvas(move->from)) : SwipeCells(driver_, move->from, move->to);
}

void Bot::FollowTutorial() {
  const std::vector<Cell> marked = MarkedCells();
  const bool aiming = Level().m_boardLayer->shown();
  if (const TargetPlace dice = driver_.targets().Find("shuffleBtn"); dice.reachable()) {
    driver_.Tap(*dice.point);
  } else if (aiming && !marked.empty()) {
    driver_.Tap(CellOnCanvas(marked[0]));
  } else if (marked.size() == 2 && IsWithinReach(marked[0])) {
    SwipeCells(driver_, marked[0], marked[1]);
  } else {
    driver_.Tap(PointOnOverlay());
  }
  driver_.WaitUntil(HasOutcome, kPauseInTutorial);
}

}  // namespace orvane
