#pragma once

#include <string>

#include "engine/scene/built.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {

/// How dark the screen goes behind a prize.
inline constexpr float kPrizeDarkness = 0.9f;

/// The ribbon at the top of a screen that presents a prize.
Built<Image> PrizeTitle(NodeRef parent, Wording words);

/// Gives `root` a chest of kind 1 to 6, about 450 units wide, and a Rig with the two named clips.
void BuildChestRig(Node& root, int kind, std::string idle_clip, std::string open_clip);

}  // namespace orvane
