/*
 * Plays a decoration's clips, sounds and sparkles. ShowAni starts the reveal and returns at once
 * with its length, which the caller waits out; the clip's end brings sparkles and the finished
 * state by itself. ShowEffectAndFly then sparkles again and sends one trail from each point to the
 * progress bar.
 */
#include "home/decor/scene/decor_obj.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr float kTrailScale = 0.65f;
constexpr double kTrailDelay = 0.2;
constexpr double kTrailFlight = 0.5;
constexpr double kTrailLife = 0.8;
/// From the middle of the progress bar, in world units.
constexpr Vec2 kTrailAim{1, 0};

}  // namespace

// The object needs at least one child, because the first is skipped.
void DecorObj::OnCreated() {
  m_skeleton = node().Get<Rig>();
  // Noted now, since effects become children too.
  for (Node* point : node().children().subspan(1)) sparkle_points_.push_back(*point);
}

void DecorObj::ShowStatic() {
  m_skeleton->Loop(kFinishedClip);
  for (const auto& other : otherSkeletons) other->Play(kFinishedClip);
}

double DecorObj::ShowAni() {
  AudioManger::PlaySound(musicStr);
  // WhileAlive guards the callback, since closing the viewer can destroy the scene in the middle
  // of a clip.
  m_skeleton->Play(kRevealClip, WhileAlive([this] {
                     ShowEffect();
                     ShowStatic();
                   }));
  for (const auto& other : otherSkeletons) other->Play(kRevealClip);
  return m_skeleton->Length(kRevealClip);
}

void DecorObj::ShowEffect() {
  for (const auto& point : sparkle_points_) Spawn(kSparklePath, this).SetWorldPosition(point->world_position());
}

void DecorObj::ShowEffectAndFly() {
  AudioManger::PlaySound("dream1");
  ShowEffect();
  for (const auto& point : sparkle_points_) SendTrail(point->world_position());
}

void DecorObj::SendTrail(Vec2 from) {
  Node& trail = ABManager::Instance().GetBundle("vorn_effect").LoadAsset("Trail_3").Spawn(this);
  trail.Hide();
  trail.SetWorldPosition(from);
  Utils::SetLiziScale(trail, kTrailScale);
  // The trail lands 0.2 + 0.5 = 0.7 s after it is sent, so a life of 0.8 s lets it arrive.
  trail.DestroyAfter(kTrailLife);
  // The target is read once, so a trail does not follow a bar that moves later.
  const Vec2 aim = Global().decorProgressTran->world_position() + kTrailAim;
  Sequence(trail)
      .Wait(kTrailDelay)
      .Call([&trail] { trail.Show(); })
      .Append(JumpTo(trail, aim, 0, kTrailFlight, Space::kWorld))
      .Call([aim] { Spawn("game_prefabs/CoinCollect", Global().UIRoot2).SetWorldPosition(aim); });
}

}  // namespace orvane
