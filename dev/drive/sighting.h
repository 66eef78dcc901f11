#pragma once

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

/// What the node's label says, without markup; empty when it has none that shows.
std::string ShownText(const Node& node);

/// Scripts count pixels as a picture does, from the top left corner.
Vec2 PictureToCanvas(Vec2 pixels);
Vec2 CanvasToPicture(Vec2 canvas);

/// The visible nodes, one a line and indented by depth, with their texts and rectangles.
std::string DescribeScreen();

}  // namespace orvane
