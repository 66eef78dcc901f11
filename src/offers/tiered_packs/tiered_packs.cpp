/*
 * Sells packs whose contents and prices depend on a saved tier. When a popup opens it fixes the
 * tier in its own field, fills the cards from that tier's table and wires the price buttons; a
 * sale then goes through CompletePurchase, sets a bought flag and ends in RecordSale. That saves
 * the flags and fires kHidePackBtn, on which the home-screen buttons check the flags and remove
 * themselves. The flags therefore have to be set before RecordSale.
 */
#include "offers/tiered_packs/tiered_packs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "foundation/events/events.h"
#include "offers/packs/pack_manager.h"
#include "offers/shared/offer_effects.h"
#include "offers/shared/offer_time.h"

namespace orvane {
namespace {

constexpr float kOldPriceFactor = 10;

/// How a purchase is reported. The back end knows the top tier's odd amounts as they stand.
struct PurchaseReport {
  std::string_view name;
  // Indexed by tier, so the first weekend pack at tier 2 is reported as weekend_pack1 at 4.99.
  std::array<float, kTopPackTier + 1> dollars;
};

constexpr auto kWeekendReports = std::to_array<PurchaseReport>({
    {"weekend_pack1", {0.99f, 2.99f, 4.99f, 9.99f}},
    {"weekend_pack2", {2.99f, 4.99f, 9.99f, 19.9f}},
});

// The entry after the three single packs stands for all at once, which is why BuyGoodsAll passes
// kPacks as its index.
constexpr auto kChooseOneReports = std::to_array<PurchaseReport>({
    {"choose_one_pack1", {2.99f, 6.99f, 9.99f, 14.9f}},
    {"choose_one_pack2", {4.99f, 9.99f, 14.99f, 24.9f}},
    {"choose_one_pack3", {6.99f, 12.99f, 19.99f, 34.99f}},
    {"choose_one_pack_all", {9.99f, 19.99f, 29.99f, 49.99f}},
});

bool& WeekendPackBought(int pack) { return pack == 0 ? Packs().weekend_buy_pack1 : Packs().weekend_buy_pack2; }

void ShowPack(const PackCard& card, const PackRewardStep& pack) {
  card.price->Setup(pack.giftID);
  card.contents->Set(pack.list);
}

void RecordSale() {
  PackManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kHidePackBtn);
}

}  // namespace

const PackRewardConfigs& WeekendPacksOfTier(int tier) {
  // Table names count from 1: tier 0 reads WeekendPackConfigs1.
  return Table<PackRewardConfigs>(fmt::format("UI/pack/configs/WeekendPackConfigs{}", tier + 1));
}

const PackRewardConfigs& ChooseOnePacksOfTier(int tier) {
  return Table<PackRewardConfigs>(fmt::format("UI/pack/configs/ChooseOneRewardConfigs{}", tier + 1));
}

void WeekendPack::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(ui_.m_closeBtn);
  Countdown::Start(this, ui_.timeText, SecondsToEndOfWeek);
  // The level indexes the report's dollars and picks a table, so a saved value outside 0 to
  // kTopPackTier is brought into range first.
  weekend_level = std::clamp(Packs().weekend_rmb_level, 0, kTopPackTier);
  for (int pack = 0; pack < kPacks; ++pack) {
    const PackCard& card = ui_.cards[pack];
    ShowPack(card, At(WeekendPacksOfTier(weekend_level).list, pack));
    // A pack at 4.99 shows $49.90 as its old price, in line with the layout's -90% sticker.
    ui_.oldPriceTexts[pack]->SetText(fmt::format("${:.2f}", GiftPrice(card.price->giftID) * kOldPriceFactor));
    OnSold(card.price, [this, pack] { BuyGoods(pack); });
    kit::SetAvailable(card.price.node().Get<Button>(), !WeekendPackBought(pack));
  }
}

void WeekendPack::BuyGoods(int pack) {
  const PurchaseReport& report = kWeekendReports[pack];
  CompletePurchase({.list = WeekendPacksOfTier(weekend_level).list[pack].list}, report.name,
                   report.dollars[weekend_level]);
  WeekendPackBought(pack) = true;
  RecordSale();
}

void ChooseOnePack::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(ui_.m_closeBtn);
  choose_level = std::clamp(Packs().choose_rmb_level, 0, kTopPackTier);
  const PackRewardConfigs& config = ChooseOnePacksOfTier(choose_level);
  for (int pack = 0; pack < kPacks; ++pack) {
    ShowPack(ui_.cards[pack], At(config.list, pack));
    OnSold(ui_.cards[pack].price, [this, pack] { BuyGoods(pack); });
  }
  ui_.m_payAllBtn->Setup(config.allGiftID);
  OnSold(ui_.m_payAllBtn, [this] { BuyGoodsAll(); });
  DoFirework();
}

Task ChooseOnePack::DoFirework() {
  for (int place = 0; place < ui_.yanhuaRoot->child_count(); ++place) {
    Spawn(kOfferFirework, ui_.yanhuaRoot->Child(place));
    // The longest wait is shorter than a firework's 1.3 seconds, so neighbouring bursts overlap.
    co_await Seconds(CosmeticRng().Float(0.2f, 1.2f));
  }
}

void ChooseOnePack::AllList(std::vector<RewardStep>& list, const std::vector<RewardStep>& more) {
  for (const RewardStep& reward : more) {
    LogInfo("type {}  num {}", static_cast<int>(reward.type), reward.num);
    const auto alike = std::ranges::find_if(list, [&](const RewardStep& listed) {
      // Unlimited amounts are negative, so the signs must agree: 2 and 3 hammers become 5, -30 and
      // -30 minutes become -60, but 2 and -30 stay apart. An amount of 0 matches nothing and gets
      // an entry of its own.
      return listed.type == reward.type && ((listed.num > 0 && reward.num > 0) || (listed.num < 0 && reward.num < 0));
    });
    if (alike == list.end()) {
      list.push_back(reward);
    } else {
      alike->num += reward.num;
    }
  }
}

void ChooseOnePack::BuyGoods(int pack) { Sell(ChooseOnePacksOfTier(choose_level).list[pack].list, pack); }

void ChooseOnePack::BuyGoodsAll() {
  std::vector<RewardStep> all;
  for (int pack = 0; pack < kPacks; ++pack) AllList(all, ChooseOnePacksOfTier(choose_level).list[pack].list);
  // Raises the saved tier for the next popup. choose_level keeps the tier on show, so the contents
  // and report of this sale do not change, and RecordSale saves the new tier along with the flag.
  if (Packs().choose_rmb_level < kTopPackTier) ++Packs().choose_rmb_level;
  Sell(std::move(all), kPacks);
}

void ChooseOnePack::Sell(std::vector<RewardStep> list, int report) {
  const auto& [name, dollars] = kChooseOneReports[report];
  CompletePurchase({.list = std::move(list)}, name, dollars[choose_level]);
  Packs().choose_buy_pack = true;
  RecordSale();
}

void WeekendBtn::OnCreated() {
  OfferButton::OnCreated();
  CountDown(SecondsToEndOfWeek);
  EventManager::AddEventListener(events::kHidePackBtn, this, &WeekendBtn::OnHidePackBtn);
}

void WeekendBtn::OnHidePackBtn() {
  // Sales of either offer fire kHidePackBtn, so the button checks its own packs and goes only when
  // both are sold.
  if (Packs().weekend_buy_pack1 && Packs().weekend_buy_pack2) node().Destroy();
}

void ChooseOneBtn::OnCreated() {
  OfferButton::OnCreated();
  CountDown(SecondsToMidnight, FormatHoursCountdown);
  EventManager::AddEventListener(events::kHidePackBtn, this, &ChooseOneBtn::OnHidePackBtn);
}

void ChooseOneBtn::OnHidePackBtn() {
  if (Packs().choose_buy_pack) node().Destroy();
}

}  // namespace orvane
