/*
 * Fills the ice-cream shop with one row per table entry, each holding a free reward and a paid
 * one. A row is reached when its index is below the score, and the paid side also needs the
 * purchase. Claiming disables the cell, stores the row's index in the pack data, saves, grants the
 * reward and then fires the shop event. The shop button listens for that event and recounts what
 * is still waiting from the same saved lists and score.
 */
#include "merge/icecream/icecream_shop.h"

#include <algorithm>

#include "engine/storage/table.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/padlock.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/progress.h"
#include "merge/icecream/icecream_scene.h"
#include "merge/shared/merge_image_config.h"
#include "offers/packs/pack_manager.h"

namespace orvane {
namespace {

// Splits free rewards by amount alone: 101 or more is paid as coins, while 100 or less is a number
// of ice creams.
constexpr int kCoinAmountAbove = 100;
constexpr float kTrackPrice = 4.99f;
constexpr Vec2 kReachedTextPlace{62, -16};
constexpr Vec2 kClaimedTextPlace{0, -58};
constexpr std::string_view kClaimedCell = "icecream/cell_claimed";
constexpr std::string_view kClaimableCell = "icecream/cell_claimable";

bool Listed(const std::vector<int>& list, int index) { return std::ranges::count(list, index) > 0; }

// The floor of 1 keeps the first row, index 0, reached even at a score of zero.
int Score() { return std::max(1, Packs().icecream_total_score); }

}  // namespace

void IceCreamBuyItem::SetCellLook(Button& cell, bool claimable) {
  cell.node().Get<Image>().SetPicture(claimable ? kClaimableCell : kClaimedCell);
}

// `needs` is the row's zero-based index and `count` the score, so a score of 3 opens rows 0, 1 and
// 2 and leaves row 3 with an empty bar. Only a reached row gets its click handler and `canClaim`,
// which SetUnLock reads later, so this must run first.
void IceCreamBuyItem::Init(std::string_view iconSprite, const RewardStep& step, int freeNum, int needs, int count) {
  m_step = step;
  curIndex = needs;
  m_freeNum = freeNum;
  ui_.iconImage->SetPicture(iconSprite);
  ui_.vipRewardItem->InitStep(step);
  ui_.freeRewardText->SetText(fmt::format("x{}", freeNum));
  if (freeNum > kCoinAmountAbove) {
    ui_.freeRewardImage->SetPicture("Reward/tool8");
    ui_.freeRewardImage->node().SetScale(0.85f);
  }
  if (needs >= count) {
    ui_.barImage->SetCount(0, 1);
    return;
  }
  SetCellLook(*ui_.freebg, true);
  ui_.barImage->SetCount(1, 1);
  ui_.freeRewardImage->node().SetY(ui_.freeRewardImage->node().position().y + 5);
  ui_.freeRewardText->node().SetPosition(kReachedTextPlace);
  ui_.freebg->node().Child("claim").Show();
  ui_.freebg->SetEnabled(true);
  ui_.freebg->OnClick(this, &IceCreamBuyItem::OnClickFreeEvent);
  canClaim = true;
}

// Takes back the 5 units that Init raised the picture by, so it expects a row that Init found
// reached. It serves both a fresh claim and one restored from the save, and grants nothing itself.
void IceCreamBuyItem::SetFreeHasReward() {
  hasReward = true;
  ui_.freebg->SetEnabled(false);
  ui_.freebg->node().Child("Goubg").Show();
  ui_.freeRewardImage->node().SetY(ui_.freeRewardImage->node().position().y - 5);
  ui_.freeRewardText->node().SetPosition(kClaimedTextPlace);
  ui_.freebg->node().Child("claim").Hide();
  SetCellLook(*ui_.freebg, false);
}

// Every row loses its lock after the purchase, but an unreached one stops at the `canClaim` check
// and gets no claim mark or click handler.
void IceCreamBuyItem::SetUnLock(bool isAni) {
  ui_.lockObj->Hide();
  isLocked = false;
  if (isAni) SpringPadlock(*ui_.lockObj);
  if (!canClaim) return;
  SetCellLook(*ui_.vipBg, true);
  Node& reward = ui_.vipRewardItem->node();
  reward.SetScale(0.7f);
  reward.SetY(reward.position().y + 26);
  ui_.vipBg->node().Child("claim").Show();
  ui_.vipBg->SetEnabled(true);
  ui_.vipBg->OnClick(this, &IceCreamBuyItem::OnClickVipEvent);
}

// Reverses the shift of 26 and the 0.7 scale set by SetUnLock, so the row must be unlocked before
// this runs.
void IceCreamBuyItem::SetVipHasReward() {
  hasVipReward = true;
  ui_.vipBg->SetEnabled(false);
  ui_.vipBg->node().Child("Goubg").Show();
  Node& reward = ui_.vipRewardItem->node();
  reward.SetScale(0.85f);
  reward.SetY(reward.position().y - 26);
  ui_.vipBg->node().Child("claim").Hide();
  SetCellLook(*ui_.vipBg, false);
}

void IceCreamBuyItem::OnClickFreeEvent() {
  // Ice creams go to the open board's waiting list; without a board the row stays to be claimed.
  IceCreamScene* board = IceCreamScene::Instance();
  if (hasReward || (m_freeNum <= kCoinAmountAbove && !board)) return;
  SetFreeHasReward();
  // The saved index is the row's place in the table, so reordering the table's entries would
  // attach old claims to other rows.
  Packs().icecream_free_claim_list.push_back(curIndex);
  PackManager::Instance().SaveData();
  // Granted in the same step as the claim is recorded, so that quitting now loses nothing.
  if (m_freeNum > kCoinAmountAbove) {
    SaveManager::Instance().AddCoin(m_freeNum, "icecream_merge_free");
    SaveManager::Instance().SaveGameData();
  } else {
    board->AddremovedElements(m_freeNum);
  }
  ShowClaimed(ui_.freeRewardImage->node(), m_freeNum > kCoinAmountAbove ? 1.f : 1.2f);
}

void IceCreamBuyItem::OnClickVipEvent() {
  if (hasVipReward || isLocked) return;
  SetVipHasReward();
  Packs().icecream_vip_claim_list.push_back(curIndex);
  PackManager::Instance().SaveData();
  SaveManager::Instance().SaveRewardData({m_step}, "icecream_merge");
  SaveManager::Instance().SaveGameData();
  ShowClaimed(ui_.vipRewardItem->node(), 1.f);
}

// Runs after the claim is stored, because the shop event makes the button recount from the saved
// lists.
void IceCreamBuyItem::ShowClaimed(Node& picture, float scale) {
  AudioManger::PlaySound("reward2");
  EventManager::TriggerEvent(events::kIcecreamMergeShop);
  EventManager::TriggerEvent(events::kChangeCoin);
  After(0.1, [this, picture = Handle<Node>(picture), scale] { FlyUp(*picture, scale); });
}

// Animates a copy placed under the UI root, so the row keeps its own picture.
void IceCreamBuyItem::FlyUp(Node& picture, float scale) {
  Node& copy = CopyPictures(picture, *Global().UIRoot);
  copy.SetPosition(copy.position() + Vec2(0, 50));
  Utils::PopAndFloatAway(copy, {.scale = scale, .seconds = 0.7, .rise = 100, .fade_delay = 0.3});
}

void IceCreamShop::OnCreated() {
  BaseUI::OnCreated();
  const BookConfigs& table = Table<BookConfigs>(kTable);
  const auto& pictures = Table<MergeImageConfig>("UI/icecream_merge/MergeImageConfig1").sprites;
  PackData& pack = Packs();
  total_score = Score();
  isBuy = pack.icecream_shop_is_buy;
  for (int i = 0; i < static_cast<int>(table.list.size()); ++i) {
    const BookStep& row = table.list[i];
    auto& item = Build(ui_.scroll->content(), fmt::format("row{}", i + 1), BuildIceCreamBuyItem).Get<IceCreamBuyItem>();
    const RewardStep paid = row.list.empty() ? RewardStep{} : row.list.front();
    // The arguments cross names here: the table's `needs` is passed as the free amount, and the
    // loop index as Init's `needs`. A row beyond the end of the picture list gets an empty sprite
    // name instead of an out-of-range read.
    item.Init(i < static_cast<int>(pictures.size()) ? pictures[i] : "", paid, row.needs, i, total_score);
    if (Listed(pack.icecream_free_claim_list, i)) item.SetFreeHasReward();
    if (isBuy) item.SetUnLock(false);
    itemLists.push_back(item);
  }
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.buyBtn->SetBuyGoodsAction(WhileAlive([this](GiftID) { BuyGoodsAction(); }));
  if (!isBuy) return;
  ui_.purchasedObj->Show();
  ui_.buyBtn->node().parent().Hide();
  // Paid claims are restored only for a bought shop, after the loop above has already unlocked
  // each row.
  for (const auto& row : itemLists) {
    if (Listed(pack.icecream_vip_claim_list, row->GetIndex())) row->SetVipHasReward();
  }
}

void IceCreamShop::BuyGoodsAction() {
  Packs().icecream_shop_is_buy = isBuy = true;
  PackManager::Instance().SaveData();
  for (const auto& row : itemLists) row->SetUnLock(true);
  ui_.purchasedObj->Show();
  ui_.buyBtn->node().parent().Hide();
  ReportPurchase("buy_icecream_vip", kTrackPrice);
}

// With a score of 3, row 0 claimed free and no paid claims, this gives 2 before the purchase and 5
// after it, as the three paid cells then count too.
int IceCreamBuyBtn::WaitingRewards() {
  const PackData& pack = Packs();
  const int reached = Score();
  int count = 0;
  for (int i = 0; i < reached; ++i) {
    count += !Listed(pack.icecream_free_claim_list, i);
    if (pack.icecream_shop_is_buy) count += !Listed(pack.icecream_vip_claim_list, i);
  }
  return count;
}

void IceCreamBuyBtn::OnCreated() {
  Refresh();
  EventManager::AddEventListener(events::kIcecreamMergeShop, this, &IceCreamBuyBtn::Refresh);
}

void IceCreamBuyBtn::Refresh() {
  const int count = WaitingRewards();
  dotObj->node().SetActive(count > 0);
  if (count > 0) dotObj->SetNumber(count);
}

}  // namespace orvane
