/*
 * Builds the start popup, the smaller start panel and the home button. The first two share a
 * vista, a start button with a gift, and the countdown from AddRaceTime. The components they add
 * expect certain neighbours on their nodes, noted where they are added.
 */
#include "app/level_popup_features.h"
#include "events/sky_race/race_entry.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/race_map.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

/// Balloons over the hills, 790 x 480.
Built<Image> AddVista(NodeRef parent) {
  // The balloons are children of the picture, so a caller can move or scale the whole scene
  // through the node returned.
  const auto vista = kit::Picture(parent, "vista", "race/vista").Size(790, 480);
  AddFloating(vista, "balloon2", "race/balloon_2", 220, 2.9).At(-240, 50);
  AddFloating(vista, "balloon3", "race/balloon_3", 190, 2.2).At(250, 90);
  AddFloating(vista, "balloon1", "race/balloon_1", 340, 2.5).At(10, 30);
  return vista;
}

/// A start button that tells of the free lives.
Built<Button> AddStartButton(NodeRef parent, Vec2 size) {
  const auto button = kit::TextButton(parent, "raceStartBtn", Key("race1_start")).Size(size);
  // On the top right corner, clear of the words of a short button.
  const float gift_size = std::min(130.f, size.y * 0.8f);
  // A button 170 high would give 136 and is held to 130. One of 420 x 140 gets a gift of 112 with
  // its middle at (198.8, 53.2), a little inside the corner.
  const auto gift = widgets::Reward(button, "gift", gift_size, kRaceStartGift)
                        .At(size.x / 2 - gift_size * 0.1f, size.y / 2 - gift_size * 0.15f)
                        .Rotate(-8);
  // Keeps the gift out of the button's own layout, so that it stays on the corner.
  gift.node().SetLaidOut(false);
  return button;
}

void AddGrandPrize(NodeRef paper) {
  const auto well = kit::Well(paper, "grandPrize").At(0, -385).Size(790, 210);
  kit::Text(well, "title", kit::kHeading, Key("race_grand_prize")).At(110, 44).Size(520, 70);
  kit::Text(well, "hint", kit::kSmall, Key("race_grand_prize_hint")).At(110, -36).Size(520, 90);
  widgets::PrizeLight(well, "light", 280).At(-270, 0);
  // Boxes count from 0, so this is the last stage's. ShowRacePrize previews the same box, which
  // keeps the picture and the preview in step.
  const int chest = RaceBoxReward(kRaceStages - 1).boxKind;
  kit::PictureButton(well, "prizeBtn", SmallChestPath(chest)).At(-270, 4).Size(190).node().Add<ShowRacePrize>();
}

}  // namespace

void BuildSkyRaceStart(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("race_title"),
                                       .size = {940, 1410},
                                       .tone = kRaceTone,
                                       .title_tone = kRaceTitleTone,
                                       .header = "race/header"});
  const auto vista = AddVista(popup.paper).At(0, 250);
  AddRaceTime(vista).At(245, -186);
  kit::Text(popup.paper, "rules", kit::kBody, Key("race_rules")).At(0, -185).Size(770, 150);
  AddGrandPrize(popup.paper);

  root.Add<SkyRaceStart>(SkyRaceStart::Widgets{
      .closeBtn = popup.close,
      .startBtn = AddStartButton(popup.footer, {540, 170}),
      .stageText = kit::Text(popup.paper, "stage", kit::kHeading.Sized(68)).At(0, -56).Size(700, 90),
  });
  // SkyRaceStart::CallBack looks this up on the same node before it destroys the popup.
  root.Add<UIInterface>();
}

void BuildRaceBeginPanel(Node& root) {
  // As wide as the standings panel, with a height of its own.
  Built(root).Size(kRacePanelSize.x, 420)->Add<SwallowTouch>();
  kit::Panel(root, "frame", kit::Matte(kRaceTone, 52, 12)).Fill();
  // The 790 x 480 scene comes to about 442 x 269 here, which fills the left half under the title.
  AddVista(root).At(-220, -36).Scale(0.56f);
  kit::Text(root, "title", kit::Outlined(64, kRaceTone.lip), Key("race_title")).At(-220, 152).Size(440, 84);
  AddRaceTime(root).At(240, 146);
  // C++ may build these two arguments in either order. They don't overlap, so it makes no
  // difference which is drawn on top.
  root.Add<RaceBeginPanel>(AddStartButton(root, {420, 140}).At(226, -100),
                           kit::Text(root, "stage", kit::Outlined(54, kRaceTone.lip)).At(226, 56).Size(400, 70));
}

// The button's caption serves as the countdown's label. SideButton runs first, as the argument, so
// the button is there when RaceBtn asks for it.
void BuildRaceBtn(Node& root) { root.Add<RaceBtn>(kit::SideButton(root, "race/icon", kRaceTone).caption->label()); }

}  // namespace orvane
