/*
 * Builds the race pass page and one of its reward rows. The page is a banner with the offer above
 * a tray with the scrolling list. Both builders create the nodes first and then hand their handles
 * over in a Widgets struct, so a handle left out there stays empty in the component.
 */
#include "events/sky_race/race_buy_layer.h"
#include "events/sky_race/race_look.h"

namespace orvane {
namespace {

// Shared by the banner, whose middle is half of this below the top, and the tray, whose top inset
// it is.
constexpr float kBannerHeight = 470;

void AddOffer(NodeRef body, RaceBuyLayer::Widgets& ui) {
  const auto banner = Group(body, "banner").Anchor(anchor::kTop).At(0, -kBannerHeight / 2);
  kit::Rays(banner, "rays").At(-290, 10).Size(520);
  AddFloating(banner, "balloon", "race/balloon_1", 330, 2.6).At(-310, 40);
  AddFloating(banner, "ticket", "race/ticket", 190, 2.1).At(-170, -70).Rotate(14);
  AddRaceTime(banner).At(-330, -180);
  kit::Text(banner, "pitch", kit::Outlined(52, kRaceTone.lip).Wrapped(), Key("race_pass_pitch"))
      .At(230, 90)
      .Size(540, 210);

  // The buy button and the "active" sign stand on the same spot, so one of them must be hidden at
  // a time. The sign starts hidden.
  constexpr Vec2 kButtonPlace{230, -120};
  ui.buyBtn = widgets::MoneyButton(Group(banner, "buy").At(kButtonPlace), "buyBtn", GiftID::circle499);
  const auto bought =
      kit::Counter(banner, "purchased", "icons/check", Key("race_pass_active")).At(kButtonPlace).Size(440, 100);
  ui.purchasedObj = bought.Hidden().node();
}

}  // namespace

void BuildRaceBuyLayer(Node& root) {
  const auto page = kit::Page(root, {.title = Key("race_pass"), .tone = kRaceTitleTone, .background = "race/sky"});
  RaceBuyLayer::Widgets ui{.closeBtn = page.close};
  AddOffer(page.body, ui);
  page.header->BringToFront();
  const auto tray = kit::Panel(page.body, "tray", kit::Rimmed(kit::Matte(kRaceTone, 56, 0), kWhite, 8))
                        .Fill({20, -60, 20, kBannerHeight});
  // The inset of 60 makes up for the 60 by which the tray runs past the bottom of the page.
  ui.scroll = kit::List(tray, "scroll", 16, Insets::All(26)).Fill({0, 60, 0, 8});
  root.Add<RaceBuyLayer>(std::move(ui)).enableUiAni = false;
}

void BuildBuyRaceItem(Node& root) {
  root.SetSize(BuyRaceItem::kSize);
  // The whole row is the button; the claim panel below is just a picture of one.
  root.Add<Button>();
  const auto card = kit::Panel(root, "card", kit::Matte(kit::kPaper, 44, 10)).Size(BuyRaceItem::kSize);
  kit::Picture(card, "flag", "race/flag").At(-395, 8).Size(130);
  kit::Well(card, "well").At(355, 5).Size(200, 180);

  constexpr float kMiddleX = -45;
  const auto claim = kit::Panel(card, "claim", kit::Raised(kit::kGo, kit::kRound, 8)).At(kMiddleX, 46).Size(320, 96);
  kit::Text(claim, "Text", kit::Outlined(50, kit::kGo.lip), Key("my_team_interface")).At(0, 4).Size(270, 66);
  const auto tick = Group(card, "gou").At(kMiddleX, 46);
  kit::Picture(tick, "tick", "icons/check").Size(110);

  // The claim panel and the tick share the middle of the row with the detail text, so both start
  // hidden. The lock is a child of the root, not of the card.
  root.Add<BuyRaceItem>(BuyRaceItem::Widgets{
      .bgImage = card.node(),
      .detailText = kit::Text(card, "detail", kit::kHeading.Sized(46)).At(kMiddleX, 52).Size(540, 64),
      .barCtrl = widgets::LoadBar(Group(card, "progress").At(kMiddleX, -36), "bar", {530, 64}),
      .claimObj = claim.Hidden().node(),
      .lockObj = kit::Picture(root, "lock", "icons/lock").At(440, 72).Size(76).node(),
      .gouObj = tick.Hidden(),
      .rewardItem = widgets::Reward(card, "reward", 140).At(355, 16),
  });
}

}  // namespace orvane
