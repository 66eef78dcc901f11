/*
 * Runs the weekly coin offer: a shop button with a badge, a popup that sells the pack, and a list
 * of milestone rows that pay coins once it is bought. The saved pack data is the state they share:
 * InitView reads it to build the rows, a purchase or a claim changes and saves it, and an event
 * then tells the badge to count again. Rows must go through Init before they are unlocked or shown
 * as claimed.
 */
#include "offers/big_catch/big_catch.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"
#include "offers/big_catch/big_catch_rules.h"
#include "offers/packs/pack_manager.h"
#include "offers/shared/offer_time.h"

namespace orvane {
namespace {

constexpr int kRowsWithUnlockEffect = 4;
/// Purchases beyond these raise the tier no further.
constexpr int kPurchasesCounted = 4;

}  // namespace

void BigCatchItem::Init(int milestone, int coins, int wins) {
  index = milestone;
  coinNum = coins;
  isClaim = wins >= milestone;
  ui_.coinText->SetNumber(coins);
  ui_.detailText->SetText(Tr("big_catch_win_levels", milestone));
  // A milestone not yet reached keeps its progress bar. With 6 wins, the row for 8 shows 6 of 8
  // and stops here, while the row for 5 goes on to swap its bar for the claim panel.
  if (!isClaim) return ui_.barCtrl->SetCount(wins, milestone);
  ui_.barCtrl->node().Hide();
  ui_.claimObj->Show();
  kit::SetTone(ui_.bgImage, kit::kReward);
  Built(*ui_.detailText).At(-40, 4).Size(290, 120);
}

void BigCatchItem::SetHasReward() {
  hasReward = true;
  ui_.gouObj->Show();
  ui_.claimObj->Hide();
  ui_.bgImage->SetEnabled(false);
  kit::SetTone(ui_.bgImage, kit::kPaper);
  node().BringToFront();
}

void BigCatchItem::OnClickEvent() { OnTap(Key("Win level to unlock!")); }

void BigCatchItem::Claim() {
  // The week may have turned under an open list, and paid this row with its leftovers.
  if (!Packs().bigcatch_is_buy) return;
  GrantOfferBundle({.coin = coinNum}, "big_catch");
  // The list holds milestones, not row numbers, because IsBigCatchClaimed searches it for the
  // milestone. It is extended before the dot event, or the badge would still count this row.
  Packs().bigcatch_claim_lv_list.push_back(index);
  PackManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kChangeCoin);
  EventManager::TriggerEvent(events::kUpdateBigcatchDot);
  PlayClaim({.type = RewardType::Coin, .num = coinNum}, ui_.coinText->node().parent());
}

void BigCatchPack::OnCreated() {
  BaseUI::OnCreated();
  InitView();
  CloseWith(ui_.closeBtn);
  OnSold(ui_.buyBtn, [this] { BuyGoodsAction(); });
  Countdown::Start(this, ui_.timeText, SecondsToEndOfWeek);
}

void BigCatchPack::InitView() {
  const PackData& data = Packs();
  const BigCatchTier& tier = BigCatchTierOf(data);
  LogInfo("buyCount {}", std::min(data.bigcatch_buy_count, kPurchasesCounted) - (data.bigcatch_is_buy ? 1 : 0));
  ui_.upToNumText->SetNumber(tier.total());
  ui_.buyBtn->Setup(tier.gift);
  for (size_t row = 0; row < kBigCatchMilestones.size(); ++row) {
    const int milestone = kBigCatchMilestones[row];
    auto& item = Build(ui_.scroll->content(), fmt::format("row{}", milestone), BuildBigCatchItem).Get<BigCatchItem>();
    item.Init(milestone, tier.coins[row], data.bigcatch_start_level);
    if (data.bigcatch_is_buy) item.SetUnLock(false);
    itemLists.push_back(item);
  }
  // SetHasReward moves a row to the end of its siblings, so this waits until the list is complete;
  // done while building, later rows would land below the claimed ones. The order of itemLists does
  // not change.
  for (const Handle<BigCatchItem>& item : itemLists) {
    if (IsBigCatchClaimed(data, item->GetIndex())) item->SetHasReward();
  }
  if (data.bigcatch_is_buy) ShowPurchased();
}

void BigCatchPack::BuyGoodsAction() {
  LogInfo("the big catch is bought");
  // The flag and the count change together, which keeps the tier and the coins already on the
  // rows: a count of 1 unbought and a count of 2 bought both mean one earlier purchase.
  Packs().bigcatch_is_buy = true;
  ++Packs().bigcatch_buy_count;
  PackManager::Instance().SaveData();
  for (int row = 0; row < std::ssize(itemLists); ++row) itemLists[row]->SetUnLock(row < kRowsWithUnlockEffect);
  ShowPurchased();
  ReportPurchase("bigcatch", GiftPrice(ui_.buyBtn->giftID));
  EventManager::TriggerEvent(events::kUpdateBigcatchDot);
}

void BigCatchPack::ShowPurchased() {
  ui_.purchasedObj->Show();
  ui_.buyBtn->node().Hide();
}

void BigCatchBtn::OnCreated() {
  OfferButton::OnCreated();
  CountDown(SecondsToEndOfWeek);
  EventManager::AddEventListener(events::kUpdateBigcatchDot, this, &BigCatchBtn::UpdateDot);
  // The event only reports changes, so the first count is made by hand.
  UpdateDot();
}

void BigCatchBtn::UpdateDot() {
  // Reached rows are counted before the purchase too, so the tone tells coins ready to claim from
  // coins that still need the pack.
  kit::SetTone(parts_.dot, Packs().bigcatch_is_buy ? kit::kGo : kit::kAlert);
  parts_.dot->ShowCount(WaitingBigCatchRows(Packs()));
}

}  // namespace orvane
