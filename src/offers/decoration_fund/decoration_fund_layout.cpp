/*
 * Builds the widget trees of the fund's popup and of its home-page button, and adds the controller
 * component to each root last, because its constructor takes buttons that must exist first.
 */
#include "foundation/popups/ui_manager.h"
#include "offers/decoration_fund/decoration_fund.h"
#include "offers/shared/offer_look.h"

namespace orvane {

void BuildDecorationFund(Node& root) {
  const auto popup = OfferFrame(
      root,
      {.title = Key("fund_title"), .size = {940, 1130}, .title_tone = kOfferOrange, .header = "offers/header_fund"});
  OfferPitch(popup.paper, Key("fund_pitch"));
  widgets::PrizeLight(popup.paper, "light", 400).At(0, 70);
  GlowingPicture(popup.paper, "offers/pile_3", {0, 70}, 350);
  const auto well = kit::Well(popup.paper, "well").Size(780, 220).At(0, -240);
  // The row is filled from DecorationFund::Gift() and not from a list of its own, so a changed
  // gift shows here without an edit.
  widgets::Rewards(well, "contents", {740, 190})->Set(DecorationFund::Gift());
  root.Add<UIInterface>();
  root.Add<DecorationFund>(kit::AdvertButton(popup.footer, "freeBtn", Key("offer_free")), popup.close);
}

// A side button, shrunk to the size of the home page's shortcuts.
void BuildDecorationIcon(Node& root) {
  root.SetSize({130, 120});
  const auto button = Group(root, "fundBtn").Scale(0.78f).At(0, 8);
  root.Add<DecorationIcon>(kit::SideButton(*button, "offers/icon_fund", kit::kReward));
}

}  // namespace orvane
