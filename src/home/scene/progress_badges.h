#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene.h"

namespace orvane {

/// A badge that shows, after a won level, what a feature has gained. Places count from the feature's button.
struct BadgeFlight {
  std::string_view layout;
  /// For the layout's "Text"; empty leaves it alone.
  std::string text;
  Vec2 from{0, 0};
  Vec2 to{0, 0};
  double delay = 0;
  float scale = 1;
  /// Off slides straight in.
  bool jumps = true;
  std::string_view arrival_sound;
};

/// Pops a badge in beside the button of that name in `column`, and lets it jump into the button. Gives the badge; none
/// when the button is not there.
Handle<Node> FlyProgressBadge(Node& column, std::string_view button, const BadgeFlight& flight);

/// One badge after another for the merge or ice-cream items of the level just won.
void FlyWonItems(Node& column, std::string_view button, std::string_view layout);

/// The usual layout of a badge: a picture with a "Text" beneath.
Builder ProgressBadgeLayout(std::string picture);

}  // namespace orvane
