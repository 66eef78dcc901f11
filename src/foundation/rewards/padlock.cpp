/*
 * Plays the unlocking as a separate effect: the real padlock is hidden, and a picture of one
 * shakes, swells, flies off and fades in its place. RegisterPadlockEffect adds that effect to the
 * catalog and has to run before SpringPadlock spawns it.
 */
#include "foundation/rewards/padlock.h"

#include "engine/catalog/catalog.h"
#include "engine/tween/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/register.h"

namespace orvane {
namespace {

constexpr std::string_view kSparkle = "Assets/Module/book/Prefabs/RewardIn_3";

void BuildUnlockEffect(Node& root) {
  const auto padlock = kit::Picture(root, "padlock", "icons/lock").Size(100);
  Sequence(root)
      .Append(PunchRotation(padlock, 22, 0.3, 14))
      .Join(ScaleTo(padlock, 1.35f, 0.3))
      .Call([&root] { Spawn(kSparkle, root); })
      .Append(JumpTo(padlock, {70, -150}, 110, 0.5).With(Ease::kLinear))
      .Join(RotateTo(padlock, -70, 0.5))
      .Join(FadeTo(padlock, 0, 0.5).With(Ease::kInQuad));
  // The shake takes 0.3 s and the flight 0.5 s, so the motion is over by then.
  root.DestroyAfter(1);
}

}  // namespace

void SpringPadlock(Node& padlock) {
  padlock.Hide();
  Node& effect = Spawn(kUnlockEffect, padlock.parent());
  effect.SetLocalPosition(padlock.local_position());
  effect.SetScale(0.8f);
}

void RegisterPadlockEffect() { Catalog::Instance().AddLayout(kUnlockEffect, BuildUnlockEffect); }

}  // namespace orvane
