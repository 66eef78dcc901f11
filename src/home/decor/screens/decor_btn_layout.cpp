/*
 * Builds the home button as three faces that fill the same slot: progress, new area and ranking.
 * All start hidden, and DecorBtn shows the one that fits the player's state.
 */
#include "events/champion/champion_btn.h"
#include "foundation/kit/kit.h"
#include "home/decor/screens/decor_btn.h"
#include "home/decor/view/decor_panel.h"

namespace orvane {
namespace {

constexpr Vec2 kDotPlace{212, 78};

Built<Button> BuildFace(Node& slot, std::string_view name) {
  return kit::Panel(slot, name, kit::Raised(kit::kReward, 64, 14)).Fill().Hidden().node().Add<Button>();
}

}  // namespace

void BuildDecorBtn(Node& slot, DecorPanel& view) {
  DecorBtn::Widgets ui;
  ui.decorBtn = BuildFace(slot, "decorBtn");
  ui.titleText = kit::Text(ui.decorBtn, "title", kit::Outlined(58, kit::kReward.lip)).At(0, 42).Size(390, 72);
  ui.loadBar = widgets::LoadBar(ui.decorBtn, "loadBar", {370, 56}).At(0, -32);
  // The count is written on the bar's own label, so DecorBtn's "3/8" appears inside the bar.
  ui.numText = ui.loadBar->text;
  ui.dotObj = kit::Badge(ui.decorBtn, "dot").At(kDotPlace).Hidden().node();

  ui.unlockBtn = BuildFace(slot, "unlockBtn");
  kit::Text(ui.unlockBtn, "Text", kit::Outlined(70, kit::kReward.lip), Key("decor_new_area")).At(0, 6).Size(410, 110);
  kit::Twinkles(ui.unlockBtn, "twinkles", slot.size());

  ui.rankBtn = BuildFace(slot, "rankBtn");
  kit::Picture(ui.rankBtn, "trophy", "icons/trophy").Size(130).At(-140, 6);
  ui.championText = kit::Text(ui.rankBtn, "points", kit::Outlined(72, kit::kReward.lip)).At(66, 30).Size(260, 90);
  const auto week = kit::Pill(ui.rankBtn, "time").At(66, -42).Size(200, 50);
  // ChampionBtn gets the pill's label directly; DecorBtn holds no handle to it.
  week.node().Add<ChampionBtn>(week->label(), false);
  // Comes last because DecorBtn takes the widgets as they are at this point.
  slot.Add<DecorBtn>(ui, view);
}

}  // namespace orvane
