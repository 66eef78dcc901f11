/*
 * Finds a move worth showing and makes its two pieces lean towards each other. ShowTip goes ahead
 * only on a quiet board in play; FindBestMoves then tries three sorts of move in turn and stops at
 * the first that yields any, and one of these is drawn at random. The board's `ShowTipTime` is the
 * idle clock: 0 restarts it, and a value far out of reach suspends it.
 */
#include "board/pieces/element.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "level/algorithm_ai.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

/// Far beyond the second at which the idle clock asks for a hint.
constexpr int kSuspendedTipTime = 100;

constexpr float kNudgeReach = kCellSize / 6;
constexpr double kNudgeTime = 0.2;
constexpr double kNudgeReturnAt = 0.3;
constexpr double kNudgeLength = kNudgeReturnAt + kNudgeTime;
constexpr int kNudgeCount = 2;

void Nudge(Element& piece, Cell step) {
  Node& body = piece.body();
  const Vec2 push = step.ToVec() * kNudgeReach;
  // Read at the call and from x alone, so the body should be at rest and evenly scaled by then.
  const float rest = body.scale().x;
  const Vec2 squash = step.r != 0 ? Vec2(0.9f, 1.05f) : Vec2(1.05f, 0.9f);
  const Tween nudges = Sequence(body);
  for (int i = 0; i < kNudgeCount; ++i) {
    // The first nudge runs from 0 to 0.5, out until 0.2 and back from 0.3, and the second from 0.5
    // to 1. The two moves of a nudge cancel out.
    const double start = i * kNudgeLength;
    nudges.Insert(start, MoveBy(body, push, kNudgeTime))
        .Insert(start, ScaleTo(body, squash * rest, kNudgeTime))
        .Insert(start + kNudgeReturnAt, MoveBy(body, -push, kNudgeTime))
        .Insert(start + kNudgeReturnAt, ScaleTo(body, rest, kNudgeTime));
  }
}

// For every movable special, the move to the first neighbour that `suits` it.
template <class Suits>
std::vector<TipElement> MovesOfSpecials(const GameControl& board, Suits suits) {
  std::vector<TipElement> moves;
  for (const Cell cell : board.cells()) {
    if (!AlgorithmValidate::Instance().CheckCanMove(cell) || !board.PieceAt(cell)->IsArmed()) continue;
    // Left and below are not tried, so a pair of specials is listed at most once, from its lower
    // or left piece.
    for (const Cell to : {cell.above(), cell.right()}) {
      if (!board.PieceAt(to) || !suits(*board.PieceAt(cell), *board.PieceAt(to))) continue;
      moves.push_back({cell, to});
      break;
    }
  }
  return moves;
}

}  // namespace

void AlgorithmAi::ShowTip() {
  // A booster sets pieces moving, and can end the level, without suspending the clock.
  if (board().IsQuiet() && AlgorithmValidate::Instance().InPlay()) GetCanMatchList();
}

bool AlgorithmAi::GetCanMatchList() {
  const std::vector<TipElement> moves = FindBestMoves();
  if (moves.empty()) return false;
  const TipElement move = CosmeticRng().Pick(moves);
  ShowTipAction(*board().Element_Arr[move.from], move.to);
  return true;
}

std::vector<TipElement> AlgorithmAi::FindBestMoves() {
  AlgorithmValidate& rules = AlgorithmValidate::Instance();
  std::vector<TipElement> moves = MovesOfSpecials(board(), [&](const Element&, const Element& other) {
    return other.IsArmed() && rules.CheckCanMove(other.cell());
  });
  if (!moves.empty()) return moves;

  // A Color_Clear goes with a neighbour that is no item, even one that may not move itself. Other
  // specials need a movable neighbour, but no match.
  moves = MovesOfSpecials(board(), [&](const Element& special, const Element& other) {
    return special.m_specialType == SpecialType::Color_Clear ? !other.IsItem() : rules.CheckCanMove(other.cell());
  });
  if (!moves.empty()) return moves;

  for (const Cell cell : board().cells()) {
    if (!rules.CheckCanMove(cell)) continue;
    if (const std::optional<Cell> to = rules.MatchingSwapFrom(cell)) moves.push_back({cell, *to});
  }
  return moves;
}

void AlgorithmAi::ShowTipAction(Element& box1, Cell to) {
  Nudge(box1, to - box1.cell());
  if (Element* box2 = board().PieceAt(to)) Nudge(*box2, box1.cell() - to);
  // Fires as the first of the two nudges ends. If StopTipAction was called meanwhile, the clock
  // stays suspended.
  After(kNudgeLength, [this] {
    if (board().ShowTipTime < kSuspendedTipTime) StartTipAction();
  });
}

void AlgorithmAi::StartTipAction() { board().ShowTipTime = 0; }

void AlgorithmAi::StopTipAction() { board().ShowTipTime = kSuspendedTipTime; }

}  // namespace orvane
