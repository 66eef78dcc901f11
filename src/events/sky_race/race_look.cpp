/*
 * Holds the small pieces that the race's screens share: the stage text, the box pictures, the
 * countdown caption and the floating pictures.
 */
#include "events/sky_race/race_look.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "events/sky_race/race_entry.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/language/language_manager.h"

namespace orvane {

std::string RaceStageText() { return fmt::format("{} {}/{}", Tr("energy_race_stage"), SkyRace().stage, kRaceStages); }

// There are five places but four pictures: places 3 and 4 both give "race/box_4".
std::string RaceRankBoxPath(int rank) {
  constexpr int kBoxKinds = 4;
  return fmt::format("race/box_{}", std::min(rank + 1, kBoxKinds));
}

Built<kit::Caption> AddRaceTime(NodeRef parent) {
  const auto time = kit::TimeLeft(parent, "time");
  time.node().Add<RaceTime>(time->label());
  return time;
}

Built<Node> AddFloating(NodeRef parent, std::string_view name, std::string_view picture, float size, double period) {
  // The clips move the child named "picture", which leaves the holder free to be placed, turned or
  // moved by others.
  const auto holder = Group(parent, name);
  kit::Picture(holder, "picture", picture).Size(size);
  holder->Add<Rig>()
      .Define("float", clips::Float("picture", size * 0.04f, period) + clips::Sway("picture", 2))
      .Loop("float");
  return holder;
}

}  // namespace orvane
