/*
 * Builds the node trees for the home button, the introduction popup, the rules and the banner.
 * Where a screen has behaviour, its component is added last, once the widgets it works on exist.
 * The button and the popup get handles to their widgets through a Widgets struct, while the
 * banner's component looks its children up by name.
 */
#include "engine/animation/rig.h"
#include "events/illustrated_rules.h"
#include "events/super_ball/super_ball_screens.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

constexpr kit::Tone kSuperBallTone = kit::ToneOf(0x3d55e0);
constexpr std::string_view kPlainBall = "special/ball";

// Both clips address the child called "picture", so that name must stay the same in all three
// places. The twinkles cover 1.2 times the ball, for example 408 for a size of 340. The group is
// returned so that the caller can place or hide it.
Built<Node> AddShiningBall(NodeRef parent, std::string_view name, float size) {
  const auto ball = Group(parent, name);
  kit::Picture(ball, "picture", kSuperBallPicture).Size(size);
  kit::Twinkles(ball, "twinkles", Vec2(size * 1.2f));
  ball->Add<Rig>().Define("idle", clips::Breathe("picture") + clips::Sway("picture", 6)).Loop("idle");
  return ball;
}

}  // namespace

void AddSuperBallBtn(Node& row) {
  const auto button = kit::PlainButton(row, "superBallBtn").Size(130);
  kit::Panel(button, "disc", kit::Raised(kSuperBallTone, kit::kRound, 6)).Size(124);
  const auto groove = kit::Picture(button, "groove", "kit/ring").Size(134).Rotate(180);
  groove->SetColor(kit::kInk);
  // As a child of the groove, the ring shares its half turn, which also moves the point where the
  // fill starts.
  const auto ring = kit::Picture(groove, "ring", "kit/ring").Fill();
  ring->SetGradient(kit::kReward.bottom, kit::kReward.top);
  ring->SetFillFrom(FillFrom::kClockwise);
  const auto filling = kit::Picture(button, "obj1", kPlainBall).Size(96);
  // Hidden at first; SuperBallBtn::UpdateUI later shows either this ball or the plain one.
  const auto full = AddShiningBall(button, "obj2", 112).Hidden();
  const auto count = kit::Pill(button, "count").At(0, -58).Size(128, 44);
  button.node().Add<SuperBallBtn>(SuperBallBtn::Widgets{count->label(), ring, filling.node(), full});
}

void BuildSuperBallUI(Node& root) {
  const auto popup = kit::Popup(
      root, {.title = Key("superball_title"), .size = {940, 1340}, .tone = kSuperBallTone, .title_tone = kit::kRose});
  const auto stage = kit::Picture(popup.paper, "stage", "super_ball/stage").At(0, 200);
  kit::Rays(stage, "rays").Size(500);
  AddShiningBall(stage, "ball", 340);
  kit::Text(popup.paper, "Text", kit::kBody, Key("superball_detail")).At(0, -170).Size(760, 180);
  // At 620 wide and centred on 0, the bar ends at -310 and 310, so the balls at -330 and 330 sit
  // over its two ends.
  const auto bar = kit::Bar(popup.paper, "bar", kit::kReward).At(0, -360).Size(620, 76);
  kit::Picture(popup.paper, "from", kPlainBall).At(-330, -360).Size(116);
  kit::Picture(popup.paper, "to", kSuperBallPicture).At(330, -360).Size(150);
  root.Add<SuperBallUI>(SuperBallUI::Widgets{
      .loadBar = bar,
      .closeBtn = popup.close,
      .infoBtn = kit::InfoButton(popup.bg).Anchor(anchor::kTopLeft).At(56, -46),
      .playBtn = kit::TextButton(popup.footer, "playBtn", Key("start_play")),
  });
}

void BuildSuperBallGuide(Node& root) {
  BuildIllustratedRules(root, "superball_title", kSuperBallTone,
                        {{"super_ball/ten_wins", "superball_rule_win"},
                         {kSuperBallPicture, "superball_rule_power"},
                         {"icons/broken_heart", "superball_rule_lose"}});
}

// ActiveSuperBall finds "title", "guang", "ball", "text" and "tap" by these names when it starts,
// so renaming a child here means changing kBannerParts too.
void BuildActiveSuperBall(Node& root) {
  kit::Backdrop(root, 0.9f);
  kit::Rays(root, "guang").At(0, 60).Size(900);
  kit::Text(root, "title", kit::Outlined(104, kit::kRose.lip).Wrapped(), Key("superball_active"))
      .At(0, 640)
      .Size(940, 280);
  AddShiningBall(root, "ball", 560).At(0, 60);
  kit::Text(root, "text", kit::Outlined(56).Wrapped(), Key("superball_rule_power")).At(0, -480).Size(880, 200);
  kit::Text(root, "tap", kit::Outlined(56), Key("win_tap_to_continue")).At(0, -820).Size(900, 80);
  root.Add<ActiveSuperBall>();
}

}  // namespace orvane
