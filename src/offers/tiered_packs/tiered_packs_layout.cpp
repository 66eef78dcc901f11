/*
 * Lays out the two tiered popups and hands their widgets to WeekendPack and ChooseOnePack. The
 * price buttons start with the default gift1, because those classes set the real gifts, along with
 * the contents, when they open. Positions inside a card rely on the measures in BuildPackCard, so
 * the two have to change together.
 */
#include "foundation/popups/ui_manager.h"
#include "offers/tiered_packs/tiered_packs.h"

namespace orvane {
namespace {

Built<Label> StruckPrice(NodeRef card) {
  // With a gap of 62 the price button ends 151 above the card's bottom and the well starts at 231.
  // A text 70 high and centred at 192 covers 157 to 227, and so fits between them.
  const auto price =
      kit::Text(card, "oldPrice", kit::kHeading.Colored(kWhite)).Anchor(anchor::kBottom).At(0, 192).Size(260, 70);
  kit::StrikeThrough(price, kit::kInk, 5, 9);
  return price;
}

}  // namespace

void BuildWeekendPack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("weekend_title"),
                                       .size = {940, 1400},
                                       .footer = 140,
                                       .tone = kOfferOrange,
                                       .title_tone = kit::kFrame,
                                       .header = "offers/header_weekend"});
  OfferPitch(popup.paper, Key("weekend_pitch"));
  WeekendPack::Widgets ui{.m_closeBtn = popup.close, .timeText = kit::TimeLeft(popup.footer, "time")->label()};
  constexpr std::array kTones = {kit::kFrame, kit::kRose};
  constexpr std::array kPictures = {"offers/pile_2", "offers/pile_4"};
  for (int i = 0; i < WeekendPack::kPacks; ++i) {
    ui.cards[i] = BuildPackCard(popup.paper, fmt::format("pack{}", i + 1),
                                {.size = {396, 970}, .tone = kTones[i], .picture = kPictures[i], .gap = 62});
    // The cards are 396 wide and stand at x = -208 and 208, which leaves 20 between them.
    const auto card = ui.cards[i].card.At(-208 + 416 * i, -62);
    ui.oldPriceTexts[i] = StruckPrice(card);
    // The -90% matches kOldPriceFactor, which shows ten times the real price; a change to one
    // needs a change to the other.
    OfferSticker(card, "-90%").At(-140, 430).Scale(0.85f);
  }
  root.Add<UIInterface>();
  root.Add<WeekendPack>(ui);
}

void BuildChooseOnePack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("choose_one_title"),
                                       .size = {940, 1500},
                                       .footer = 290,
                                       .tone = kOfferViolet,
                                       .title_tone = kit::kRose,
                                       .header = "offers/header_choose_one"});
  OfferPitch(popup.paper, Key("choose_one_pitch"));
  kit::Text(popup.footer, "allText", kit::kNumber, Key("choose_one_all")).At(0, 92).Size(800, 70);
  ChooseOnePack::Widgets ui{
      .m_closeBtn = popup.close,
      .m_payAllBtn = widgets::MoneyButton(popup.footer, "buyAllBtn", GiftID::gift1, {480, 150}).At(0, -32),
      .yanhuaRoot = Group(popup.bg, "fireworks").Anchor(anchor::kTop),
  };
  OfferSticker(popup.footer, "x3").At(270, -20).Scale(0.8f);
  constexpr std::array kTones = {kit::kSky, kit::kRose, kOfferOrange};
  constexpr std::array kPictures = {"offers/gift_1", "offers/gift_2", "offers/gift_3"};
  for (int i = 0; i < ChooseOnePack::kPacks; ++i) {
    ui.cards[i] = BuildPackCard(popup.paper, fmt::format("pack{}", i + 1),
                                {.size = {266, 920}, .tone = kTones[i], .picture = kPictures[i]});
    // Cards 266 wide stand at x = -276, 0 and 276, with 10 between them.
    ui.cards[i].card.At(276 * (i - 1), -62);
  }
  // DoFirework walks these children from first to last, so the order of this list is the order of
  // the bursts, with one firework to each place.
  for (const Vec2 place : {Vec2(-330, 240), Vec2(320, 290), Vec2(-120, 350), Vec2(390, 130), Vec2(-400, 110)}) {
    Group(ui.yanhuaRoot, "place").At(place);
  }
  root.Add<UIInterface>();
  root.Add<ChooseOnePack>(ui);
}

}  // namespace orvane
