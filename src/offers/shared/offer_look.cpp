/*
 * Assembles the common look of the offers out of kit widgets, and returns handles that a popup's
 * layout places further or passes to its logic. Parts that sway or breathe get a Rig on a parent
 * node, whose clips name the child to move, so a renamed child needs its clip renamed too.
 * BuildPackCard stacks its parts by arithmetic on the card's size, with y measured upwards from
 * the centre.
 */
#include "offers/shared/offer_look.h"

#include <algorithm>

#include "engine/animation/rig.h"

namespace orvane {

kit::PopupParts OfferFrame(Node& root, const kit::PopupOptions& options) {
  const auto popup = kit::Popup(root, options);
  // Without a header picture there is nothing for the header clip to move, so the popup stays
  // plain.
  if (options.header.empty()) return popup;
  kit::Twinkles(popup.bg, "twinkles", {860, 300}).Anchor(anchor::kTop).At(0, 200)->SendToBack();
  // Sent back after the twinkles, so the rays end up behind them.
  kit::Rays(popup.bg, "rays", options.tone.top).Anchor(anchor::kTop).At(0, 40).Size(980)->SendToBack();
  popup.bg->Add<Rig>().Define("idle", clips::Float("header", 7, 3)).Loop("idle");
  return popup;
}

Built<Label> OfferPitch(NodeRef paper, Wording words) {
  return kit::Text(paper, "pitch", kit::kBody, std::move(words)).Anchor(anchor::kTop).At(0, -72).Size(780, 110);
}

Built<Node> PurchasedNote(NodeRef parent) {
  const auto note = kit::Row(parent, "purchased", 0).Hidden();
  kit::Picture(note, "tick", "icons/check").Size(100);
  kit::Text(note, "Text", kit::kTitleText, Key("offer_purchased")).Size(440, 100);
  return note;
}

Built<Node> OfferSticker(NodeRef parent, Wording words) {
  const auto sticker = Group(parent, "sticker").Rotate(12);
  const auto burst = kit::Picture(sticker, "burst", "offers/sticker").Size(170);
  kit::Text(burst, "Text", kit::Outlined(46, kit::kAlert.lip).Wrapped(), std::move(words)).Size(126, 96);
  // The pulse runs on the burst and not on the sticker, which leaves the sticker's own tilt and
  // scale to the caller.
  sticker->Add<Rig>().Define("pulse", clips::Breathe("burst", 1.2)).Loop("pulse");
  return sticker;
}

Built<Image> GlowingPicture(NodeRef parent, std::string_view path, Vec2 position, float size) {
  const auto showcase = Group(parent, "showcase").At(position);
  kit::Picture(showcase, "glow", "kit/glow").Size(size * 1.25f).Alpha(0.75f);
  const auto picture = kit::Picture(showcase, "picture", path).Size(size);
  kit::Twinkles(showcase, "twinkles", Vec2(size * 0.9f));
  showcase->Add<Rig>().Define("idle", clips::Breathe("picture")).Loop("idle");
  return picture;
}

PackCard BuildPackCard(NodeRef parent, std::string_view name, const PackCardOptions& options) {
  constexpr float kMargin = 18;
  constexpr float kPriceHeight = 124;
  const Vec2 size = options.size;
  const float inner_width = size.x - 2 * kMargin;
  const float picture_size = std::min(inner_width, size.y * 0.32f);
  const float price_room = kPriceHeight + 2.5f * kMargin + options.gap;
  // For a 396 x 970 card with a gap of 62, the picture is min(360, 310.4) = 310.4 high, the price
  // takes 124 + 45 + 62 = 231 from the bottom, and the well gets the remaining 410.6.
  const Vec2 well_size{inner_width, size.y - picture_size - kMargin - price_room};

  const auto card = Built(kit::Panel(parent, name, kit::Matte(options.tone, 44, 10)).Size(size).node());
  GlowingPicture(card, options.picture, {0, (size.y - picture_size - kMargin) / 2}, picture_size);
  const auto well = kit::Panel(card, "well", kit::Flat(kit::kPaper.top, 32))
                        .Size(well_size)
                        .At(0, price_room + (well_size.y - size.y) / 2);
  return {
      .card = card,
      .contents = widgets::Rewards(well, "contents", well_size - Vec2(12, 24), 150),
      .price = widgets::MoneyButton(card, "buyBtn", options.gift, {std::min(inner_width, 400.f), kPriceHeight})
                   .Anchor(anchor::kBottom)
                   .At(0, kPriceHeight / 2 + 1.5f * kMargin),
  };
}

}  // namespace orvane
