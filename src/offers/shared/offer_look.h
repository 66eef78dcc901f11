#pragma once

#include <string_view>

#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/store/buy_btn_price.h"

namespace orvane {

inline constexpr kit::Tone kOfferOrange = kit::ToneOf(0xff7a2f);
inline constexpr kit::Tone kOfferCrimson = kit::ToneOf(0xc92a62);
inline constexpr kit::Tone kOfferViolet = kit::ToneOf(0x9747e0);

/// A kit popup whose header picture sways in front of turning rays.
kit::PopupParts OfferFrame(Node& root, const kit::PopupOptions& options);

/// The line of text at the top of an offer's paper, 110 high.
Built<Label> OfferPitch(NodeRef paper, Wording words);

/// A tick and "Purchased", to stand where a price was. Hidden at first.
Built<Node> PurchasedNote(NodeRef parent);

/// A tilted starburst with a few characters on it, 170 x 170.
Built<Node> OfferSticker(NodeRef parent, Wording words);

/// A picture that breathes in front of a glow.
Built<Image> GlowingPicture(NodeRef parent, std::string_view path, Vec2 position, float size);

struct PackCardOptions {
  Vec2 size;
  kit::Tone tone;
  std::string_view picture;
  GiftID gift = GiftID::gift1;
  /// Room left between the contents and the price.
  float gap = 0;
};

/// One pack on sale: from the top, its picture, its contents and its price.
struct PackCard {
  Built<Node> card;
  Built<RewardList> contents;
  Built<BuyBtnPrice> price;
};

PackCard BuildPackCard(NodeRef parent, std::string_view name, const PackCardOptions& options);

}  // namespace orvane
