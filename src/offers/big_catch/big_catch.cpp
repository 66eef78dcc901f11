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
#include "offers/shared/offer_effects.h"
#include "offers/shared/offer_time.h"

namespace orvane {
namespace {

constexpr int kRowsWithUnlockEffect = 4;
constexpr double kClaimBeat = 0.3;
/// Purchases beyond these raise the tier no further.
constexpr int kPurchasesCounted = 4;

void ShowCoinsWon(int coins, Vec2 canvas_position) {
  Node& won = OpenPopup(RewardGet2::kPath);
  won.Get<RewardGet2>().Init(RewardType::Coin, coins);
  won.SetCanvasPosition(canvas_position);
  Utils::PopAndFloatAway(won, {.scale = 1.3f, .seconds = 0.6});
}

}  // namespace

void BigCatchItem::Init(int milestone, int coins, int wins) {
  index = milestone;
  coinNum = coins;
  isClaim = wins >= milestone;
  ui_.coinText->SetNumber(coins);
  ui_.detailText->SetText(Tr("big_catch_win_levels", milestone));
  if (!isClaim) return ui_.barCtrl->SetCount(wins, milestone);
  ui_.barCtrl->node().Hide();
  ui_.claimObj->Show();
  kit::SetTone(ui_.bgImage, kit::kReward);
  Built(*ui_.detailText).At(-40, 4).Size(290, 120);
}

void BigCatchItem::SetUnLock(bool isAni) {
  isLocked = false;
  if (isAni) SpringPadlock(*ui_.lockObj);
  ui_.lockObj->Hide();
}

void BigCatchItem::SetHasReward() {
  hasReward = true;
  ui_.gouObj->Show();
  ui_.claimObj->Hide();
  ui_.bgImage->SetEnabled(false);
  kit::SetTone(ui_.bgImage, kit::kPaper);
  node().BringToFront();
}

void BigCatchItem::OnClickEvent() {
  if (!isClaim || isLocked) {
    widgets::TextBubble(ui_.detailText, isClaim ? "Buy now to claim this reward!" : "Win level to unlock!");
    return;
  }
  // The week may have turned under an open list, and paid this row with its leftovers.
  if (std::exchange(hasReward, true) || !Packs().bigcatch_is_buy) return;
  GrantOfferBundle({.coin = coinNum}, "big_catch");
  Packs().bigcatch_claim_lv_list.push_back(index);
  PackManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kChangeCoin);
  EventManager::TriggerEvent(events::kUpdateBigcatchDot);
  ShowClaim();
}

Task BigCatchItem::ShowClaim() {
  ui_.claimObj->Hide();
  Utils::PopScale4(ui_.gouObj, 2, 1, kClaimBeat);
  ui_.gouObj->Show();
  co_await Seconds(0.1);
  ShowCoinsWon(coinNum, ui_.coinText->node().parent().canvas_position());
  co_await Seconds(kClaimBeat);
  co_await ScaleTo(ui_.bgImage, 0, kClaimBeat).With(Ease::kInSine);
  const Vec2 size = node().size();
  co_await SizeTo(this, {size.x, 0}, kClaimBeat);
  SetHasReward();
  ui_.bgImage->node().SetScale(1);
  node().SetSize(size);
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
  for (const Handle<BigCatchItem>& item : itemLists) {
    if (IsBigCatchClaimed(data, item->GetIndex())) item->SetHasReward();
  }
  if (data.bigcatch_is_buy) ShowPurchased();
}

void BigCatchPack::BuyGoodsAction() {
  LogInfo("the big catch is bought");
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
  UpdateDot();
}

void BigCatchBtn::UpdateDot() {
  kit::SetTone(parts_.dot, Packs().bigcatch_is_buy ? kit::kGo : kit::kAlert);
  parts_.dot->ShowCount(WaitingBigCatchRows(Packs()));
}

}  // namespace orvane
