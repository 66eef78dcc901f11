/*
 * Builds the nodes of the chain pack: the popup with its winding row, the bar and the list of the
 * logo track, and the frame of one step. BuildCiclePack places the arrows and hands the row's
 * places to CiclePack6, which builds the frames there itself. The hidden list is made before the
 * bar, because the bar takes its node.
 */
#include "home/books/book_item.h"
#include "offers/chain_pack/chain_frame.h"
#include "offers/chain_pack/chain_logo.h"
#include "offers/chain_pack/chain_pack.h"
#include "offers/shared/offer_look.h"

namespace orvane {
namespace {

// Frames are 372 x 344, so this pitch leaves gaps of 68 across and 60 down.
constexpr Vec2 kFramePitch{440, 404};

/// The row winds down the paper like a snake, with an arrow from each place to the next.
std::vector<Vec2> BuildRowPlaces(NodeRef panel) {
  // Even lines run from left to right and odd ones back. Place 0 is (-220, 404), place 1 (220,
  // 404), place 2 (220, 0) and place 3 (-220, 0). An even place lies straight below the one before
  // it, so its arrow is turned by -90; the other arrows lie along a line, at 0 going right and at
  // 180 going left.
  std::vector<Vec2> places;
  for (int i = 0; i < kChainRowLength; ++i) {
    const int line = i / 2;
    const bool left = i % 2 == line % 2;
    places.push_back(kFramePitch * Vec2(left ? -0.5f : 0.5f, 1 - line));
    if (i == 0) continue;
    const float degrees = i % 2 == 0 ? -90 : left ? 180 : 0;
    kit::Picture(panel, "arrow", "offers/chain_arrow").At((places[i] + places[i - 1]) / 2.f).Rotate(degrees);
  }
  return places;
}

Built<Node> BuildLogoPanel(Node& root) {
  const auto panel = Group(root, "logoPanel").Hidden();
  kit::Backdrop(*panel, 0.93f).Fill();
  const auto area = kit::DesignArea(panel, "area");
  const auto frame = kit::Panel(area, "frame", kit::Matte(kOfferViolet, 72, 14)).Size(800, 1560);
  const auto window = kit::Panel(frame, "window", kit::Flat(kOfferViolet.lip, 44)).Fill({36, 50, 36, 110});
  kit::Ribbon(frame, "title", Key("chain_track_title"), kit::kRose).Anchor(anchor::kTop).At(0, -6);
  kit::Text(frame, "hint", kit::kNumber, Key("chain_track_hint")).Anchor(anchor::kBottom).At(0, -80).Size(900, 80);
  panel->Add<CicleLogoPanel>(kit::List(window, "list", 0, Insets::All(0)),
                             kit::Picture(panel, "glow", "kit/glow").Size(300).Hidden().node());
  return panel;
}

CicleLogoBar& BuildLogoBar(NodeRef paper, Handle<Node> logo_panel) {
  const auto strip =
      kit::Panel(paper, "logoBar", kit::Matte(kOfferViolet, 44, 8)).Anchor(anchor::kTop).At(0, -104).Size(812, 164);
  // The button sits on the strip's own node, not on the logo or the reward.
  return strip.node().Add<CicleLogoBar>(CicleLogoBar::Widgets{
      .m_loadBarCtrl = widgets::LoadBar(strip, "bar", {570, 70}).At(-4, 4),
      .m_rewardItem = widgets::Reward(strip, "reward", 132).At(318, 10),
      .logoObj = kit::Picture(strip, "logo", "offers/note").Size(140).At(-316, 6).node(),
      .m_logoPanel = logo_panel,
      .m_barBtn = strip.node().Add<Button>(),
  });
}

}  // namespace

BookItem& AddCicleLogoRow(Node& list) {
  return AddTrackRow(list, {.tone = kit::kRose,
                            .line = kOfferViolet.top,
                            .size = {700, 230},
                            .line_width = 22,
                            .dot = 120,
                            .card = {460, 200},
                            .reward = 156,
                            .number = 60,
                            .tick = 130,
                            .lock = 80});
}

void BuildCicleFrame(Node& root) {
  // The free button, the pay button and the tick share one centre, so they overlap unless they are
  // hidden or scaled away, as the tick is at first. In the same way the chest shares the well with
  // the rewards.
  constexpr Vec2 kButtonSize{290, 108};
  constexpr float kButtonY = -96;
  root.SetSize({372, 344});
  root.Add<RoundedBox>(kit::Matte(kit::ToneOf(0xa98be8), 44, 10));
  const auto well = kit::Panel(root, "well", kit::Flat(kit::kPaper.top, 32)).Size(340, 182).At(0, 64);
  const auto free = kit::TextButton(root, "freeBtn", Key("offer_free")).Size(kButtonSize).At(0, kButtonY);
  root.Add<CicleFrame6>(CicleFrame6::Widgets{
      .freeBtn = free,
      .payBtn = widgets::MoneyButton(root, "buyBtn", GiftID::circle299, kButtonSize).At(0, kButtonY),
      .rewardRoot = widgets::Rewards(well, "rewards", {324, 160}, 140).At(0, 4),
      .chest = widgets::Reward(well, "chest", 170).Hidden(),
      .lockObj = kit::Picture(free, "lock", "icons/lock").Size(72).At(146, 40).node(),
      .gouObj = kit::Picture(root, "tick", "icons/check").Size(112).At(0, kButtonY).Scale(0).node(),
  });
  // CiclePack6 looks this child up by its name and starts the flight to the bar from it, so both
  // places must use the same name.
  kit::Picture(root, "yinfu", "offers/note").Size(76).At(-164, 150).Rotate(12);
}

void BuildCiclePack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("chain_title"),
                                       .size = {940, 1630},
                                       .footer = 130,
                                       .tone = kit::kRose,
                                       .header = "offers/header_chain"});
  const auto row = Group(popup.paper, "row").At(0, -92);
  root.Add<CiclePack6>(CiclePack6::Widgets{
      .m_closeBtn = popup.close,
      .timeObj = kit::TimeLeft(popup.footer, "time"),
      .m_rewardPanel = row,
      .nodeTrans = BuildRowPlaces(row),
      .logoBar = BuildLogoBar(popup.paper, BuildLogoPanel(root)),
  });
}

}  // namespace orvane
