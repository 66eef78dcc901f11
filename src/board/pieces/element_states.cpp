/*
 * Carries a piece through rest, landing, clearing and the building of a special. A landed piece
 * enters Match, which either finds a match or goes on to Idle. Clear either removes the piece or,
 * where a special is being built, changes it in place and passes it to Combine, which lets it fall
 * or rest. The states share their data through the flags on the element, and steps that come later
 * run on timers that first check m_isDestroy.
 */
#include "board/pieces/element_states.h"

#include "board/board_hooks.h"
#include "board/effects/algorithm_action.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_down.h"
#include "board/rules/algorithm_match.h"
#include "board/rules/algorithm_swap.h"
#include "engine/input/pointer.h"
#include "level/algorithm_validate.h"
#include "level/level_progress.h"

namespace orvane {
namespace {

constexpr float kSwipePixels = 10;

// Seconds.
constexpr double kBounceBeat = 0.1;
constexpr double kShrinkTime = 0.1;
// Used both for the slide of the merging pieces and for the wait before the special appears, so
// the two end together. It has to stay below kBuildTime, when the piece leaves Clear.
constexpr double kMergeTime = 0.2;
constexpr double kBuildTime = 0.3;
constexpr double kRemovalLag = 0.1;

// The longer axis wins, and a tie counts as vertical. A move of (12, -5) is a swipe to the right;
// (10, 10) is none, because one side must exceed 10.
std::optional<Direction> SwipeOf(Vec2 pixels) {
  const Vec2 length = glm::abs(pixels);
  if (length.x <= kSwipePixels && length.y <= kSwipePixels) return std::nullopt;
  if (length.x > length.y) return pixels.x < 0 ? Direction::Left : Direction::Right;
  return pixels.y > 0 ? Direction::Up : Direction::Down;
}

// Three beats, 0.3 s in all: down 2 while squashed, up 3 while regaining its shape, then down 1,
// which adds up to 0.
Tween LandingBounce(Node& piece) {
  const auto beat = [](const Tween& tween) { return tween.With(Ease::kLinear); };
  return Sequence(piece)
      .Append(beat(ScaleTo(piece, {1.02f, 0.94f}, kBounceBeat)))
      .Join(beat(MoveBy(piece, {0, -2}, kBounceBeat)))
      .Append(beat(ScaleTo(piece, 1, kBounceBeat)))
      .Join(beat(MoveBy(piece, {0, 3}, kBounceBeat)))
      .Append(beat(MoveBy(piece, {0, -1}, kBounceBeat)));
}

void ReportGreenPiece(Cell cell) {
  AlgorithmAction::Instance().TaskAction(cell, BoardTask::kGreenPieces);
  CountForTask(BoardTask::kGreenPieces, 1);
  BoardHooks::Instance().count_for_animals(AnimalTally::kPieces);
}

}  // namespace

// Runs before the piece's _manager is assigned, so entering Idle here must not use
// element.machine().
FSMElementManager::FSMElementManager(Element& piece) : falling(AddState<FSMElementFalling>(piece)) {
  AddState<FSMElementIdle>(piece);
  AddState<FSMElementMatch>(piece);
  AddState<FSMElementClear>(piece);
  AddState<FSMElementCombine>(piece);
  SetCurrentState(FSMElementState::Idle);
}

// SetCurState would refuse some of these steps, such as Combine to Falling, or the landing of a
// held piece.
void FSMElement::SwitchTo(FSMElementState state) { element.machine().SetCurrentState(state); }

FSMElementIdle::FSMElementIdle(Element& piece) : FSMElement(FSMElementState::Idle, piece) {
  TouchArea& touches = Touches(piece);
  touches.on_down.Add(piece, [this](const Pointer&) { m_drag = false; });
  touches.on_drag.Add(piece, [this](const Pointer& pointer) { OnPointerDrogEvent(pointer); });
  touches.on_up.Add(piece, [this](const Pointer&) { OnPointerUpEvent(); });
}

void FSMElementIdle::OnEnter() {
  element.m_idling = true;
  element.m_matching = false;
}

void FSMElementIdle::OnPointerDrogEvent(const Pointer& pointer) {
  if (m_drag || !element.m_idling || element.m_stoping || element.m_jumping || !element.IsOnBoard()) return;
  AlgorithmSwap& swap = AlgorithmSwap::Instance();
  const auto direction = SwipeOf(pointer.pixels - pointer.press_pixels);
  // m_drag is still false here, so a later drag event of the same touch can try again, and its
  // release can still count as a tap.
  if (!direction || !swap.CanMove(element.cell())) return;

  // Also keeps the release of this touch from being taken as a tap.
  m_drag = true;
  if (const auto neighbour = swap.GetElementByDirection(element, *direction)) {
    swap.SwapElement(element, *neighbour);
  } else {
    swap.NotSwapAction(element, *direction);
  }
}

void FSMElementIdle::OnPointerUpEvent() {
  if (m_drag || !element.m_idling || element.m_stoping || !element.IsOnBoard()) return;
  AlgorithmSwap::Instance().TapSpecial(element);
}

void FSMElementMatch::OnEnter() {
  element.m_idling = true;
  if (AlgorithmMatch::Instance().CheckMatchhAutoNew(element.cell())) return;
  element.PlayBounce(LandingBounce(element.node()));
  // Idle comes before CheckFallEnd, so this piece already counts as resting when the check runs.
  SwitchTo(FSMElementState::Idle);
  AlgorithmValidate::Instance().CheckFallEnd();
}

void FSMElementClear::OnEnter() {
  element.m_idling = false;
  element.m_matching = true;
  element.StopBounce();
  // Has to come before the piece can turn into a special, since color() is kNone from then on.
  if (element.color() == PieceColor::kGreen) ReportGreenPiece(element.cell());

  // Taken and reset at once, so that a special built here does not merge again when it is cleared
  // itself.
  const bool combining = std::exchange(element.m_combining, false);
  // Returns before the removal timer is set, which is why this piece outlives its match.
  if (combining && element.m_buildType != SpecialType::No_Clear) return BecomeSpecial();
  element.After(element.m_clearTime + kRemovalLag, [this] { Remove(); });
  if (combining) return MergeIntoSpecial();
  Burst();
}

void FSMElementClear::BecomeSpecial() {
  AlgorithmAction::Instance().BuildAction(element.cell());
  element.After(kMergeTime, [this] {
    if (element.m_isDestroy) return;
    const SpecialType type = std::exchange(element.m_buildType, SpecialType::No_Clear);
    // The piece joins the grid's specials and changes its look 0.1 s before it enters Combine.
    AlgorithmSpecial::Instance().MakeCombine(element.cell(), type, true);
    element.SetSpectial(type, true);
  });
  element.After(kBuildTime, [this] {
    if (!element.m_isDestroy) SwitchTo(FSMElementState::Combine);
  });
}

void FSMElementClear::MergeIntoSpecial() {
  constexpr float kOvershoot = 0.9f;
  Node& node = element.node();
  const Vec2 merge_point = GameControl::Current().GetPoint(element.m_combineVec);
  // The easing draws the piece back a little before it runs to the merge point. PlaySlide ends any
  // slide still running, so two tweens never pull at the node.
  element.PlaySlide(
      MoveTo(node, merge_point, kMergeTime).With(Ease::kInBack, kOvershoot).Then([&node] { node.Hide(); }));
}

// Only hides the piece; Remove takes it out of the grid later. A special vanishes at once and
// fires if it is still armed, while other pieces shrink for 0.1 s.
void FSMElementClear::Burst() {
  Node& node = element.node();
  if (element.m_kind == PieceKind::kSpecial) {
    node.Hide();
  } else {
    ScaleTo(node, 0, kShrinkTime).Then([&node] { node.Hide(); });
  }
  if (element.IsPlain()) AlgorithmAction::Instance().BoxAction(element.cell(), element.color());
  if (element.IsArmed()) AlgorithmSpecial::Instance().DoSpecial(element.cell());
}

// A shuffle can have moved the piece since, and something else can have taken its cell.
void FSMElementClear::Remove() {
  if (element.m_isDestroy) return;
  // Must be asked before Discard, which empties the cell and would make the answer false every
  // time.
  const bool held_its_cell = element.IsOnBoard();
  element.Discard();
  if (held_its_cell) AlgorithmMatch::Instance().ClearElementData(element.cell());
}

void FSMElementCombine::OnEnter() {
  // Only a fall straight down counts; if the way is open in another direction, the special goes to
  // Idle.
  const bool falls = AlgorithmDown::Instance().CheckFallDown(element.cell()) == FallDirection::Down;
  element.m_matching = false;
  SwitchTo(falls ? FSMElementState::Falling : FSMElementState::Idle);
}

}  // namespace orvane
