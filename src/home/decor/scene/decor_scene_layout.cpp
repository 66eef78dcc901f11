/*
 * Builds a room's scene from its scenery table, and the sparkle that its objects spawn. A prop
 * with a button place becomes a DecorObj that can be revealed; the others are plain scenery that
 * moves from the start. Node names and child order matter, as DecorMgr, DecorObj and the clips
 * find their nodes by them.
 */
#include <fmt/format.h>

#include "engine/animation/particles.h"
#include "engine/scene/built.h"
#include "engine/storage/table.h"
#include "foundation/widgets/small_widgets.h"
#include "home/decor/scene/decor_mgr.h"
#include "home/rooms/room_scenery.h"

namespace orvane {
namespace {

constexpr double kRevealSeconds = 0.9;
/// As shares of the picture's size, from its centre.
constexpr Vec2 kSparklePoints[] = {{-0.28f, -0.12f}, {0, 0.24f}, {0.28f, -0.06f}};

void BuildDecorObject(Node& props, const RoomProp& prop) {
  // The group carries the step's name, by which DecorMgr finds it. "anchor" must stay its first
  // child, since DecorObj takes all later children as sparkle points.
  const auto object = Group(props, prop.name).At(*prop.button);
  Node& figure = BuildProp(Group(object, "anchor"), prop);
  figure.SetName("figure");
  // The group stands at the button, so the foot is made relative to it: button (100, 200) and foot
  // (90, 140) put the figure at (-10, -60).
  figure.SetPosition(prop.foot - *prop.button);
  for (const Vec2 point : kSparklePoints)
    Group(object, "sparkle").At(figure.position() + prop.centre + prop.size * point);

  object->Add<Rig>()
      .Define(DecorObj::kRevealClip, LandingClip("anchor/figure/body", kRevealSeconds))
      .Define(DecorObj::kFinishedClip, IdleClip(prop.motion, "anchor/figure/body/pose"));
  // The shadow's rig needs both clip names too, because DecorObj plays them on every rig it holds.
  // Its paths start at the figure.
  Rig& shadow = figure.Add<Rig>()
                    .Define(DecorObj::kRevealClip, SpreadingClip("shadow", kRevealSeconds))
                    .Define(DecorObj::kFinishedClip, clips::Still());
  object->Add<DecorObj>(prop.shadow.x > 0 ? "decor/001" : "decor/002", std::vector<Handle<Rig>>{shadow});
}

}  // namespace

void BuildDecorScene(Node& root, int room) {
  const auto& scenery = Table<RoomScenery>(fmt::format("decor/scenery/{}", room));
  Node& props = BuildRoomStage(root, scenery);
  for (const RoomProp& prop : scenery.props) {
    if (prop.button) {
      BuildDecorObject(props, prop);
    } else {
      AnimateProp(BuildProp(props, prop), prop);
    }
  }
  root.SetHittable(true);
  // Added last, when the objects that DecorMgr collects are already below the root.
  root.Add<DecorMgr>(room);
}

void BuildDecorSparkle(Node& root) {
  const auto& stars = root.Add<Particles>(ParticleStyle{.pictures = {"kit/sparkle", "kit/star"},
                                                        .colors = {kWhite, Rgb(0xffe27a)},
                                                        .burst = 8,
                                                        .life = {0.5f, 0.9f},
                                                        .speed = {120, 380},
                                                        .size = {30, 64},
                                                        .drag = 2});
  // The sparkle removes itself after its burst, so DecorObj can spawn it and forget it.
  root.Add<AutoDestroy>(stars.length());
}

}  // namespace orvane
