#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orvane {

/// An active node, as it stands on the screen at one moment.
struct Sighting {
  Handle<Node> node;
  /// In canvas units: the node's rectangle, and the part of the screen that clipping leaves to it.
  Rect rect;
  Rect clip;
  /// It, or something below it, is on the screen with some size and opacity.
  bool visible = false;
  int depth = 0;
  int sort_order = 0;
};

/// Brings the looks up to date and lists the active nodes in the tree's order.
std::vector<Sighting> SurveyScreen();

/// While one lives, LookAtScreen() surveys the screen once and gives that list again until the game takes a step: for
/// the conditions of one `if`, which all look at the same moment.
class StillScreen {
 public:
  StillScreen();
  ~StillScreen();
  StillScreen(const StillScreen&) = delete;
  StillScreen& operator=(const StillScreen&) = delete;
};

/// What SurveyScreen() lists, surveyed once for each step while a StillScreen lives.
std::shared_ptr<const std::vector<Sighting>> LookAtScreen();

/// What the node's label says, without markup; empty when it has none that shows.
std::string ShownText(const Node& node);

/// Scripts count pixels as a picture does, from the top left corner.
Vec2 PictureToCanvas(Vec2 pixels);
Vec2 CanvasToPicture(Vec2 canvas);

/// The visible nodes, one a line and indented by depth, with their texts and rectangles.
std::string DescribeScreen();

}  // namespace orvane
