#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/storage/record.h"

namespace orvane {

struct PropLight {
  Vec2 centre{0, 0};
  float size = 0;
  uint32_t colour = 0;
  ORVANE_FIELDS(centre, size, colour)
};

/// One thing in a room. Its picture and light are placed from its foot, and the foot from the middle of the screen.
struct RoomProp {
  std::string name;
  std::string picture;
  Vec2 foot{0, 0};
  Vec2 centre{0, 0};
  Vec2 size{0, 0};
  Vec2 shadow{0, 0};
  /// How it idles; see IdleClip and AnimateProp.
  std::string motion;
  std::optional<PropLight> light;
  /// Only for a decoration that is bought: where its button stands.
  std::optional<Vec2> button;
  ORVANE_FIELDS(name, picture, foot, centre, size, shadow, motion, light, button)
};

/// What drifts through a room: dust, snow, bubbles.
struct RoomAir {
  std::string picture;
  uint32_t colour = 0;
  float size = 0;
  float speed = 0;
  float direction = 0;
  float rate = 0;
  ORVANE_FIELDS(picture, colour, size, speed, direction, rate)
};

/// A home room or a decoration room, as content/art/rooms bakes it.
struct RoomScenery {
  std::string backdrop;
  RoomAir air;
  /// Back to front.
  std::vector<RoomProp> props;
  ORVANE_FIELDS(backdrop, air, props)
};

/// Gives `root` the backdrop and the air, fitted to the screen. Returns the node between them, which takes the props.
Node& BuildRoomStage(Node& root, const RoomScenery& scenery);
/// Asks the atlas to read the backdrop of the home screen's room `number`, at the size the stage draws it, with the
/// next frame drawn: for the title, so that the first home screen does not wait for the largest of its pictures.
void ReadHomeRoomBackdropAhead(int number);

/// A motionless prop at its foot, with the parts "shadow", "body" and "body/pose".
Node& BuildProp(NodeRef parent, const RoomProp& prop);
/// Sets a built prop idling, or acting if it is a character.
void AnimateProp(Node& figure, const RoomProp& prop);

/// The loop of a prop's motion, for the path of its "pose".
Clip IdleClip(std::string_view motion, const std::string& pose);
/// A prop's "body" drops into place, and its "shadow" spreads, between two shares of a clip of that length.
Clip LandingClip(const std::string& body, double seconds, float from = 0, float to = 1);
Clip SpreadingClip(const std::string& shadow, double seconds, float from = 0, float to = 1);

}  // namespace orvane
