/*
 * Builds the node trees of the milestone row and of the popup, then hands the parts that change to
 * BigCatchItem and BigCatchPack. Texts, visibility and prices that depend on the player are filled
 * in later by those components.
 */
#include "offers/big_catch/big_catch.h"
#include "offers/shared/offer_look.h"

namespace orvane {

void BuildBigCatchItem(Node& root) {
  constexpr Vec2 kSize{800, 176};
  root.SetSize(kSize);
  const auto card = kit::Panel(root, "card", kit::Matte(kit::kPaper)).Size(kSize);
  const auto prize = kit::Panel(card, "prize", kit::Flat(kit::kSky.lip.WithAlpha(0.2f), 28)).Size(176, 140).At(-296, 4);
  kit::Picture(prize, "coins", RewardIconPath(RewardType::Coin)).Size(124).At(0, 12);
  // The claim panel and the tick share the right side of the card and both start hidden. Init
  // shows the first for a reached row, and SetHasReward replaces it with the second.
  const auto claim = kit::Panel(card, "claim", kit::Raised(kit::kGo, 36, 10)).Size(240, 110).At(252, 4).Hidden();
  const auto tick = Group(card, "gou").At(270, 4).Hidden();
  kit::Picture(tick, "tick", "icons/check").Size(110);
  kit::Text(claim, "Text", kit::Outlined(48, kit::kGo.lip), Key("reward_claim")).Size(200, 80).At(0, 4);

  root.Add<BigCatchItem>(BigCatchItem::Widgets{
      .bgImage = card.node().Add<Button>(),
      .coinText = kit::Text(prize, "coinText", kit::kNumber).At(0, -42).Size(170, 64),
      .detailText = kit::Text(card, "detailText", kit::kBody.Sized(46)).At(70, 42).Size(500, 64),
      .barCtrl = widgets::LoadBar(card, "bar", {500, 58}, kit::kSky).At(70, -28),
      .claimObj = claim.node(),
      .lockObj = kit::Picture(card, "lock", "icons/lock").Size(76).At(358, 50).node(),
      .gouObj = tick,
  });
}

void BuildBigCatchPack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("big_catch_title"),
                                       .size = {940, 1600},
                                       .footer = 220,
                                       .tone = kit::kSky,
                                       .title_tone = kOfferOrange,
                                       .header = "offers/header_big_catch"});
  const auto top = Group(popup.paper, "top").Anchor(anchor::kTop);
  kit::Text(top, "pitch", kit::kBody, Key("big_catch_pitch")).At(0, -54).Size(780, 70);
  kit::Picture(top, "coins", "offers/pile_2").Size(170).At(-280, -156);
  // The inset of 244 clears the group above: the coins are centred 156 down and 170 tall, so they
  // end at 241.
  const auto sea = kit::Panel(popup.paper, "sea", kit::Matte(kit::ToneOf(0x4db4ea), 40, 0)).Fill({8, 8, 8, 244});

  // The list starts empty, and the gift on the buy button is that of the first tier. InitView adds
  // the rows and sets the button up again for the week's tier.
  root.Add<BigCatchPack>(BigCatchPack::Widgets{
      .scroll = kit::List(sea, "list", 14),
      .closeBtn = popup.close,
      .upToNumText = kit::Text(top, "upTo", kit::kBanner.Colored(kit::kReward.top)).At(-40, -158).Size(330, 130),
      .timeText = kit::TimeLeft(top, "time").At(255, -160).Size(280, 68)->label(),
      .buyBtn = widgets::MoneyButton(popup.footer, "buyBtn", GiftID::bigcatch099),
      .purchasedObj = PurchasedNote(popup.footer),
  });
}

}  // namespace orvane
