/*
 * Sends badges into a feature's button: each is spawned as the button's child, pops in, travels,
 * and gives way to a collecting effect. Several badges are spaced by their delays, all started in
 * one call.
 */
#include "home/scene/progress_badges.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kPauseBeforeJump = 0.3;
constexpr double kJumpSeconds = 0.7;
constexpr float kJumpHeight = 80;
constexpr double kGapBetweenItems = 0.2;

}  // namespace

Handle<Node> FlyProgressBadge(Node& column, std::string_view button, const BadgeFlight& flight) {
  const Handle<Node> target = column.Find(button);
  if (!target) return {};
  Node& badge = Spawn(flight.layout, target);
  badge.SetPosition(flight.from);
  if (!flight.text.empty()) badge.Child("Text").Get<Label>().SetText(flight.text);
  Utils::PopScale(badge, flight.delay, flight.scale);

  const Tween way = flight.jumps ? JumpTo(badge, flight.to, kJumpHeight, kJumpSeconds)
                                 : MoveTo(badge, flight.to, kJumpSeconds).With(Ease::kInBack);
  // With a delay of 0.2 the badge sets off at 0.5 s and lands at 1.2 s. The sound's name is
  // copied, as the view in `flight` may be gone by then.
  way.Delay(flight.delay + kPauseBeforeJump).Then([&badge, sound = std::string(flight.arrival_sound)] {
    // Hung on the button, because the badge itself is destroyed on landing.
    Spawn("game_prefabs/CoinCollect2", badge.parent());
    if (!sound.empty()) AudioManger::PlaySound(sound);
    badge.Destroy();
  });
  return badge;
}

void FlyWonItems(Node& column, std::string_view button, std::string_view layout) {
  // Three items with the double reward make six badges, the last of them delayed by 1 s.
  const int items = SavedProgress().get_item_count * (Global().doubleReward ? 2 : 1);
  for (int i = 0; i < items; ++i) {
    const Vec2 from{CosmeticRng().Int(140, 160), CosmeticRng().Int(-50, 0)};
    FlyProgressBadge(column, button, {.layout = layout, .from = from, .to = {0, 20}, .delay = i * kGapBetweenItems});
  }
}

// The label has to be called "Text", the name under which FlyProgressBadge looks for it.
Builder ProgressBadgeLayout(std::string picture) {
  return [picture = std::move(picture)](Node& root) {
    kit::Picture(root, "glow", "kit/glow").Size(190);
    kit::Picture(root, "icon", picture).Size(110);
    kit::Text(root, "Text", kit::kNumber).At(0, -62);
  };
}

}  // namespace orvane
