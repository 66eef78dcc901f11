/*
 * Builds the remove-ads popup with its two pack cards, sets them side by side, and hands them to
 * RemoveAdsPack. The order of the cards matters, as RemoveAdsPack pairs them with its bundles by
 * index.
 */
#include "foundation/popups/ui_manager.h"
#include "offers/remove_ads/remove_ads.h"

namespace orvane {

void BuildRemoveAdsPack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("remove_ads_title"),
                                       .size = {940, 1340},
                                       .footer = 140,
                                       .tone = kit::kTitle,
                                       .title_tone = kit::kAlert,
                                       .header = "offers/header_remove_ads"});
  OfferPitch(popup.paper, Key("remove_ads_pitch"));
  kit::Text(popup.footer, "note", kit::kNote.Sized(36), Key("remove_ads_note")).Size(820, 96);
  constexpr Vec2 kCard{396, 910};
  const RemoveAdsPack::Widgets ui{
      .m_closeBtn = popup.close,
      .cards = {BuildPackCard(popup.paper, "pack1", {kCard, kit::kSky, "offers/pile_2", GiftID::addmovespack299}),
                BuildPackCard(popup.paper, "pack2", {kCard, kOfferOrange, "offers/pile_5", GiftID::coins5000})},
  };
  for (int i = 0; i < std::ssize(ui.cards); ++i) {
    // Centres at -208 and 208 leave a gap of 20 between cards that are 396 wide.
    const auto card = ui.cards[i].card.At(-208 + 416 * i, -62);
    kit::Picture(card, "noAds", "offers/no_ads").Size(130).At(-130, 392).Rotate(10);
  }
  root.Add<UIInterface>();
  root.Add<RemoveAdsPack>(ui);
}

}  // namespace orvane
