#pragma once

#include <string>

#include "events/sky_race/race_standings.h"
#include "foundation/kit/kit.h"

// What the sky race's screens share in their looks.

namespace orvane {

inline constexpr kit::Tone kRaceTone = kit::kSky;
inline constexpr kit::Tone kRaceTitleTone = kit::ToneOf(0xf2683c);

/// "Stage 3/10" in the player's language. It counts the stages that are finished.
std::string RaceStageText();
/// The box of place 0 to 4.
std::string RaceRankBoxPath(int rank);

struct RaceLanesLook {
  float scale = 1;
  /// From one lane to the next.
  float pitch = 0;
  /// The balloons' height, and how far their middle is above the track, before the scale.
  float balloon = 0;
  float lift = 0;
};

/// Adds the five lanes around `centre`, and gives the standings' widgets without the two texts.
RaceStandings::Widgets AddRaceLanes(NodeRef parent, Vec2 centre, const RaceLanesLook& look);
/// The time left in the race's week, 260 x 72.
Built<kit::Caption> AddRaceTime(NodeRef parent);
/// A picture that bobs for ever; move the node that is returned.
Built<Node> AddFloating(NodeRef parent, std::string_view name, std::string_view picture, float size, double period);

}  // namespace orvane
