/*
 * Lays out the three-day pack and passes its widgets to BreakIcePack, which decides what is
 * visible. The layout starts in the state before a purchase: the price and the padlocks show,
 * while the ticks, the claim buttons and both footer notes are hidden.
 */
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_manager.h"
#include "offers/shared/offer_look.h"
#include "offers/three_day_gift/three_day_gift.h"

namespace orvane {
namespace {

BreakIcePack::Item BuildDay(NodeRef paper, int day) {
  constexpr std::array kTones = {kit::kSky, kit::kRose, kOfferViolet};
  const kit::Tone& tone = kTones[day];
  // Cards are 270 high and 286 apart, which leaves 16 between them: days 0, 1 and 2 sit at y =
  // 226, -60 and -346.
  const auto card =
      kit::Panel(paper, fmt::format("day{}", day + 1), kit::Matte(tone, 44, 10)).Size(812, 270).At(0, 226 - 286 * day);
  kit::Text(card, "name", kit::Outlined(50, tone.lip), Tr("three_day_day", day + 1)).At(-130, 94).Size(480, 64);
  const auto well = kit::Panel(card, "well", kit::Flat(kit::kPaper.top, 32)).Size(510, 166).At(-132, -26);
  // The lock, tick and button share one spot at x = 266, where ShowUnlocked swaps them as the day
  // opens and is claimed.
  return {
      .contents = widgets::Rewards(well, "contents", {490, 150}),
      .lock = kit::Picture(card, "lock", "icons/lock").Size(130).At(266, 0).node(),
      .gou = kit::Picture(card, "gou", "icons/check").Size(130).At(266, 0).Hidden().node(),
      .btn = kit::TextButton(card, "btn", Key("reward_claim")).Size(240, 120).At(266, 0).Hidden(),
  };
}

}  // namespace

void BuildBreakIcePack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("three_day_title"),
                                       .size = {940, 1350},
                                       .footer = 220,
                                       .title_tone = kit::kRose,
                                       .header = "offers/header_three_day"});
  OfferPitch(popup.paper, Key("three_day_pitch"));
  // LeaveForReward looks for this component on the popup's node, to tell it that a reward follows.
  root.Add<UIInterface>();
  root.Add<BreakIcePack>(BreakIcePack::Widgets{
      .closeBtn = popup.close,
      .items = {BuildDay(popup.paper, 0), BuildDay(popup.paper, 1), BuildDay(popup.paper, 2)},
      .purchasedObj = PurchasedNote(popup.footer),
      .seeyouObj =
          kit::Text(popup.footer, "seeYou", kit::Outlined(64), Key("three_day_see_you")).Size(800, 120).Hidden().node(),
      .buyBtn = widgets::MoneyButton(popup.footer, "buyBtn", GiftID::addmovespack099),
  });
}

}  // namespace orvane
