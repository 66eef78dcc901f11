/*
 * Builds the road map and the car's smoke. StopPlace fixes where the start and the boxes lie, and
 * the landscape, the stops and the car all take their places from it. They are added in that
 * order, so that later ones are drawn over earlier ones. RaceMap counts on these places when it
 * moves the car.
 */
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/race_map.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

constexpr float kLegHeight = 620;
constexpr float kRoomBelowStart = 520;
constexpr float kRoomAboveEnd = 760;
// With ten stages this is 520 + 6200 + 760 = 7480. The start is 520 above the bottom and the last
// box 760 below the top.
constexpr float kRoadLength = kRoomBelowStart + kRaceStages * kLegHeight + kRoomAboveEnd;
constexpr int kHouseKinds = 4;

/// Of the start (-1) and the boxes, from the middle of the scrolling content.
Vec2 StopPlace(int stop) {
  // In C++ -1 % 2 is -1, not 1, so the test against 0 puts the start on the left with the odd
  // boxes. The start comes out at (-125, -3220), box 0 at (125, -2600).
  const float side = stop % 2 == 0 ? 1 : -1;
  return {side * RaceMap::kZigzag / 2, kRoomBelowStart + (stop + 1) * kLegHeight - kRoadLength / 2};
}

void AddLandscape(Node& land) {
  // Leg n leads up to stop n. One leg lies below the start and one above the last box, so that the
  // land goes on past both ends.
  for (int leg = -1; leg <= kRaceStages; ++leg) {
    const float side = leg % 2 == 0 ? 1 : -1;
    const Vec2 middle{0, StopPlace(leg).y - kLegHeight / 2};
    kit::Picture(land, "meadow", "race/meadow").At(middle).Size(1240, kLegHeight);
    kit::Picture(land, "grove", leg % 3 == 0 ? "race/pond" : "race/grove").At(middle + Vec2(-side * 350, 200));
    kit::Picture(land, "bushes", "race/bushes").At(middle + Vec2(side * 400, -40));
    // No road leads on from the last box.
    if (leg == kRaceStages) continue;
    const auto road = kit::Picture(land, "road", "race/road").At(middle).Size(700, 840);
    // The picture bends towards the right, so legs that end on the left are mirrored.
    if (side < 0) road.Mirror();
  }
}

void AddStops(Node& land, RaceMap::Widgets& ui) {
  for (int stop = -1; stop < kRaceStages; ++stop) {
    const Vec2 place = StopPlace(stop);
    kit::Picture(land, "plaza", "race/plaza").At(place + Vec2(0, -40));
    // The start gets a plaza but no house or box. This keeps index i of both lists equal to stage
    // i, as RaceMap expects.
    if (stop < 0) continue;
    const bool last = stop == kRaceStages - 1;
    const std::string house = last ? "race/castle" : fmt::format("race/house_{}", stop % kHouseKinds + 1);
    // Multiplying x keeps the house on the box's own side, further out: 125 becomes 400, and the
    // number's 262.5 lies between them.
    ui.fangziList.push_back(kit::Picture(land, "house", house).At(place.x * 3.2f, place.y + 90).node());
    kit::Badge(land, "number", std::to_string(stop + 1), kRaceTitleTone)
        .At(place.x * 2.1f, place.y - (last ? 180 : 110))
        .Size(84);
    if (last) kit::Rays(land, "rays").At(place).Size(560);
    const auto box = kit::PlainButton(land, fmt::format("box{}", stop + 1)).At(place).Size(last ? 270 : 210);
    kit::Picture(box, "chest", SmallChestPath(RaceBoxReward(stop).boxKind)).Fill();
    box.node().Add<Rig>().Define("breathe", clips::Breathe("chest")).Loop("breathe");
    ui.boxList.push_back(box);
  }
}

Handle<Node> AddCar(Node& land) {
  // RaceMap::InitUi adds kZigzag to this x to reach the right side, so the car has to begin at the
  // start's place.
  const auto car = Group(land, "car").At(StopPlace(-1));
  kit::Picture(car, "body", "race/car").At(-30, -20).Size(240);
  const ClipTrack bumps{
      "body", Channel::kY, {{0, 0}, {0.15f, 22}, {0.3f, 0}, {0.5f, 10}, {0.7f, 0}, {0.85f, 8}, {1, 0}}};
  const ClipTrack lean{"body", Channel::kRotation, {{0, 0}, {0.2f, 24}, {0.7f, 30}, {1, 0}}};
  // The clips move the body within the group, while the drive moves the group. "left" lasts 1.4
  // seconds, as long as the drive.
  car->Add<Rig>().Define("idle", clips::Float("body", 3, 0.4)).Define("left", {1.4, {bumps, lean}}).Loop("idle");
  return car;
}

}  // namespace

void BuildRaceMap(Node& root) {
  const auto page = kit::Page(root, {.title = Key("race_map_title"), .tone = kRaceTone, .background = "race/grass"});
  RaceMap::Widgets ui{.closeBtn = page.close};
  ui.scrollRect = Group(page.body, "scroll").Fill({-280, 0, -280, 0})->Add<ScrollView>();
  Node& land = ui.scrollRect->content();
  // StopPlace measures from the middle of the content, so the height must be exactly kRoadLength.
  land.SetSize({land.size().x, kRoadLength});
  AddLandscape(land);
  AddStops(land, ui);
  ui.car = AddCar(land);

  // MoveNextStage pops up the button's direct parent, so this hidden group must stay between the
  // button and the page.
  const auto claim = Group(page.body, "claim").Anchor(anchor::kBottom).At(0, 170).Hidden();
  ui.claimBtn = kit::TextButton(claim, "claimBtn", Key("my_team_interface"), kit::kReward);
  root.Add<RaceMap>(std::move(ui)).enableUiAni = false;
}

void BuildCarSmoke(Node& root) {
  // Relative to the car that it is spawned in, behind its lower back; when the car is mirrored,
  // the smoke changes sides with it.
  root.SetPosition({-130, -90});
  root.Add<Particles>(ParticleStyle{.pictures = {"race/cloud"},
                                    .burst = 3,
                                    .rate = 16,
                                    .speed = {140, 260},
                                    .direction = {190, 240},
                                    .size = {50, 80},
                                    .spin = {-60, 60},
                                    .end_scale = 1.6f,
                                    .fade_from = 0.3f});
}

}  // namespace orvane
