/*
 * Carries a thrown item from its thrower to a cell and runs the caller's callback when it lands. A
 * bare carrier node makes the jump with the trail and the picture as its children, while a
 * separate timer of the scene ends the flight. Both start from the same delay, so they stay in
 * step.
 */
#include "board/reactions/hits/throw_flight.h"

#include "board/game_control.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

constexpr double kGrowTime = 0.2;
constexpr double kPeakTime = 0.3;
constexpr double kSettleTime = 0.3;

// Hidden until its delay is over, the picture then takes 0.2 + 0.3 + 0.3 = 0.8 seconds, the
// default flight time.
void PutOnCarrier(Node& carrier, Node& picture, float peak_scale, double delay) {
  picture.SetParent(carrier);
  picture.SetPosition({0, 0});
  if (peak_scale == 0) return;
  picture.SetScale(0);
  Sequence(picture)
      .Wait(delay)
      .Append(ScaleTo(picture, peak_scale, kGrowTime))
      .Wait(kPeakTime)
      .Append(ScaleTo(picture, 1, kSettleTime));
}

}  // namespace

void FlyThrownItem(const Throw& flight, Node* picture, Callback land) {
  GameControl& board = GameControl::Current();
  const ThrowArc& arc = flight.arc;
  const double delay = flight.index * arc.stagger;

  // The carrier outlives the picture, so that the trail can fade where the item has landed.
  Node& carrier = board.m_ActionRoot->AddChild("throw");
  carrier.SetTouchable(false);
  carrier.SetPosition(flight.from + Vec2(0, arc.lift));
  carrier.DestroyAfter(delay + arc.trail_time);
  if (!arc.trail.empty()) Spawn(arc.trail, carrier);
  if (picture) PutOnCarrier(carrier, *picture, arc.peak_scale, delay);
  JumpTo(carrier, board.GetPoint(flight.to), arc.height, arc.seconds).With(arc.ease).Delay(delay);

  // The handle covers a picture that is destroyed early; `land` still runs.
  SceneOwner().After(delay + arc.seconds, [picture = Handle<Node>(picture), land = std::move(land)] {
    if (picture) picture->Destroy();
    AudioManger::PlaySound("m_jumpdown");
    land();
  });
}

}  // namespace orvane
