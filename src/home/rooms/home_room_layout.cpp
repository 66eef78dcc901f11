/*
 * Builds a numbered room from its table and joins the landing of each prop and the spreading of
 * its shadow into one reveal clip, in table order.
 */
#include "home/rooms/home_room_layout.h"

#include <fmt/format.h>

#include "engine/storage/table.h"
#include "home/rooms/room_manager.h"
#include "home/rooms/room_scenery.h"

namespace orvane {
namespace {

constexpr double kRevealSeconds = 5.6;
/// The share of the reveal that one prop takes to land.
constexpr float kLandingShare = 0.14f;

}  // namespace

void BuildHomeRoom(Node& root, int number) {
  const auto& scenery = Table<RoomScenery>(fmt::format("Room/home/{}", number));
  Node& props = BuildRoomStage(root, scenery);
  // Spreads the starts over the 0.86 left beside one landing. With 10 props they are 0.086 apart,
  // and the last runs from 0.774 to 0.914, inside the clip.
  const float pitch = (1 - kLandingShare) / scenery.props.size();
  Clip reveal{kRevealSeconds, {}};
  float start = 0;
  for (const RoomProp& prop : scenery.props) {
    AnimateProp(BuildProp(props, prop), prop);
    reveal = reveal + LandingClip(prop.name + "/body", kRevealSeconds, start, start + kLandingShare) +
             SpreadingClip(prop.name + "/shadow", kRevealSeconds, start, start + kLandingShare);
    start += pitch;
  }
  props.Add<Rig>().Define(std::string(kRoomRevealClip), std::move(reveal));
}

}  // namespace orvane
