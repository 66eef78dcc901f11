/*
 * Builds a tape ruler and draws it in cell by cell. MatchObs decides whether a hit counts, and
 * DoRuler adds it to clearCount. The first waiting hit starts a coroutine, which works off the
 * later ones too, one step each. The two rulers differ in the hits they take and in what they do
 * as a step begins.
 */
#include "board/obstacles/small/rulers.h"

#include <array>
#include <string>

#include "board/game_control.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/scene/object_look.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr double kRetractTime = 0.22;
constexpr double kStepPause = 0.06;
constexpr Vec2 kKnock{3, 3};
constexpr float kTapeWidth = 52;
/// From the object's origin to the middle of the case, along the tape.
constexpr float kCaseSetBack = 38;

float TurnOf(RulerDirection direction) {
  constexpr std::array kTurns = {180.f, 0.f, 90.f, -90.f};
  return At(kTurns, static_cast<int>(direction) - 1);
}

}  // namespace

Cell StepOf(RulerDirection direction) {
  constexpr std::array kSteps = {kStepLeft, kStepRight, kStepUp, kStepDown};
  return At(kSteps, static_cast<int>(direction) - 1);
}

void TapeRuler::SetRulerLenght(RulerDirection type, int lv, Cell cell) {
  SetCell(cell);
  m_type = static_cast<int>(type);
  m_level = lv;

  // The object stands behind its head, turned to reach along its cells; the pictures reach to the right from the
  // case. The wooden one reaching left is also flipped over, which keeps its light on top.
  const Vec2 reach = StepOf(type).ToVec();
  // Moving the node back by 38 and the body forward by 38 turns the ruler about its case, yet
  // keeps the pictures measured from the head's cell.
  node().SetPosition(node().position() - reach * kCaseSetBack);
  node().SetRotation(TurnOf(type));
  if (type == RulerDirection::kLeft && MirroredWhenTurned()) node().SetScale({1, -1});
  body().SetPosition({kCaseSetBack, 0});
  const std::string pictures(pictures_);
  m_bodyObj = Group(body(), "tape");
  // The head takes one cell of the length: 4 gives two body parts and then the end.
  for (int i = 1; i < lv; ++i) {
    const std::string part = i + 1 < lv ? "body" : "end";
    AddObjectPicture(m_bodyObj, part, pictures + part).At(i * kCellSize, 0);
  }
  AddObjectPicture(body(), "head", pictures + "head");
}

void TapeRuler::DoRuler() {
  // Only the hit that finds no other waiting starts the coroutine, so two never move the same
  // tape.
  if (clearCount++ == 0) DoRulerAction();
}

Task TapeRuler::DoRulerAction() {
  // Paired with ReleaseSettle at the end; the loop leaves by break, never by return, so that it is
  // reached.
  GameControl::Current().HoldSettle();
  m_matching = true;
  // With length 4 and two hits, the level goes to 3 and then 2, and the loop breaks. A further hit
  // makes it 1, which skips the loop and is reported below.
  while (--m_level >= kMinLength) {
    BeginStep();
    MoveBy(m_bodyObj, {-kCellSize, 0}, kRetractTime);
    co_await Seconds(kRetractTime);
    // The first segment has just slid under the case. The group keeps its shift, so the others
    // stay in place.
    m_bodyObj->Child(0).Destroy();
    --clearCount;
    Report();
    if (clearCount == 0) break;
    co_await Seconds(kStepPause);
  }
  if (m_level < kMinLength) Report();
  m_matching = false;
  GameControl::Current().ReleaseSettle();
}

bool RulerObs::MatchObs(PieceColor type, int index) {
  if (RepeatsWave(type, index) || !HasUnclaimedLength()) return false;
  // A blast may queue up behind a moving tape, but a match has to find it at rest.
  return type == PieceColor::kNone || !m_matching;
}

void RulerObs::BeginStep() {
  Sequence(this).Append(MoveBy(body(), kKnock, 0.1)).Wait(0.1).Append(MoveBy(body(), -kKnock, 0.1));

  // Covers the cells that remain beyond the head: at the new level 3, two of them.
  Node& glow = *Group(body(), "glow")
                    .Pivot(anchor::kLeft)
                    .At(kCellSize / 2, 0)
                    .Size((m_level - 1) * kCellSize, kTapeWidth)
                    .Alpha(0);
  glow.Add<Image>();
  FadeTo(glow, 0.25f, 0.1).Loop(2, Looping::kBackAndForth);
  glow.DestroyAfter(kRetractTime);
}

void RulerObs::Report() { AlgorithmDoObj::Instance().DoRuler(*this); }

bool SteelRulerObs::MatchObs(PieceColor type, int index) {
  return type == PieceColor::kNone && !RepeatsWave(type, index) && HasUnclaimedLength();
}

// Runs twice in a step, as BeginStep calls it before the tape moves and the coroutine after.
void SteelRulerObs::Report() { AlgorithmDoObj::Instance().DoSteelRuler(*this); }

}  // namespace orvane
