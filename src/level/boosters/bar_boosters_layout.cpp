/*
 * Builds the four props that bar_boosters.cpp spawns, each with a clip that starts playing as soon
 * as the node is built. Key times are fractions of a clip's length, so a longer clip also moves
 * the moment of impact. RegisterBarBoosterProps puts the builders in the catalog and has to run
 * before a booster is fired.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "level/boosters/bar_boosters.h"

namespace orvane {
namespace {

// The head, at the picture's top left, comes down on the node's origin 0.8 s in.
void BuildHammer(Node& root) {
  // The picture hangs up and to the left of this group, so turning the group swings the head
  // around the handle's end.
  const auto grip = Group(root, "grip").At(104, -14);
  kit::Picture(grip, "picture", RewardIconPath(RewardType::Hammer)).At(-52, 52).Size(150);
  // The blow falls at 0.44 of 1.8 s, about 0.79 s, in step with kHammerWindUp.
  const Clip swing{
      1.8,
      {
          {"grip", Channel::kRotation, {{0, 0}, {0.17f, 0}, {0.36f, -55}, {0.44f, 22, Ease::kInCubic}, {0.55f, 0}}},
          {"grip", Channel::kAlpha, {{0, 1}, {0.58f, 1}, {0.72f, 0}}},
      }};
  root.Add<Rig>().Define("swing", swing).Play("swing");
}

void BuildGlove(Node& root) {
  const auto body = Group(root, "body");
  kit::Picture(body, "glow", "kit/glow").Size(220);
  kit::Picture(body, "picture", RewardIconPath(RewardType::Glove)).Size(140).Rotate(-90);
  const Clip draw_back{0.4, {{"body", Channel::kX, {{0, 0}, {0.7f, -70}, {1, -60}}}}};
  root.Add<Rig>().Define("punch", draw_back + clips::Pop("body")).Play("punch");
}

void BuildCannon(Node& root) {
  const auto body = Group(root, "body");
  kit::Picture(body, "glow", "kit/glow").Size(220);
  kit::Picture(body, "picture", RewardIconPath(RewardType::Cannon)).Size(150).Rotate(55);
  const Clip crouch{0.4, {{"body", Channel::kY, {{0, 0}, {0.8f, -34}, {1, 0}}}}};
  root.Add<Rig>().Define("fire", crouch + clips::Pop("body")).Play("fire");
}

void BuildDice(Node& root) {
  const auto body = Group(root, "body");
  kit::Rays(body, "rays").Size(480);
  kit::Picture(body, "picture", RewardIconPath(RewardType::Dice)).Size(200);
  // Of the 2.5 s, the dice take 0.3 s to grow, come to rest by 1.4 s and have shrunk away by 1.7
  // s.
  const Clip roll{
      2.5,
      {
          {"body", Channel::kScale, {{0, 0}, {0.12f, 1, Ease::kOutBack}, {0.56f, 1}, {0.68f, 0, Ease::kInBack}}},
          {"body/picture", Channel::kRotation, {{0, 0}, {0.56f, -720, Ease::kOutCubic}}},
          {"body/picture", Channel::kY, {{0, 0}, {0.14f, 110, Ease::kOutQuad}, {0.5f, 0, Ease::kOutBounce}}},
      }};
  root.Add<Rig>().Define("roll", roll).Play("roll");
}

}  // namespace

void RegisterBarBoosterProps() {
  // Paired with kBarBoosters by index: the order must match, and a new booster needs a builder
  // here or the loop reads past the end.
  constexpr std::array kBuilders = {BuildHammer, BuildGlove, BuildCannon, BuildDice};
  for (int i = 0; i < kBarBoosterCount; ++i) Catalog::Instance().AddLayout(kBarBoosters[i].prop, kBuilders[i]);
}

}  // namespace orvane
