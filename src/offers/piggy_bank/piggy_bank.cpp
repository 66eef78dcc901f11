/*
 * Fills the piggy bank popup from the saved pack data and the current payer tier, and sells the
 * collected coins at that tier's price. A new bank's first opening explains the offer, and later
 * ones show the buy button. A sale empties and closes the bank in the save, then removes the home
 * button through an event, so neither class has to hold the other.
 */
#include "offers/piggy_bank/piggy_bank.h"

#include <algorithm>

#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "offers/packs/pack_manager.h"
#include "offers/piggy_bank/piggy_rules.h"
#include "offers/shared/offer_time.h"

namespace orvane {

void PiggyBank::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(ui_.closeBtn);
  CloseWith(ui_.okBtn);
  OnSold(ui_.buyBtn, [this] { BuyGoods(); });
  InitUi();
}

void PiggyBank::InitUi() {
  const PiggyTier& tier = CurrentPiggyTier();
  const auto share = [&](int coins) { return static_cast<float>(coins) / tier.full_at; };
  // Capped so that the bar cannot pass its end when the saved coins exceed the present tier's
  // limit.
  total = std::min(Packs().piggy_coin, tier.full_at);
  ui_.buyBtn->Setup(tier.gift);
  ui_.coinObj1->SetNumber(tier.buyable_at);
  // A mark sits at its share of the bar, measured from the middle: with 2500 of 4000, 0.625 - 0.5
  // puts it an eighth of the bar's width to the right.
  ui_.coinObj1->node().SetX((share(tier.buyable_at) - 0.5f) * ui_.barImage->node().size().x);
  ui_.coinObj2->SetNumber(tier.full_at);
  ui_.totalText->SetNumber(total);
  ui_.barImage->SetPercent(share(total));

  const bool first = Packs().piggy_first;
  ui_.okBtn->node().SetActive(first);
  ui_.buyBtn->node().SetActive(!first);
  first ? ShowIntroduction() : ShowOffer();
}

void PiggyBank::ShowIntroduction() {
  ui_.detailText->SetText(Tr("piggybank_info1", CurrentPiggyTier().buyable_at));
  Packs().piggy_first = false;
  PackManager::Instance().SaveData();
  ui_.pig->Loop("1");
}

void PiggyBank::ShowOffer() {
  const PiggyTier& tier = CurrentPiggyTier();
  if (total < tier.buyable_at) {
    kit::SetAvailable(ui_.buyBtn->node().Get<Button>(), false);
    ui_.detailText->SetText(Tr("piggybank_info2", tier.buyable_at));
    return total > 0 ? ui_.pig->Play("1-1") : ui_.pig->Loop("1");
  }
  const bool full = total >= tier.full_at;
  ui_.coinObj1->node().Hide();
  ui_.fullBadge->SetActive(full);
  ui_.detailText->SetText(Key(full ? "piggybank_info4" : "piggybank_info3"));
  full ? ui_.pig->Loop("2-2") : ui_.pig->Play("2-1");
}

void PiggyBank::BuyGoods() {
  // Read before the purchase completes, so the name carries the tier the bank was sold at even if
  // the sale changes it.
  const int payer_tier = static_cast<int>(RmbUserManager::Instance().rmbLevel);
  CompletePurchase({.coin = total}, fmt::format("piggy_{}", payer_tier), GiftPrice(ui_.buyBtn->giftID));
  PackData& data = Packs();
  data.piggy_coin = 0;
  data.piggy_get = 0;
  data.piggy_first = true;
  data.piggy_open = false;
  // Together with the day below, this lets InitPiggyBtn hold back the next bank until another day.
  data.piggy_finish = true;
  data.piggy_buy_day = Now().day_of_year();
  PackManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kHidePiggyBtn);
}

void PiggyBtn::OnCreated() {
  OfferButton::OnCreated();
  EventManager::AddEventListener(events::kHidePiggyBtn, this, [this] { node().Destroy(); });
  EventManager::AddEventListener(events::kBuyGoodSuccess, this, &PiggyBtn::InitUi);
  InitUi();
}

void PiggyBtn::InitUi() {
  const bool full = PiggyIsFull();
  parts_.caption->SetText(full ? Key("full") : Wording(std::to_string(Packs().piggy_coin)));
  parts_.dot->node().SetActive(full);
}

void PiggyTime::OnCreated() { Countdown::Start(this, node().Get<kit::Caption>().label(), SecondsToEndOfWeek); }

}  // namespace orvane
