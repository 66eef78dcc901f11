/*
 * Builds the race screen's nodes and hands their handles to the components that drive them. The
 * helpers add the podium, the wheel and the dock, and fill the `Widgets` of `SkyRaceUI` as they
 * go; the struct is moved into the component at the end, so it must be complete by then. The
 * wheel's labels come from the same stops and multipliers that the screen and the scoring use.
 */
#include <glm/trigonometric.hpp>

#include "engine/animation/rig.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/sky_race_manager.h"
#include "events/sky_race/sky_race_ui.h"
#include "foundation/popups/ui_manager.h"

namespace orvane {
namespace {

void AddPodium(NodeRef body) {
  struct Step {
    Vec2 place;
    float size;
  };
  // In order of rank: first in the middle and largest, second on the left, third on the right.
  // `SkyShowBox` takes a button's index as the place, so the order decides which prizes a box
  // previews.
  constexpr Step kSteps[] = {{{0, 30}, 220}, {{-300, -10}, 180}, {{300, -25}, 160}};

  const auto podium = Group(body, "prizes").At(0, 655);
  kit::Rays(podium, "rays").At(0, 30).Size(460);
  std::vector<Handle<Button>> boxes;
  for (int rank = 0; const Step& step : kSteps) {
    const auto spot = Group(podium, fmt::format("place{}", rank + 1)).At(step.place);
    kit::Picture(spot, "cloud", "race/cloud").At(0, -step.size * 0.42f).Size(step.size * 1.5f);
    boxes.push_back(kit::PictureButton(spot, "box", RaceRankBoxPath(rank)).Size(step.size));
    // The rank rises here: the box above uses it from 0, the medal from 1. The animation below
    // sees the raised value, so its argument is 2.3, 2.6 and 2.9, which differs from box to box.
    kit::Picture(spot, "medal", fmt::format("race/rank_{}", ++rank)).At(0, -step.size * 0.58f).Size(78);
    spot->Add<Rig>().Define("breathe", clips::Breathe("box", 2 + 0.3 * rank)).Loop("breathe");
  }
  kit::Twinkles(podium, "twinkles", {860, 260});
  podium->Add<SkyShowBox>(std::move(boxes));
}

void AddWheel(NodeRef dock, SkyRaceUI::Widgets& ui) {
  constexpr float kDiameter = 440;
  constexpr float kLabelRadius = 160;
  const auto wheel = Group(dock, "wheel").At(0, -50);
  // The pictures hold their right half, which a radial fill covers first.
  kit::Picture(wheel, "dial", "race/wheel").Size(kDiameter).Rotate(90);
  ui.zhuanpanImage = kit::Picture(wheel, "lit", "race/wheel_lit").Size(kDiameter).Rotate(90);
  ui.zhuanpanImage->SetFillFrom(FillFrom::kClockwise);
  for (int grade = 0; grade <= kTopRaceGrade; ++grade) {
    // The labels are turned 5% further than the pointer. Grade 0 stands at 63.3 * 1.05, about 66.5
    // degrees, which puts it near (-147, 64); the sine is negated because the degrees run
    // counter-clockwise. The loop needs a wheel stop for each multiplier.
    const float angle = glm::radians(kRaceWheelStops[grade].degrees * 1.05f);
    kit::Text(wheel, fmt::format("grade{}", grade), kit::Outlined(42), fmt::format("x{}", kRaceMultipliers[grade]))
        .At(Vec2(-std::sin(angle), std::cos(angle)) * kLabelRadius);
  }
  ui.zhizhenObj = kit::Picture(wheel, "pointer", "race/pointer").node();
  kit::Text(dock, "hint", kit::Outlined(38, kRaceTone.lip), Key("race_streak_hint")).At(0, -122).Size(1000, 54);
}

void AddDock(NodeRef body, SkyRaceUI::Widgets& ui) {
  const auto dock = Group(body, "dock").Anchor(anchor::kBottom).At(0, 175);
  kit::Panel(dock, "band", kit::Rimmed(kit::Matte(kRaceTone, 0, 0), kWhite, 8)).At(0, -60).Size(1700, 300);
  AddWheel(dock, ui);
  ui.m_shopBtn = kit::TextButton(dock, "shopBtn", Key("race_pass_button"), kit::kReward).At(-382, -6).Size(280, 130);
  ui.m_mapBtn = kit::TextButton(dock, "mapBtn", Key("race_map")).At(382, -6).Size(280, 130);
  AddFloating(dock, "ticket", "race/ticket", 120, 2.2).At(-382, 96);
  AddFloating(dock, "car", "race/car", 130, 1.6).At(382, 104);
}

}  // namespace

void BuildSkyRace(Node& root) {
  const auto page = kit::Page(root, {.title = Key("race_title"), .tone = kRaceTone, .background = "race/sky"});
  AddFloating(page.body, "cloud1", "race/cloud", 300, 5).At(-430, 110).Alpha(0.7f);
  AddFloating(page.body, "cloud2", "race/cloud", 380, 6).At(400, -250).Alpha(0.7f);
  AddPodium(page.body);

  // The lanes bring part of the handles; the stage and goal labels below complete them before
  // `RaceStandings` is added.
  RaceStandings::Widgets standings =
      AddRaceLanes(page.body, {0, -170}, {.scale = 1.58f, .pitch = 176, .balloon = 102, .lift = 28});
  standings.stageText = kit::Pill(page.body, "stage").Anchor(anchor::kTop).At(-350, -62).Size(310, 72)->label();
  AddRaceTime(page.body).Anchor(anchor::kTop).At(350, -62);
  const auto goal = kit::Panel(page.body, "goal", kit::Raised(kRaceTitleTone, kit::kRound, 8)).At(0, 420).Size(760, 96);
  kit::Text(goal, "Text", kit::Outlined(44, kRaceTitleTone.lip), Key("race_goal")).At(-115, 4).Size(460, 64);
  standings.reachScoreText = kit::Counter(goal, "count", "race/flag").At(250, 4).Size(210, 64)->label();

  SkyRaceUI::Widgets ui{.m_closeBtn = page.close};
  // Wider and taller than the goal panel and almost at its centre, so the result takes its place
  // once shown.
  const auto result = kit::Panel(page.body, "result", kit::Rimmed(kit::Raised(kit::kTitle, kit::kRound, 8), kWhite))
                          .At(0, 416)
                          .Size(1020, 112)
                          .Hidden();
  // Must stay a direct child of the panel, since `OnSkyRaceOwnRank` reveals the message by showing
  // the label's parent.
  ui.detailText = kit::Text(result, "detailText", kit::Outlined(44)).At(0, 4).Size(940, 70);
  AddDock(page.body, ui);

  root.Add<SkyRaceUI>(std::move(ui)).enableUiAni = false;
  root.Add<RaceStandings>(std::move(standings));
  // `OpenAfterStart` asks for this component and would add one if it were absent.
  root.Add<UIInterface>();
}

}  // namespace orvane
