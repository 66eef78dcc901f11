/*
 * Lays out the three popups around a lost level: revive, quit and lose. The first two put a
 * question and a hidden warning on the same paper through AddGiveUpPanels, and pass both panels on
 * to their component. The lose popup reuses the panel of the level start with other options. Node
 * names matter here, since the rigs find their targets by path.
 */
#include "app/boosters/video_button.h"
#include "app/level_end/fuhuo_layer.h"
#include "app/level_end/lose_layer.h"
#include "app/level_end/quit_layer.h"
#include "app/level_start/start_layer_layout.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/counters.h"

namespace orvane {
namespace {

constexpr Vec2 kPanelSize{920, 980};

// Starts hidden; FuhuoLayer shows it together with the special beside it.
Built<Node> AddPlusSign(NodeRef row, std::string_view name) {
  return Built(kit::Text(row, name, kit::Outlined(120, kit::kGo.lip), "+").Size(90, 150).Hidden().node());
}

}  // namespace

void BuildFuhuoLayer(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("revive_title"), .size = kPanelSize, .header = "level_end/revive_header"});
  const GiveUpPanels panels = AddGiveUpPanels(popup.paper);
  kit::Rays(panels.question, "rays").At(0, 70).Size(440);
  const auto row = kit::Row(panels.question, "gifts", 10).At(0, 70);
  // The path leads to the "moves" picture that is added to the row further down, so the two names
  // have to change together.
  panels.question->Add<Rig>().Define("breathe", clips::Breathe("gifts/moves", 1.4)).Loop("breathe");

  const auto buttons = Group(popup.bg, "buttons").At(0, -79);
  // The price of 0 stands until SetFuhuoNum writes the real one. Each button has a group of its
  // own because InitVideoOffer hides the video button's parent and moves the pay button's. The
  // height of -282 is the same as in kLonePayPlace, so the move is purely sideways.
  const auto pay = kit::CoinButton(Group(buttons, "pay").At(-200, -282), "playBtn", 0).Size(430, 170);
  const auto video = kit::AdvertButton(Group(buttons, "video").At(228, -282), "freeBtn", "+3").Size(374, 170);
  // In the paper's corner: at the top of the screen it would lie over the bar of the screen beneath.
  widgets::CoinCounter(popup.paper, "coinBar")
      .Anchor(anchor::kTopLeft)
      .At(128, -52)
      .Scale(0.8f)
      .node()
      .SetTouchable(false);

  // Braced initializers are evaluated in the order written, and five of them add a child to the
  // row. Their order is therefore that of the children: special, plus, moves, plus, special.
  auto& layer = root.Add<FuhuoLayer>(FuhuoLayer::Widgets{
      .m_playBtn = pay,
      .m_closeBtn = popup.close,
      .m_freeBtn = video.node().Add<VideoButton>("fuhuo"),
      .textPrice = kit::TextOf(pay),
      .panels = panels,
      .m_iconImage1 = kit::Picture(row, "special1", "special/rocket").Size(230).Hidden(),
      .m_jiaObj1 = AddPlusSign(row, "plus1"),
      .m_iconImage2 = kit::Picture(row, "moves", "level/moves_5").Size(320),
      .m_jiaObj2 = AddPlusSign(row, "plus2"),
      .m_iconImage3 = kit::Picture(row, "special2", "special/rocket").Size(230).Hidden(),
      .detailText = kit::Text(panels.question, "detail", kit::kBody.Sized(48)).At(0, -205).Size(740, 130),
  });
  layer.isPointer = false;
}

void BuildQuitLayer(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("quit_title"), .size = kPanelSize});
  const GiveUpPanels panels = AddGiveUpPanels(popup.paper);
  kit::Rays(panels.question, "rays", kit::kRose.top).At(0, 70).Size(440);
  kit::Picture(panels.question, "heart", "icons/broken_heart").At(0, 70).Size(310);
  kit::Text(panels.question, "cost", kit::Outlined(96), "-1").At(150, -30);
  kit::Text(panels.question, "Text", kit::kBody.Sized(48), Key("quit_question")).At(0, -205).Size(740, 130);
  // Animates the "heart" picture inside the question, so it is out of sight once the warning takes
  // over.
  panels.question->Add<Rig>().Define("sway", clips::Sway("heart")).Loop("sway");

  root.Add<QuitLayer>(QuitLayer::Widgets{
      .closeBtn = popup.close,
      .quitBtn = kit::TextButton(popup.footer, "quitBtn", Key("quit_confirm"), kit::kAlert),
      .panels = panels,
  });
}

void BuildLoseLayer(Node& root) {
  // Leaves out the streak gift.
  const StartPanelOptions options{.header = "level_end/lose_header", .streak_gift = false};
  root.Add<LoseLayer>(BuildStartPanel(root, options)).isPointer = false;
}

}  // namespace orvane
