/*
 * Flies icons from one point to another, either straight with a scatter or along a curve. FlyIcons
 * schedules its launches on the scene, so they outlive the owner, while FlyAlongCurve schedules
 * them on the owner. Both move their settings into a shared const copy, which keeps them alive for
 * the delayed launches and tween callbacks that run after the call has returned.
 */
#include "foundation/widgets/fly_icons.h"

#include <memory>
#include <vector>

#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/util/bezier_utils.h"

namespace orvane {
namespace {

using SharedFlight = std::shared_ptr<const IconFlight>;

Node& RootOf(const IconFlight& flight) { return *(flight.upper_root ? Global().UIRoot2 : Global().UIRoot); }

Node& MakeIcon(const IconFlight& flight) {
  // The path is tried as a layout first; only one that names no layout is taken for a picture.
  if (Catalog::Instance().FindLayout(flight.icon)) return Spawn(flight.icon, RootOf(flight));
  return kit::Picture(RootOf(flight), "flyingIcon", flight.icon).Size(flight.size).node();
}

void Arrive(const Owner& owner, const IconFlight& flight, int index) {
  if (!flight.arrival_sound.empty()) AudioManger::PlaySound(flight.arrival_sound);
  // With burst_every at 3 and 8 icons, numbers 0, 3 and 6 burst. It must not be 0, since it
  // divides.
  if (index % flight.burst_every == 0) Spawn("game_prefabs/CoinCollect", RootOf(flight)).SetWorldPosition(flight.to);
  // Sound and burst come before this check, so they need no owner; the callbacks do.
  if (!owner.alive()) return;
  if (flight.on_arrival) flight.on_arrival(index);
  if (flight.on_done && index == flight.count - 1) flight.on_done();
}

void Launch(const Owner& owner, const SharedFlight& flight, int index) {
  const auto& [low, high] = flight->scatter;
  const Vec2 scatter{CosmeticRng().Float(low.x, high.x), CosmeticRng().Float(low.y, high.y)};
  Node& icon = MakeIcon(*flight);
  icon.SetWorldPosition(flight->from + scatter);
  icon.SetScale(flight->scale);
  icon.SetAlpha(0);
  auto timeline = Sequence(icon).Append(FadeTo(icon, 1, flight->fade_in)).Wait(flight->pause);
  timeline.Append(MoveTo(icon, flight->to, flight->seconds, Space::kWorld).With(Ease::kInBack));
  // Joined to the move, the shrink waits out its first half: with 0.8 seconds it starts at 0.4 and
  // ends as the icon lands.
  if (flight->end_scale)
    timeline.Join(ScaleTo(icon, *flight->end_scale, flight->seconds / 2).Delay(flight->seconds / 2));
  timeline.Call([=] { Arrive(owner, *flight, index); }).Append(FadeTo(icon, 0, 0.1)).Then([icon = Handle<Node>(icon)] {
    icon->Destroy();
  });
}

void LaunchOnCurve(const std::shared_ptr<const CurveFlight>& flight,
                   const std::shared_ptr<const std::vector<Vec2>>& path, bool first) {
  Node& icon = OpenPopup(flight->icon);
  icon.SetWorldPosition(flight->from);
  MoveAlong(icon, *path, flight->seconds, Space::kWorld).Then([icon = Handle<Node>(icon), flight, first] {
    if (icon) icon->Destroy();
    if (!flight->arrival_sound.empty()) AudioManger::PlaySound(flight->arrival_sound);
    if (first) Spawn("game_prefabs/CoinCollect", Global().UIRoot2).SetWorldPosition(flight->to);
  });
}

}  // namespace

void FlyAlongCurve(Object& owner, CurveFlight flight) {
  const auto shared = std::make_shared<const CurveFlight>(std::move(flight));
  // The bends are offsets from the start: from (1, 1), a bend of (-2, 0) gives the control point
  // (-1, 1). The path is worked out once and shared by all icons.
  const auto path = std::make_shared<const std::vector<Vec2>>(BezierUtils::Bezier3Path(
      shared->from, shared->from + shared->bends[0], shared->from + shared->bends[1], shared->to));
  LaunchOnCurve(shared, path, true);
  for (int i = 1; i < shared->count; ++i) owner.After(i * shared->gap, [=] { LaunchOnCurve(shared, path, false); });
}

void FlyIcons(Owner owner, IconFlight flight) {
  const auto shared = std::make_shared<const IconFlight>(std::move(flight));
  if (shared->count <= 0) {
    // Deferred, so that on_done never runs inside the call and the caller's next lines come first.
    SceneOwner().After(0, [=] {
      if (owner.alive() && shared->on_done) shared->on_done();
    });
    return;
  }
  Launch(owner, shared, 0);
  for (int i = 1; i < shared->count; ++i) SceneOwner().After(i * shared->gap, [=] { Launch(owner, shared, i); });
}

}  // namespace orvane
