/*
 * Lays out the hard-level offer with one pack card, and the second-chance popup with two cards
 * below a row of target pictures. The cards get their gift ids here, while their contents and
 * prices are set in the controllers' OnCreated, so a change to a pack usually touches both places.
 */
#include "board/model/map_data.h"
#include "foundation/popups/ui_manager.h"
#include "offers/level_offers/level_offers.h"

namespace orvane {

void BuildHardLevelOffer(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("hard_offer_title"),
                                       .size = {940, 1160},
                                       .footer = 0,
                                       .tone = kit::kAlert,
                                       .header = "offers/header_hard_level"});
  OfferPitch(popup.paper, Key("hard_offer_pitch"));
  const PackCard pack = BuildPackCard(popup.paper, "pack", {{800, 810}, kOfferViolet, "offers/pile_3", GiftID::gift1});
  pack.card.At(0, -62);
  root.Add<UIInterface>();
  root.Add<HardLevelOffer>(popup.close, pack);
}

void BuildSecondChance(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("second_chance_title"),
                                       .size = {940, 1480},
                                       .footer = 0,
                                       .title_tone = kit::kAlert,
                                       .header = "offers/header_second_chance"});
  OfferPitch(popup.paper, Key("second_chance_pitch"));
  constexpr Vec2 kCard{396, 920};
  SecondChanceCtrl::Widgets ui{
      .closeBtn = popup.close,
      .small = BuildPackCard(popup.paper, "pack1", {kCard, kit::kSky, "offers/pile_2", GiftID::gift1}),
      .large = BuildPackCard(popup.paper, "pack2", {kCard, kOfferViolet, "offers/pile_6", GiftID::revivepack999}),
  };
  // Cards 396 wide with centres at -208 and 208 leave a gap of 20 between them.
  ui.small.card.At(-208, -168);
  // The badge belongs to the large card alone, whose bundle is the one with isRemoveAd set.
  kit::Picture(ui.large.card.At(208, -168), "noAds", "offers/no_ads").Size(130).At(-130, 396).Rotate(10);

  const auto targets = kit::Row(kit::Well(popup.paper, "well").Size(812, 190).At(0, 414), "targets", 44);
  // A slot is made for each possible target and starts hidden; InitTarget later shows as many as
  // the level has.
  for (int i = 0; i < kMaxTargets; ++i) {
    const auto slot = kit::Picture(targets, fmt::format("target{}", i), "icons/star").Size(140).Hidden();
    kit::Picture(slot, "tick", "icons/check").Size(76).At(48, -44).Hidden();
    ui.m_targetBox.push_back(slot);
  }
  root.Add<SecondChanceCtrl>(ui);
}

}  // namespace orvane
