/*
 * Builds the carousel with its three offer pages, which share one design and differ in topic and
 * tone. GiftPanelCtrl receives the pages and later hides those not on offer.
 */
#include "offers/carousel/gift_panel.h"
#include "offers/carousel/page_ctrl.h"
#include "offers/shared/offer_look.h"

namespace orvane {
namespace {

constexpr Vec2 kPageSize{1000, 320};

/// The texts are the keys `topic` + "_title" and + "_pitch".
Built<Node> BuildPage(Node& pages, const std::string& topic, const kit::Tone& tone) {
  const auto page = Group(pages, topic).Size(kPageSize);
  // The button belongs on the page node itself, where GiftPanelCtrl looks for it. The green panel
  // below is only a picture, and a tap anywhere on the page counts.
  page->Add<Button>().SetSquashes(false);
  const auto card = kit::Panel(page, "card", kit::Matte(tone, 48, 12)).Fill({6, 0, 6, 0});
  GlowingPicture(card, "offers/page_" + topic, {-320, 6}, 300);
  kit::Text(card, "title", kit::Outlined(68, tone.lip), Key(topic + "_title")).At(150, 104).Size(600, 90);
  kit::Text(card, "pitch", kit::Outlined(38, tone.lip).Wrapped(), Key(topic + "_pitch")).At(150, 22).Size(600, 84);
  const auto look = kit::Panel(card, "look", kit::Raised(kit::kGo, 36, 10)).Size(320, 100).At(150, -82);
  kit::Text(look, "Text", kit::Outlined(48, kit::kGo.lip), Key("offer_view")).Size(270, 70).At(0, 4);
  return page;
}

}  // namespace

void BuildGiftPanel(Node& root) {
  const CarouselParts carousel = BuildCarousel(root, kPageSize);
  // Braced initialisers run in order, so the order of these fields is also the order of the pages
  // in the scroll view.
  root.Add<GiftPanelCtrl>(GiftPanelCtrl::Widgets{
      .dots = carousel.dots,
      .passObj = BuildPage(carousel.pages, "gold_offer", kOfferCrimson),
      .bigcatchObj = BuildPage(carousel.pages, "big_catch", kit::kSky),
      .raceBuyObj = BuildPage(carousel.pages, "race_offer", kit::kFrame),
  });
}

}  // namespace orvane
