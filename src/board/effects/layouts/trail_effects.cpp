// What streaks across the board.

#include "board/effects/color_ray.h"
#include "board/effects/layouts/effect_parts.h"
#include "board/effects/motion_trail.h"
#include "board/reactions/algorithm_special.h"
#include "engine/catalog/catalog.h"
#include "engine/tween/tween.h"

namespace orvane::effects {
namespace {

/// From any cell this is past the edge of the tallest screen.
constexpr float kStreakLength = 1300;

constexpr TrailStyle kExhaust{.head = kGold,
                              .tail = Rgb(0xff4a2b),
                              .width = 74,
                              .life = 0.26f,
                              .mote = "effect/puff",
                              .mote_color = Rgb(0xfff6ee, 0.75f),
                              .mote_size = 46};
// Fields that are left out keep the defaults of TrailStyle: here a life of 0.3 and a mote life of
// 0.45 seconds. Those given must stay in the order of their declaration.
constexpr TrailStyle kJamStreak{.head = Rgb(0xd05ad8),
                                .tail = Rgb(0x8a2fb0),
                                .width = 84,
                                .mote = "effect/drop",
                                .mote_color = Rgb(0xd05ad8),
                                .mote_size = 34};

struct NamedTrail {
  std::string_view path;
  TrailStyle style;
};
constexpr NamedTrail kTrails[] = {
    {"vorn_effect/CarrotTrail", {.head = kGold, .tail = kFlame, .width = 38}},
    {"vorn_effect/FlowerTrail", {.head = TintOf(PieceColor::kPink), .tail = kWhite, .width = 38}},
    {"vorn_effect/FlowerTrail2", {.head = kSky, .tail = TintOf(PieceColor::kPink), .width = 56, .mote_size = 38}},
    {"vorn_effect/Trail_3", {.head = kGold, .tail = kFlame, .width = 80, .mote_size = 48}},
    {"game/effects/iron", {.head = kPaleGold, .tail = Rgb(0xff5f7a), .width = 84, .life = 0.25f, .mote_size = 40}},
};

/// A child that keeps pace with a line's strikes: to the right for a `heading` of 1, to the left for -1.
Node& AddStreak(Node& root, float heading, const TrailStyle& style) {
  Node& streak = root.AddChild("streak");
  streak.Add<MotionTrail>(style);
  // The length is turned into cells and the cells into seconds, so each cell takes
  // kRocketCellTime. That holds all along the way only with linear easing; any other curve would
  // bring the streak out of step with the strikes.
  MoveXTo(streak, heading * kStreakLength, kStreakLength / kCellSize * kRocketCellTime).With(Ease::kLinear);
  return streak;
}

void BuildFlyingRocket(Node& root) {
  root.Add<Flashes>(std::vector<Flash>{{kGlow, kGold, 100, 220, 0.25f}, {kWave, kPaleGold, 40, 190, 0.3f}});
  Node& streak = AddStreak(root, 1, kExhaust);
  // The body is a child of the streak and travels with it, 34 units ahead of the point from which
  // the trail is drawn.
  AddRocketBody(streak, 118).SetX(34);
}

void BuildJamLine(Node& root) {
  // Both leave from the root's own place at the same pace, one each way.
  for (const float heading : {1.f, -1.f}) AddStreak(root, heading, kJamStreak);
}

}  // namespace

void RegisterTrails() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("game/effects/RockeEff", BuildFlyingRocket);
  catalog.AddLayout("vorn_effect/RocketLine_14", BuildJamLine);
  for (const NamedTrail& trail : kTrails) {
    // The reference stays valid after the loop, because it is bound to an element of kTrails,
    // which lives as long as the program.
    catalog.AddLayout(trail.path, [&trail](Node& root) { root.Add<MotionTrail>(trail.style); });
  }
  for (PieceColor color : kPieceColors) {
    // The colour is captured by value, since the loop's variable is gone after each round.
    catalog.AddLayout(ColorRay::PathOf(color), [color](Node& root) { root.Add<ColorRay>(TintOf(color)); });
  }
}

}  // namespace orvane::effects
