/*
 * Builds the standings: the lanes with their balloons, the plate that replaces a lane when its
 * racer finishes, and the panel under the level popup. AddRacer gives lanes and plates the same
 * name, avatar and rank picture in the same places. AddRaceLanes takes its measures from the
 * caller, who then fills in the two texts itself.
 */
#include "app/level_popup_features.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/popups/base_ui.h"

namespace orvane {
namespace {

constexpr Vec2 kLaneSize{640, 62};
constexpr float kTrackStartX = -22;

RacerWidgets AddRacer(NodeRef lane, float name_width) {
  constexpr float kNameX = -196;
  // kNameX is the left edge of the name, whatever its width. At 134 wide its middle is at -129 and
  // it ends at -62, short of the track; a plate has room for 170.
  return {
      .nameText =
          kit::Text(lane, "name", kit::kHeading.Sized(26).Left()).At(kNameX + name_width / 2, 2).Size(name_width, 40),
      .avatar = widgets::Avatar(lane, "avatar", 48).At(-228, 2),
      .rankImage = kit::Picture(lane, "rank", "race/rank_1").At(-286, 2).Size(54),
  };
}

/// `index` counts the opponents from 0, and then the player.
Handle<RaceUserItem> AddLane(NodeRef lanes, int index, const RaceLanesLook& look) {
  const bool own = index == kRaceOpponents;
  // The player takes the top lane and the opponents follow below. With five racers and a pitch of
  // 91 the lanes stand at 182, 91, 0, -91 and -182.
  const int slot = own ? 0 : index + 1;
  const BoxStyle plate = own ? kit::Rimmed(kit::Matte(kit::ToneOf(0xffd95e), 24, 5), kWhite, 3)
                             : kit::Matte({kWhite, Rgb(0xe6f4ff), Rgb(0x93bfe6)}, 24, 5);
  const auto lane = kit::Panel(lanes, own ? "ownLane" : fmt::format("lane{}", index), plate)
                        .Size(kLaneSize)
                        .Scale(look.scale)
                        .At(RaceUserItem::kLaneX, (kRacers / 2 - slot) * look.pitch);
  const RacerWidgets racer = AddRacer(lane, 134);
  // Centred on the stretch that the balloon covers, so the two constants must change together.
  kit::Picture(lane, "track", "race/track").At(kTrackStartX + RaceUserItem::BallenMaxDistance / 2 + 6, 2).Size(320, 30);
  kit::Picture(lane, "finish", "race/finish").At(290, 4).Size(50);

  // Periods from 2 to 2.8 seconds keep the balloons from bobbing in step.
  const auto balloon =
      AddFloating(lane, "balloon", fmt::format("race/balloon_{}", slot + 1), look.balloon, 2 + 0.2 * slot)
          .At(kTrackStartX, look.lift);
  // Hung on the picture that AddFloating animates, so that the number bobs with the balloon.
  const auto points = kit::Text(balloon->Child("picture"), "points", kit::Outlined(14 + look.balloon * 0.15f))
                          .At(0, look.balloon * 0.13f);
  return lane.node().Add<RaceUserItem>(racer, balloon, points);
}

}  // namespace

RaceStandings::Widgets AddRaceLanes(NodeRef parent, Vec2 centre, const RaceLanesLook& look) {
  // The lanes stand at kLaneX within this group, so the group is shifted back by as much to bring
  // them onto `centre`. Finishers' plates are spawned into the same group and use the same
  // coordinates.
  const auto lanes = Group(parent, "lanes").At(centre - Vec2(RaceUserItem::kLaneX, 0));
  RaceStandings::Widgets ui{.ownUserItem = AddLane(lanes, kRaceOpponents, look)};
  // Lane i shows opponent i of the record, so the order of this list matters.
  for (int i = 0; i < kRaceOpponents; ++i) ui.userListItems.push_back(AddLane(lanes, i, look));
  return ui;
}

void BuildRaceFinisher(Node& root, bool own) {
  const kit::Tone tone = kit::ToneOf(own ? 0xffc62e : 0xaee89a);
  // Slightly larger than a lane, so that it covers the one it is laid over.
  kit::Panel(root, "plate", kit::Rimmed(kit::Matte(tone, 24, 5), kWhite, 3)).Size(kLaneSize + 4.f);
  const RacerWidgets racer = AddRacer(root, 170);
  kit::Picture(root, "flags", "race/finish").At(10, 3).Size(50);
  kit::Text(root, "finished", kit::Outlined(28), Key("race_finished")).At(136, 3).Size(190, 44);
  const auto background = kit::Picture(root, "boxBg", "race/box_bg_1").At(276, 3).Size(74);
  const auto box = kit::Picture(root, "box", RaceRankBoxPath(0)).At(276, 5).Size(60);
  box.node().Add<Button>();
  root.Add<RaceRankCtrl>(racer, box, background);
}

void BuildRaceGamePanel(Node& root) {
  Built(root).Size(kRacePanelSize)->Add<SwallowTouch>();
  kit::Panel(root, "frame", kit::Matte(kRaceTone, 52, 12)).Fill();
  const auto window = Group(root, "window").Fill();
  // Balloons fly off to the right and plates come in from there; this cuts them off at the panel's
  // edge. The title and the counters are outside the window and aren't cut.
  window->SetClips(true);
  RaceStandings::Widgets ui = AddRaceLanes(window, {0, -34}, {.scale = 1.36f, .pitch = 91, .balloon = 70, .lift = 3});
  kit::Text(root, "title", kit::Outlined(52, kRaceTone.lip), Key("race_title")).At(0, 236).Size(350, 70);
  ui.stageText = kit::Pill(root, "stage").At(-314, 234).Size(240, 56)->label();
  ui.reachScoreText = kit::Counter(root, "goal", "race/finish").At(330, 234).Size(210, 56)->label();
  root.Add<RaceGamePanel>(std::move(ui));
}

}  // namespace orvane
