/*
 * Builds the booster bar's nodes and hands them to GameToolCtrl as handles. BuildBoosterBar makes
 * the selection panel under the screen and the four slots under the bar, then adds the controller
 * to the bar with both. Locks, counts and free marks are left as built here until the controller
 * starts and draws each slot.
 */
#include "foundation/kit/kit.h"
#include "foundation/util/screen_fit.h"
#include "level/boosters/game_tool_ctrl.h"
#include "level/boosters/tool_panel.h"

namespace orvane {
namespace {

// The holder keeps the slot's place on the bar while the button may move to the panel. HidePanel
// puts the button back at the holder's origin, so the offset belongs on the holder and not on the
// button.
GameToolCtrl::Slot BuildSlot(Node& bar, int index) {
  const auto holder = Group(bar, fmt::format("slot{}", index + 1)).At(BarButtonPlace(index));
  const auto button =
      kit::RoundButton(holder, fmt::format("toolBtn{}", index + 1), RewardIconPath(kBarBoosters[index].reward));
  button.Size(116, 120);

  const auto badge = kit::Panel(button, "numbg", kit::Rimmed(kit::Matte(kit::kAlert, kit::kRound, 0), kWhite, 3.5f));
  badge.At(40, -38).Size(48);
  const auto count = kit::Text(badge, "Text", {.size = 28}).Size(38, 40);
  const auto free_mark = kit::Panel(button, "freebg", kit::Rimmed(kit::Matte(kit::kGo, kit::kRound, 0), kWhite, 3.5f));
  free_mark.At(0, -52).Size(106, 40);
  kit::Text(free_mark, "Text", kit::Outlined(25, kit::kGo.lip), Key("level_free")).Size(88, 34);

  // These initialisers run in the order written, so the plus joins the badge after its number, and
  // the lock joins the button after the badge and the free mark.
  return {
      .holder = holder,
      .button = button,
      .icon = button.node().Child("icon"),
      .numbg = badge.node().Add<kit::Caption>(count),
      .plus = kit::Picture(badge, "plus", "icons/plus").Size(26).node(),
      .freebg = free_mark.node(),
      .suo = kit::Picture(button, "suo", "icons/lock").At(0, 5).Size(66).node(),
  };
}

ToolPanel& BuildToolPanel(Node& screen) {
  Node& root = screen.AddChild("toolPanel");
  kit::Backdrop(root, 0.8f);
  // The whole panel is one button, so squashing is off to keep a press from shrinking everything
  // on it.
  root.Add<Button>().SetSquashes(false);
  // Stays hidden until ShowPanel.
  root.Hide();
  const auto light = kit::Rays(root, "light").Size(280);

  const auto top = Group(root, "top").Anchor(anchor::kTop).Scale(ScreenFitScale());
  const auto card = kit::Panel(top, "card", kit::Raised(kit::kFrame, 40, 9)).At(0, -134).Size(690, 196);
  const auto paper = kit::Panel(card, "paper", kit::Matte(kit::kPaper, 30, 0)).At(0, 4).Size(662, 160);
  kit::Rays(paper, "rays").At(-244, 0).Size(190);

  const auto shuffle = Group(root, "shuffle").Scale(ScreenFitScale());
  kit::Rays(shuffle, "rays").At(0, 170).Size(520);
  kit::Picture(shuffle, "dice", RewardIconPath(RewardType::Dice)).At(0, 180).Size(200);

  // The hammer's icon is just a starting picture; ShowPanel passes the chosen index to SetTitle
  // each time the panel opens.
  return root.Add<ToolPanel>(ToolPanel::Widgets{
      .m_toolLight = light,
      .m_icon = kit::Picture(paper, "icon", RewardIconPath(RewardType::Hammer)).At(-244, 0).Size(128),
      .m_title = kit::Text(paper, "title", kit::kHeading.Sized(42).Left()).At(76, 42).Size(470, 56),
      .m_detailText = kit::Text(paper, "detail", kit::kSmall.Sized(28).Left()).At(76, -26).Size(470, 80),
      .shuffleBtn = kit::TextButton(shuffle, "shuffleBtn", Key("level_shuffle")).Scale(0.7f),
  });
}

}  // namespace

// Five places centred on the bar, 136 apart: the boosters stand at -272, -136, 0 and 136, and
// index 4, the gear, at 272.
Vec2 BarButtonPlace(int index) { return {(index - 2) * 136, 112}; }

GameToolCtrl& BuildBoosterBar(Node& bar, Node& screen) {
  GameToolCtrl::Widgets widgets{.m_toolPanel = BuildToolPanel(screen)};
  // Each slot has to be filled before the widgets are moved into the controller, which goes
  // through all of them when it starts.
  for (int index = 0; index < kBarBoosterCount; ++index) widgets.m_toolBtns[index] = BuildSlot(bar, index);
  return bar.Add<GameToolCtrl>(std::move(widgets));
}

}  // namespace orvane
