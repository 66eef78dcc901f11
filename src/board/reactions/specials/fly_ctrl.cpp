/*
 * Steers a propeller along a curve to its target cell and reports the landing through a callback.
 * SetTarget stores the callback and starts a curve, and OnUpdate moves the node until the time is
 * up. On the way the flight can turn to a followed piece that has moved, or pause and search for a
 * new cell, and each new curve keeps the same callback. isEnd stops OnUpdate during a search and
 * after the landing.
 */
#include "board/reactions/specials/fly_ctrl.h"

#include "board/pieces/element.h"
#include "board/reactions/algorithm_special.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/events/events.h"
#include "foundation/util/bezier_utils.h"

namespace orvane {
namespace {

// From a curve's start to its control point.
constexpr Vec2 kFirstBend{20, 200};
constexpr Vec2 kNewTargetBend{20, 100};
// With no bend the control point lies on the start, so the path is a straight line that starts
// slowly: at half the time a quarter of the way is done.
constexpr Vec2 kStraight{0, 0};

/// The share of a flight after which the followed piece is looked at.
constexpr float kFollowCheckShare = 0.6f;
constexpr float kChaseTime = 0.5f;
constexpr double kSearchPause = 0.05;

constexpr double kLiftTime = 0.2;
constexpr float kLiftScale = 2;
constexpr double kDescentDelay = 0.6;
constexpr float kDescentScale = 1.8f;
constexpr int kLeastLift = 20;
constexpr int kLiftLimit = 60;

constexpr int kOrbits = 6;
constexpr double kHalfOrbitTime = 0.25;
constexpr float kOrbitRadius = 50;

}  // namespace

void FlyCtrl::OnStarted() {
  EventManager::AddEventListener(events::kChangeFlyTarget, this, &FlyCtrl::ChangeFlyTarget);
  SetUpdating(true);
}

void FlyCtrl::TakeOff() {
  ScaleTo(this, kLiftScale, kLiftTime);
  // Begins 0.6 s after take-off and ends at 0.8 s, well after the first scaling is over at 0.2 s.
  ScaleTo(this, kDescentScale, kLiftTime).Delay(kDescentDelay);
  MoveBy(this, Vec2(0, CosmeticRng().Int(kLeastLift, kLiftLimit)), kLiftTime);
}

void FlyCtrl::SetEff(SpecialType eff) {
  const bool is_tnt = eff == SpecialType::Area_Clear;
  widgets_.rig->Loop(is_tnt ? "snitch_tnt" : "snitch_rocket");
  widgets_.specialObj->SetPicture(is_tnt ? "special/tnt" : "special/rocket");
  // Rows and columns share one rocket picture, and a quarter turn makes it the column's.
  widgets_.specialObj->node().SetRotation(eff == SpecialType::Col_Clear ? 90 : 0);
  widgets_.specialObj->node().Show();
  FlyAction();
}

void FlyCtrl::SetIsElement(Element& obj) {
  element = obj;
  isElement = true;
}

void FlyCtrl::SetTarget(Cell cell, bool on_carpet, Vec2 targetPos, Arrival on_arrival) {
  hasGrass = on_carpet;
  callback = std::move(on_arrival);
  StartCurve(cell, targetPos, kFirstBend);
}

// Starts from wherever the propeller is now, so a change of target does not make it jump. The
// duration is left alone: after a chase, later curves take 0.5 s too.
void FlyCtrl::StartCurve(Cell cell, Vec2 end, Vec2 bend) {
  target_ = cell;
  startPosition = node().position();
  controlPoint = startPosition + bend;
  targetPosition = end;
  elapsedTime = 0;
  isEnd = false;
}

void FlyCtrl::OnUpdate(float seconds) {
  if (isEnd) return;
  const float share = static_cast<float>(elapsedTime) / static_cast<float>(TicksOf(duration));
  // Placed before the clock advances, so a flight of 48 steps is last drawn at 47/48 of its curve.
  node().SetPosition(BezierUtils::Bezier2(startPosition, controlPoint, targetPosition, share));
  elapsedTime += TicksOf(seconds);
  // For the first curve of 0.8 s the look falls at 0.48 s.
  if (isElement && elapsedTime >= TicksOf(duration * kFollowCheckShare)) CheckFollowedPiece();
  // The look above may have paused the flight or set its clock back to zero, and in both cases
  // this step must not land.
  if (isEnd || elapsedTime < TicksOf(duration)) return;

  isEnd = true;
  node().Destroy();
  if (callback) callback(target_);
}

void FlyCtrl::CheckFollowedPiece() {
  isElement = false;
  if (!element || element->IsClearing()) return FlyOther();
  // A piece that has stayed in its column or its row is not chased.
  const Cell cell = element->cell();
  // A piece that went from column 4, row 3 to column 4, row 1 leaves the aim as it was, while one
  // now at column 5, row 2 is chased.
  if (cell.r == target_.r || cell.c == target_.c) return;
  duration = kChaseTime;
  StartCurve(cell, GameControl::Current().GetPoint(cell), kStraight);
}

// A flight that is already waiting for a new target ignores the event, so no second search is
// queued.
void FlyCtrl::ChangeFlyTarget(Vec2 left_cell) {
  if (!isEnd && Cell::FromVec(left_cell) == target_) FlyOther();
}

// The propeller hangs still for 0.05 s. If the search finds nothing it returns the old target, and
// the flight goes there after all.
void FlyCtrl::FlyOther() {
  isEnd = true;
  After(kSearchPause, [this] {
    AlgorithmSpecial& specials = AlgorithmSpecial::Instance();
    const Cell cell = specials.SearchTarget(hasGrass, target_);
    StartCurve(cell, specials.GetPoint(cell), kNewTargetBend);
  });
}

// Propeller and load swing to opposite sides, 50 units out, and the load changes between front and
// back at each end. Six rounds of two 0.25 s halves last 3 s.
void FlyCtrl::FlyAction() {
  const Handle<Node> load = widgets_.specialObj->node();
  const Tween orbit = Sequence(this);
  for (const float x : {kOrbitRadius, -kOrbitRadius}) {
    orbit.Append(MoveXTo(widgets_.flyObj, x, kHalfOrbitTime).With(Ease::kLinear))
        .Join(MoveXTo(load, -x, kHalfOrbitTime).With(Ease::kLinear))
        .Call([load, x] { x > 0 ? load->BringToFront() : load->SendToBack(); });
  }
  orbit.Loop(kOrbits);
}

}  // namespace orvane
