/*
 * Turns baked RoomScenery into nodes and gives them motion. BuildRoomStage makes the scaled stage
 * and returns the layer for props; BuildProp fills that layer, and AnimateProp then sets each
 * figure moving. The clips find their targets by the node names "shadow", "body" and "body/pose",
 * so those names tie the building code to the animation code here and in room_characters.
 */
#include "home/rooms/room_scenery.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/animation/particles.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/scene/screen.h"
#include "engine/storage/table.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"
#include "foundation/util/screen_fit.h"
#include "home/rooms/room_characters.h"

namespace orvane {
namespace {

/// Covers the widest screen, and the narrowest one after shrinking to its width.
constexpr Vec2 kStageSize{1620, 2600};
constexpr float kLightStrength = 0.4f;
constexpr float kDropHeight = 150;

ParticleStyle AirStyle(const RoomAir& air) {
  // The burst equals two seconds' worth of particles, cut to a whole number: a rate of 3.4 gives
  // 6.
  return {.pictures = {air.picture},
          .colors = {Rgb(air.colour).WithAlpha(0.8f)},
          .burst = static_cast<int>(air.rate * 2),
          .rate = air.rate,
          .life = {4, 7},
          .speed = {air.speed * 0.6f, air.speed * 1.4f},
          .direction = {air.direction - 20, air.direction + 20},
          .size = {air.size * 0.5f, air.size},
          .spin = {-50, 50},
          .area = {1400, 1900},
          .end_scale = 0.7f};
}

// Takes exactly the given size, whatever the picture's own proportions.
Built<Image> Stretched(NodeRef parent, std::string_view name, std::string_view path, Vec2 size) {
  const auto image = kit::Picture(parent, name, path).Size(size);
  image->SetFit(Fit::kStretch);
  return image;
}

}  // namespace

void ReadHomeRoomBackdropAhead(int number) {
  const auto& scenery = Table<RoomScenery>(fmt::format("Room/home/{}", number));
  const PictureAsset* backdrop = Catalog::Instance().FindPicture(scenery.backdrop);
  // A backdrop that the catalog lacks is passed over, as reading ahead is only a head start.
  if (!backdrop) return;
  const float pixels_per_unit = ScreenPixels().y / kCanvasHeight;
  // Must follow the size and scale used in BuildRoomStage, or the atlas reads the picture at a
  // size the stage does not draw.
  Atlas::Instance().Prefetch(*backdrop, kStageSize * ScreenFitScale() * pixels_per_unit);
}

Node& BuildRoomStage(Node& root, const RoomScenery& scenery) {
  root.Fill();
  const auto stage = Group(root, "stage").Scale(ScreenFitScale());
  // Applies the scale again when the page is arranged, so that the stage follows a change of
  // screen.
  root.Add<kit::Arranger>([stage](Vec2) { stage.Scale(ScreenFitScale()); });
  Stretched(stage, "backdrop", scenery.backdrop, kStageSize);
  // Children are drawn in the order they are added: the props stand before the backdrop and behind
  // the air.
  Node& props = stage->AddChild("props");
  stage->AddChild("air").Add<Particles>(AirStyle(scenery.air));
  return props;
}

Node& BuildProp(NodeRef parent, const RoomProp& prop) {
  const auto figure = Group(parent, prop.name).At(prop.foot);
  // A prop without a shadow still gets the node, only inactive, so the path "shadow" exists for
  // every prop.
  Stretched(figure, "shadow", "Room/shadow", prop.shadow).node().SetActive(prop.shadow.x > 0);
  // What hangs turns about its top, and all else about its foot.
  const Vec2 hinge = prop.motion == "swing" ? prop.centre + Vec2(0, prop.size.y / 2) : Vec2(0, 0);
  // Landing moves "body" and idling moves "pose", so the two do not overwrite each other. For a
  // swinging prop centred at (0, 100) and 200 high, the hinge is (0, 200) and the picture sits at
  // (0, -100) from it, which leaves it where it was.
  const auto pose = Group(Group(figure, "body"), "pose").At(hinge);
  Stretched(pose, "picture", prop.picture, prop.size).At(prop.centre - hinge);
  if (prop.light) {
    const auto glow = kit::Picture(pose, "light", "Room/light").Size(prop.light->size).At(prop.light->centre - hinge);
    glow->SetColor(Rgb(prop.light->colour).WithAlpha(kLightStrength));
    // The flicker has a rig of its own on the light's node, apart from the one AnimateProp adds to
    // the figure.
    glow.node().Add<Rig>().Define("flicker", clips::Breathe("", 1.7)).Loop("flicker");
  }
  return *figure;
}

void AnimateProp(Node& figure, const RoomProp& prop) {
  // AddRoomCharacter adds its own rig when it knows the motion, so the idle rig is only for the
  // motions it turns down.
  if (prop.motion == "still" || AddRoomCharacter(figure, prop.motion)) return;
  Rig& rig = figure.Add<Rig>().Define("idle", IdleClip(prop.motion, "body/pose"));
  rig.Loop("idle");
  rig.SetSpeed(CosmeticRng().Float(0.85f, 1.15f));  // Neighbours must not move in step.
}

// Knows no character motions: "role" or "bowler" would end in Fail here, so props with those must
// go through AnimateProp.
Clip IdleClip(std::string_view motion, const std::string& pose) {
  if (motion == "still") return clips::Still();
  if (motion == "breathe") return clips::Breathe(pose);
  if (motion == "sway") return clips::Sway(pose, 1.2f, 4.5);
  if (motion == "swing") return clips::Sway(pose, 2, 3.6);
  if (motion == "float") return clips::Float(pose, 14, 3) + clips::Sway(pose, 2);
  // Starts and ends at -50, so the loop closes without a jump.
  if (motion == "drift") return {14, {{pose, Channel::kX, {{0, -50}, {0.5f, 50}, {1, -50}}}}};
  Fail("a prop has the unknown motion \"{}\"", motion);
}

Clip LandingClip(const std::string& body, double seconds, float from, float to) {
  // Maps a share of the landing to a share of the whole clip. From 0.5 to 1, the touchdown at 0.45
  // falls at 0.725, which is 1.45 s into a clip of 2 s. After it the body squashes to 1.1 by 0.86
  // and settles at 1.
  const auto at = [&](float share) { return std::lerp(from, to, share); };
  return {
      seconds,
      {{body, Channel::kAlpha, {{from, 0}, {at(0.2f), 1}}},
       {body, Channel::kY, {{from, kDropHeight}, {at(0.45f), 0, Ease::kInQuad}}},
       {body, Channel::kScaleX, {{from, 0.6f}, {at(0.45f), 0.94f}, {at(0.6f), 1.1f}, {at(0.8f), 0.97f}, {to, 1}}},
       {body, Channel::kScaleY, {{from, 0.6f}, {at(0.45f), 1.08f}, {at(0.6f), 0.86f}, {at(0.8f), 1.04f}, {to, 1}}}}};
}

Clip SpreadingClip(const std::string& shadow, double seconds, float from, float to) {
  // Full size comes halfway, just after the body touches down at 0.45 of the same span.
  return {seconds, {{shadow, Channel::kScale, {{from, 0}, {std::midpoint(from, to), 1}}}}};
}

}  // namespace orvane
