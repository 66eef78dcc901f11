/*
 * Plays swipes and taps as moves. SwapElement exchanges the grid entries first and asks the match
 * rules about the board as it then stands. PlayMove keeps that exchange and slides the pieces,
 * whereas PlayBack undoes it in the grid at once and only shows the pieces going there and back.
 * Arrive resolves a played move once the slide is over, working from an Exchange whose handles
 * tell it which pieces are left.
 */
#include "board/rules/algorithm_swap.h"

#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_down.h"
#include "board/rules/algorithm_match.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "level/algorithm_ai.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_dda.h"
#include "level/algorithm_guide.h"
#include "level/algorithm_validate.h"
#include "level/screen/game_role_ctrl.h"

namespace orvane {
namespace {

// Seconds.
constexpr float kSlideTime = 0.18f;
constexpr float kHopTime = 0.2f;
constexpr float kPushTime = 0.16f;

constexpr float kPushDistance = 16;
/// Moves set to this many get a word from the fox.
constexpr int kFiveMoves = 5;
// The first narrows a piece to 92% of its width, the second lowers it to 90% of its height.
constexpr Vec2 kSidewaysSquash{0.92f, 1};
constexpr Vec2 kUprightSquash{1, 0.9f};

Tween Slide(Element& piece, Cell to, float seconds) {
  return MoveTo(piece, GameControl::Current().GetPoint(to), seconds).With(Ease::kInSine);
}

// The target is the piece's own cell, so SwapElementData must have run before this.
void SlideToItsCell(Element& piece, float seconds) {
  piece.SwapBegin(seconds);
  piece.PlaySlide(Slide(piece, piece.cell(), seconds));
}

// The way back ends at the piece's own cell, so the grid must already have it home again. The
// state begun here covers both slides, 0.36 s in all.
void SlideThereAndBack(Element& piece, Cell there, bool comes_back_in_front) {
  piece.SwapBegin(2 * kSlideTime);
  Node& node = piece.node();
  const Tween slide = Sequence(piece).Append(Slide(piece, there, kSlideTime));
  // Runs between the two slides: the dragged piece is in front on the way out, and the other one
  // on the way back.
  if (comes_back_in_front) slide.Call([&node] { node.BringToFront(); });
  piece.PlaySlide(slide.Append(Slide(piece, piece.cell(), kSlideTime)));
}

/// Null once the piece has been removed.
Element* StillThere(const Handle<Element>& piece) { return piece && !piece->m_isDestroy ? piece.get() : nullptr; }

}  // namespace

/// One exchange, as it was when the swipe was made.
struct AlgorithmSwap::Exchange {
  Handle<Element> dragged;
  Handle<Element> other;  ///< Empty for a swipe into an empty cell.
  // Kept here because the pieces' own cells change with the exchange. After it, `from` holds the
  // other piece and `to` the dragged one.
  Cell from;
  Cell to;
  bool match_at_from = false;
  bool match_at_to = false;
  bool special = false;
};

void AlgorithmSwap::Init(GameControl& control) {
  AlgorithmBase::Init(control);
  locks_ = 0;
  readyMatching = false;
}

// Looks at the board and the cell only. Whether a piece is there, and what state it is in, is for
// the caller to test.
bool AlgorithmSwap::CanMove(Cell cell) const {
  const GameControl& level = board();
  if (!level.m_touchEnble || level.m_isWin || movelock() || level.m_dynamiteBombing > 0) return false;
  return level.m_moveNum > 0 && !level.IsLocked(cell) && !level.IsReserved(cell);
}

std::optional<Cell> AlgorithmSwap::GetElementByDirection(const Element& box1, Direction direction) const {
  const Cell cell = box1.cell() + StepOf(direction);
  if (!board().IsPlayable(cell) || board().Obstacle_Arr[cell] || board().IsLocked(cell) || board().IsReserved(cell)) {
    return std::nullopt;
  }
  const Element* piece = board().PieceAt(cell);
  // An empty cell passes, and so does a piece that is not idle but is marked as stopping or
  // jumping.
  if (piece && !piece->IsIdleStatus() && !piece->m_stoping && !piece->m_jumping) return std::nullopt;
  return cell;
}

// A position is stored twice, in the grid and in the piece, and both are written here. `from` and
// `other` are read first because the writes below replace them. If `to` was empty, `from` ends up
// empty.
void AlgorithmSwap::SwapElementData(Element& element1, Cell to) {
  const Cell from = element1.cell();
  Element* other = board().Element_Arr[to].get();
  element1.SetCell(to);
  if (other) other->SetCell(from);
  board().Element_Arr[from] = other;
  board().Element_Arr[to] = element1;
}

void AlgorithmSwap::SwapElement(Element& element1, Cell to) {
  const Cell from = element1.cell();
  if (!PassTutorial(from, to) || board().m_isWin || AlgorithmBring::Instance().CanBringTool()) return;

  // Filled in before the exchange, while `to` still holds the other piece.
  Exchange exchange{.dragged = element1, .other = board().Element_Arr[to], .from = from, .to = to};
  SwapElementData(element1, to);
  // With false these only ask. Both cells are tested because either piece may complete a match in
  // its new place; the clearing waits for Resolve.
  exchange.match_at_from = AlgorithmMatch::Instance().CheckMatch(from, false);
  exchange.match_at_to = AlgorithmMatch::Instance().CheckMatch(to, false);
  exchange.special = AlgorithmMatch::MatchSpical(&element1, exchange.other.get());

  element1.node().BringToFront();
  if (exchange.special || exchange.match_at_from || exchange.match_at_to) {
    PlayMove(exchange);
  } else {
    PlayBack(exchange);
  }
}

// A tutorial step lets only its own swap through, and ends with it.
bool AlgorithmSwap::PassTutorial(Cell from, Cell to) {
  // More than a test: letting the swap through switches the guide off and unmarks both cells. Both
  // must be marked, so the swap passes from either end.
  AlgorithmGuide& guide = AlgorithmGuide::Instance();
  if (!guide.GuideSwitch) return true;
  Grid<bool>& marks = board().Guide_Arr;
  if (!marks[from] || !marks[to]) return false;
  guide.GuideSwitch = marks[from] = marks[to] = false;
  guide.HideGuide();
  return true;
}

// Shared by swaps and taps. The move is spent here, before anything is cleared, so the counter is
// already lower when Arrive runs.
void AlgorithmSwap::BeginMove() {
  AlgorithmDda::Instance().SetWeidgtData();
  board().m_gaming = true;
  AlgorithmAi::Instance().StopTipAction();
  SetMove();
  AlgorithmSpecial::Instance().InitFlyTarget();
}

void AlgorithmSwap::TapSpecial(Element& piece) {
  AlgorithmSpecial& specials = AlgorithmSpecial::Instance();
  if (!piece.IsArmed() || !CanMove(piece.cell()) || AlgorithmBring::Instance().CanBringTool()) return;
  // Refused ahead of BeginMove, so such a tap costs no move.
  if (piece.m_specialType == SpecialType::Color_Clear && !specials.HasElementType()) return;
  BeginMove();
  EventManager::TriggerEvent(events::kResetStatus);
  specials.DoSpecial(piece.cell());
}

void AlgorithmSwap::PlayMove(const Exchange& exchange) {
  SetMoveLock(kSlideTime);
  board().m_combo = 0;
  readyMatching = true;
  // The exchange is captured by value, since the caller's is a local that is gone before the slide
  // ends.
  After(kSlideTime, [this, exchange] { Arrive(exchange); });
  BeginMove();

  // Carpet follows the dragged piece only: it spreads from `from` to `to`, and a swipe from a bare
  // cell onto carpet spreads nothing.
  if (board().GrassBg_Arr[exchange.from] && !board().GrassBg_Arr[exchange.to]) {
    AlgorithmDoObj::Instance().SetGrassBg(exchange.to);
    AlgorithmDoObj::Instance().DoGrass();
  }
  SlideToItsCell(*exchange.dragged, kSlideTime);
  if (exchange.other) SlideToItsCell(*exchange.other, kSlideTime);
}

// Restores the grid before the slides start, as they take each piece's own cell for home.
// BeginMove is not called, so a failed swap costs no move.
void AlgorithmSwap::PlayBack(const Exchange& exchange) {
  SetMoveLock(2 * kSlideTime);
  SwapElementData(*exchange.dragged, exchange.from);
  SlideThereAndBack(*exchange.dragged, exchange.to, false);
  if (exchange.other) SlideThereAndBack(*exchange.other, exchange.from, true);
}

// Either piece may have been destroyed on the way.
void AlgorithmSwap::Arrive(const Exchange& exchange) {
  // The settle hold spans the whole method, so its early steps run under the same hold as the
  // last. StillThere is asked anew at each step because the step before may have removed a piece.
  readyMatching = false;
  board().HoldSettle();
  if (Element* dragged = StillThere(exchange.dragged)) dragged->FallEnd();

  // A combination of the two pieces goes first and replaces the ordinary matches; a removed piece
  // is passed as null.
  const bool combined =
      AlgorithmSpecial::Instance().MatchSuper(StillThere(exchange.dragged), StillThere(exchange.other));
  if (combined) {
    LogInfo("this super match");
  } else {
    Resolve(exchange);
  }
  for (const Handle<Element>& piece : {exchange.dragged, exchange.other}) {
    if (StillThere(piece)) piece->SwapEnd();
  }
  // Run from here for plain matches only, not after a combination or a special.
  if (!combined && !exchange.special) RunEndOfMove();
  // Tells gravity about cells without a piece, such as `from` after a swipe into an empty cell.
  for (const Cell cell : {exchange.to, exchange.from}) {
    if (!board().Element_Arr[cell]) AlgorithmDown::Instance().EmptyGridEvent(cell);
  }

  if (Element* other = StillThere(exchange.other)) other->FallEnd();
  board().ReleaseSettle();
}

void AlgorithmSwap::Resolve(const Exchange& exchange) {
  EventManager::TriggerEvent(events::kResetStatus);
  // Uses the answers from before the slide to choose the cells, and now clears. Specials fire
  // after the matches, `from` before `to`.
  if (exchange.match_at_from) AlgorithmMatch::Instance().CheckMatch(exchange.from, true);
  if (exchange.match_at_to) AlgorithmMatch::Instance().CheckMatch(exchange.to, true);
  if (!exchange.special) return;
  for (const Cell cell : {exchange.from, exchange.to}) AlgorithmSpecial::Instance().DoSpecial(cell);
}

// Only the picture moves; the grid is untouched. The two pushes cancel out, so the piece ends
// where it began after 0.32 s.
void AlgorithmSwap::NotSwapAction(Element& element1, Direction direction) {
  const Cell step = StepOf(direction);
  const Vec2 push = step.ToVec() * kPushDistance;
  element1.SwapBegin(2 * kPushTime);
  element1.PlayBounce(Sequence(element1)
                          .Append(ScaleTo(element1, step.r != 0 ? kSidewaysSquash : kUprightSquash, kPushTime))
                          .Join(MoveBy(element1, push, kPushTime))
                          .Append(ScaleTo(element1, 1, kPushTime))
                          .Join(MoveBy(element1, -push, kPushTime))
                          .With(Ease::kOutSine));
}

void AlgorithmSwap::SetMove() {
  --board().m_moveNum;
  board().SetMove();
  if (board().m_beganFuhuo) ++board().m_fuhuoStep;
}

void AlgorithmSwap::SetMove(int move) {
  board().m_moveNum = move;
  board().SetMove();
  // Tied to setting the counter to exactly five. Counting down from six to five goes through the
  // other SetMove and does not come here.
  if (move == kFiveMoves && board().m_roleSkel) board().m_roleSkel->Play5Step();
}

// A count, not a flag, lets locks overlap: with locks of 0.18 s and 0.36 s begun together, the
// first to end leaves one, and input stays refused.
void AlgorithmSwap::SetMoveLock(float tt) {
  ++locks_;
  After(tt, [this] { --locks_; });
}

void AlgorithmSwap::RunEndOfMove() {
  EventManager::TriggerEvent(events::kChangeOvenOpenState);
  MonsterJump();
  EventManager::TriggerEvent(events::kChangeColor);
  AlgorithmDoObj::Instance().MoveMacarool();
}

void AlgorithmSwap::MonsterJump() {
  for (const Cell cell : board().cells()) {
    Element* piece = board().PieceAt(cell);
    if (!piece || piece->form() != ItemForm::kMonster || board().IsCurtained(cell) || board().Cage_Arr[cell]) continue;
    // The m_jumping test keeps a monster from hopping twice in one pass if the loop later reaches
    // the cell it hopped into.
    if (piece->IsIdleStatus() && !piece->m_jumping) MonsterJump(*piece);
  }
}

void AlgorithmSwap::MonsterJump(Element& monster) {
  const Cell above = monster.cell().above();
  Element* other = board().PieceAt(above);
  // Without a piece above there is no hop, and the cage lookup below is not reached.
  if (!other || !other->IsIdleStatus() || other->m_kind == PieceKind::kTraveller) return;
  if (board().Cage_Arr[above] || IsMonsterDown(monster.cell())) return;

  SwapElementData(monster, above);
  monster.m_jumping = true;
  monster.node().BringToFront();
  monster.DoJump();
  AudioManger::PlaySound("monst");
  SlideToItsCell(monster, kHopTime);
  SlideToItsCell(*other, kHopTime);
  // Handles, because either piece may be gone when the hop ends.
  board().HoldFor(kHopTime, [monster = Handle<Element>(monster), other = Handle<Element>(other)] {
    if (monster) monster->m_jumping = false;
    if (other) other->SetCurState(FSMElementState::Falling);
  });
}

// Whether the monster is about to fall.
bool AlgorithmSwap::IsMonsterDown(Cell cell) const {
  // Walks down the column until an obstacle or the bottom row, c = 0. Cells that are not playable
  // are passed over: from c = 3, with a resting piece at 2, a hole at 1 and an empty playable cell
  // at 0, the answer is true; an obstacle at 1 makes it false.
  for (Cell below = cell.below(); below.c >= 0 && !board().Obstacle_Arr[below]; below = below.below()) {
    const Element* piece = board().PieceAt(below);
    if (board().IsPlayable(below) && (!piece || piece->IsClearing())) return true;
    if (piece && piece->m_combining) return true;
  }
  return false;
}

}  // namespace orvane
