/*
 * Builds the ribbon and the animated chest that prize screens share. The chest is three pictures
 * in a group, moved by an idle clip and an opening clip on a Rig at the root. The clips find their
 * targets by path, so the names "chest", "open" and "lid" must be the same in the clips and in
 * BuildChestRig.
 */
#include "foundation/rewards/reward_look.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

Clip IdleChest() {
  // One hop in each 1.8 s loop: a crouch from 0.42 s, the jump from 0.55 to 0.8 s, then rest from
  // 0.95 s. The single alpha key keeps the open picture hidden.
  return {1.8,
          {{"chest/open", Channel::kAlpha, {{0, 0}}},
           {"chest", Channel::kY, {{0.55f, 0}, {0.68f, 36, Ease::kOutQuad}, {0.8f, 0, Ease::kInQuad}}},
           {"chest", Channel::kRotation, {{0.55f, 0}, {0.63f, 4}, {0.72f, -4}, {0.8f, 0}}},
           {"chest", Channel::kScaleY, {{0.42f, 1}, {0.55f, 0.92f}, {0.65f, 1.05f}, {0.83f, 0.95f}, {0.95f, 1}}}}};
}

/// The chest crouches and rattles, and its lid flies open at half a second.
Clip OpeningChest() {
  // The open picture is fully visible at this moment, just as the lid begins its 0.02 s fade, so
  // the two overlap and leave no gap.
  constexpr float kBurst = 0.56f;
  return {0.85,
          {{"chest/lid", Channel::kAlpha, {{kBurst, 1}, {kBurst + 0.02f, 0}}},
           {"chest/lid", Channel::kY, {{kBurst - 0.08f, 0}, {kBurst, 40}}},
           {"chest/open", Channel::kAlpha, {{kBurst - 0.02f, 0}, {kBurst, 1}}},
           {"chest", Channel::kRotation, {{0, 0}, {0.1f, 4}, {0.2f, -5}, {0.3f, 5}, {0.4f, -3}, {0.5f, 0}}},
           {"chest", Channel::kScaleX, {{0, 1}, {0.45f, 1.12f}, {0.62f, 0.93f}, {0.8f, 1.03f}, {1, 1}}},
           {"chest", Channel::kScaleY, {{0, 1}, {0.45f, 0.8f}, {0.62f, 1.14f}, {0.8f, 0.96f}, {1, 1}}}}};
}

}  // namespace

Built<Image> PrizeTitle(NodeRef parent, Wording words) {
  const auto ribbon = kit::Picture(parent, "title", "Reward/title_0").At(0, 700);
  kit::Text(ribbon, "Text", kit::kTitleText, std::move(words)).At(0, -76).Size(620, 100);
  return ribbon;
}

void BuildChestRig(Node& root, int kind, std::string idle_clip, std::string open_clip) {
  constexpr float kFoot = 215;  // It squashes about its foot, this far under the pictures' centre.
  const auto chest = Group(root, "chest").At(0, -kFoot);
  for (const std::string_view part : {"open", "body", "lid"}) {
    // Kinds out of range borrow the nearest art: 0 shows chest 1, and 9 shows chest 6.
    const std::string path = fmt::format("UI/boxreward/chest{}_{}", std::clamp(kind, 1, kChestKinds), part);
    // Cancels the group's shift, so the pictures stay centred on the root while the group's origin
    // lies at the foot.
    kit::Picture(chest, part, path).At(0, kFoot);
  }
  // `idle_clip` is needed twice, so only the other name is moved.
  root.Add<Rig>().Define(idle_clip, IdleChest()).Define(std::move(open_clip), OpeningChest()).Loop(idle_clip);
}

}  // namespace orvane
