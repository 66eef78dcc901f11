/*
 * Builds the node trees that TaskLayer and TaskBtnCtrl drive. Those classes find parts of a cell
 * by child name and the three cells by index, so the names and the order of creation here are part
 * of the contract. Icons start with the picture of type 1, and TaskIconImage or SetOpen replaces
 * it with the running task's. The controllers are added last, once the widgets they hold exist.
 */
#include "engine/animation/rig.h"
#include "events/daily_tasks/task_btn_ctrl.h"
#include "events/daily_tasks/task_layer.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

constexpr kit::Tone kTaskTones[kTaskTypeCount] = {
    kit::ToneOf(0x2fae66), kit::ToneOf(0xf08a24), kit::kSky, kit::ToneOf(0x5f6fe0), kit::ToneOf(0xe8564f), kit::kRose,
};
constexpr float kCellHeight = 470;
// Cells 252 wide at this pitch stand 16 apart, centred on -268, 0 and 268.
constexpr float kCellPitch = 268;

Built<Image> AddTaskIcon(NodeRef parent, std::string_view name, float size) {
  const auto icon = kit::Picture(parent, name, TaskIconPath(1)).Size(size);
  icon.node().Add<TaskIconImage>();
  return icon;
}

Built<Node> AddCell(NodeRef parent, std::string_view name, float width) {
  constexpr float kBarY = -160;
  // A cell 252 wide gets a bar of 212; the single one of 780 would get 740 and is held to 560.
  const float bar_width = std::min(width - 40, 560.f);
  const auto cell = kit::Panel(parent, name, kit::Matte({kit::kWellColor, kit::kWellColor, kit::kPaper.lip}, 40, 10));
  cell.Size(width, kCellHeight);
  kit::Picture(cell, "glow", "kit/glow").At(0, 90).Size(270);
  AddTaskIcon(cell, "pink_66", 70).At(0, -86);
  // The trough is 12 larger than the bar both ways, which leaves a rim of 6 around it.
  kit::Panel(cell, "jinduban", kit::Flat(kit::kPaper.top, kit::kRound)).At(0, kBarY).Size(bar_width + 12, 68);
  kit::Bar(cell, "jindubar").At(0, kBarY).Size(bar_width, 56);
  kit::Text(cell, "green_32", kit::Outlined(36)).At(0, kBarY + 2).Size(bar_width - 24, 50);
  // Stays hidden until ShowProgress finds the goal reached, hides the bar, its text and the icon,
  // and shows this button over their place.
  kit::TextButton(cell, "claim", Key("reward_claim")).At(0, -146).Size(std::min(bar_width + 6, 400.f), 110).Hidden();
  return cell.node();
}

/// The day's picture, floating over a clipboard that stands behind the title.
void AddHeader(Node& bg) {
  const auto emblem = Group(bg.Child("header"), "emblem").Anchor(anchor::kCentre).At(0, 14);
  AddTaskIcon(emblem, "icon", 170);
  // Both clips address the picture by the name "icon", so renaming it means changing them too.
  emblem->Add<Rig>().Define("idle", clips::Float("icon", 8) + clips::Sway("icon", 6)).Loop("idle");
  kit::Twinkles(bg.Child("header"), "twinkles", {640, 260}).Anchor(anchor::kCentre);
}

}  // namespace

void BuildTaskLayer(Node& root, int type) {
  const auto popup = kit::Popup(root, {.title = Key("task_title"),
                                       .size = {940, 1090},
                                       .footer = 170,
                                       .tone = At(kTaskTones, type - 1),
                                       .header = "UI/task/header"});
  AddHeader(*popup.bg);
  kit::Text(popup.paper, "goal", kit::kHeading.Wrapped(), Key(fmt::format("task_goal_{}", type)))
      .At(0, 318)
      .Size(780, 100);
  kit::Text(popup.paper, "hint", kit::kSmall, Key("task_hint")).At(0, 206).Size(760, 100);

  const auto three = Group(popup.paper, "panel1").At(0, -126);
  for (int i = 0; i < kMostTaskMilestones; ++i)
    AddCell(three, fmt::format("cell{}", i), 252).At((i - 1) * kCellPitch, 0);
  const auto single = AddCell(popup.paper, "panel2", 780).At(0, -126);

  const auto time = kit::TimeLeft(popup.footer, "time").Size(320, 80);
  // Without a button the controller merely counts down: it registers no click and no event
  // listener.
  time.node().Add<TaskBtnCtrl>(TaskBtnCtrl::Widgets{.m_timeText = time->label()});
  root.Add<TaskLayer>(TaskLayer::Widgets{
      .m_closeBtn = popup.close,
      .panel1 = three,
      .panel2 = single,
      .single_rewards = widgets::Rewards(single, "rewards", {680, 230}).At(0, 96),
  });
  // OnClaimEvent looks this component up on the layer's own node when it closes the finished task.
  root.Add<UIInterface>();
}

void BuildTaskTick(Node& root) { kit::Picture(root, "tick", "icons/check").Size(170); }

void BuildTaskButton(Node& root) {
  const auto parts = kit::SideButton(root, TaskIconPath(1), kit::kSky);
  root.Add<TaskBtnCtrl>(TaskBtnCtrl::Widgets{parts.caption->label(), parts.button, parts.icon, parts.dot});
}

}  // namespace orvane
