/*
 * Plays the celebration of a finished room and closes it on a tap. On start it runs the enter
 * clip, queues the idle loop and lets the fireworks run alongside as a task. Once the opening
 * pause is over, a tap plays the leave clip, whose end destroys the node and raises
 * kUpdateDecorComplete for the decor panel.
 */
#include "home/decor/view/area_completed.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

constexpr double kPauseBeforeTaps = 1.2;
constexpr double kPauseBeforeFireworks = 0.6;
constexpr int kFireworkCount = 2;
constexpr double kFireworkGap = 0.3;
constexpr double kFireworkLife = 2;

}  // namespace

void AreaCompleted::OnStarted() {
  skeletonAni->Play(kEnterClip);
  skeletonAni->QueueLoop(kStayClip);
  AudioManger::PlaySound("goal_complete");
  node().Get<Button>().OnClick(this, &AreaCompleted::OnPointerClick);
  After(kPauseBeforeTaps, [this] { isTouch = true; });
  LaunchFireworks();
}

Task AreaCompleted::LaunchFireworks() {
  co_await Seconds(kPauseBeforeFireworks);
  for (int i = 0; i < kFireworkCount; ++i) {
    Node& firework = Spawn("game_prefabs/FireWork", this);
    firework.SetLocalPosition(Vec2{CosmeticRng().Int(-300, 300), CosmeticRng().Int(200, 300)});
    firework.DestroyAfter(kFireworkLife);
    co_await Seconds(kFireworkGap);
  }
}

void AreaCompleted::OnPointerClick() {
  // The exchange tests and clears the flag in one step, so a second tap during the leave clip
  // cannot restart it or raise the event twice.
  if (!std::exchange(isTouch, false)) return;
  skeletonAni->Play(kLeaveClip, WhileAlive([this] {
                      node().Destroy();
                      EventManager::TriggerEvent(events::kUpdateDecorComplete);
                    }));
}

}  // namespace orvane
