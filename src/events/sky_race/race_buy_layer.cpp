/*
 * Runs the race's shop, where flags reach tiers and a purchase unlocks the tiers' rewards.
 * InitView builds one row per tier of the table, and each row decides in Init whether the score
 * reaches it. Buying records the purchase before it changes the rows. Claim grants a row's reward
 * and notes its tier in claim_list, from which InitView marks the taken rows at the next opening.
 */
#include "events/sky_race/race_buy_layer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/table.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"

namespace orvane {
namespace {

constexpr float kAttributedPrice = 4.99f;
constexpr float kReportedPrice = 4.9f;
constexpr float kDetailDrop = 100;

}  // namespace

void BuyRaceItem::OnCreated() { node().Get<Button>().OnClick(this, &BuyRaceItem::OnClickEvent); }

void BuyRaceItem::Init(int needs, int count, const RewardStep& step) {
  m_step = step;
  curNeeds = needs;
  // Reaching the number exactly is enough: with needs 10, a count of 10 can be claimed, while 9
  // shows the bar at 9 of 10.
  isClaim = count >= needs;
  ui_.rewardItem->InitStep(step);
  ui_.detailText->SetText(Tr("energy_surge_collect_flag", needs));
  if (!isClaim) return ui_.barCtrl->SetCount(count, needs);

  ui_.barCtrl->node().parent().Hide();
  ui_.claimObj->Show();
  kit::SetTone(ui_.bgImage, kit::ToneOf(0xffe08a));
  // Moves the text down from wherever it stands, into the room of the hidden bar. A second Init on
  // the same row would lower it again.
  ui_.detailText->node().SetY(ui_.detailText->node().position().y - kDetailDrop);
}

// Changes the look alone; the lasting record of a claim is the entry that Claim adds to
// claim_list.
void BuyRaceItem::SetHasReward() {
  hasReward = true;
  ui_.claimObj->Hide();
  ui_.gouObj->Show();
  node().BringToFront();
}

void BuyRaceItem::OnClickEvent() { OnTap(Key("Collect flags to unlock!")); }

void BuyRaceItem::Claim() {
  AudioManger::PlaySound("reward2");
  SaveManager::Instance().SaveRewardData({m_step}, "buy_race_pass");
  // A claim is stored by the tier's flag number and not by its row. Tiers therefore need different
  // numbers, and changing one in the table cuts it off from claims already saved.
  SkyRace().claim_list.push_back(curNeeds);
  SkyRaceManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kChangeCoin);
  PlayClaim(m_step, ui_.rewardItem->node());
  // Other rewards are done here. A card pack opens after the claim animation, and its number is
  // copied into the callback so that nothing of this row is needed then.
  if (!IsCardPackReward(m_step.type)) return;
  // Owned by the scene, since the screen may have been closed by then.
  SceneOwner().After(kClaimSeconds, [pack = CardPackNumber(m_step.type)] {
    CardPackHook::Instance().open(*Global().UIRoot2, pack, {});
  });
}

void RaceBuyLayer::OnStarted() {
  InitView();
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.buyBtn->SetBuyGoodsAction(WhileAlive([this](GiftID) { BuyGoodsAction(); }));
}

void RaceBuyLayer::InitView() {
  const SkyRaceData& race = SkyRace();
  for (const BookStep& tier : Table<BookConfigs>("Configs/RaceShopConfigs").list) {
    auto& row = Build(ui_.scroll->content(), fmt::format("row{}", tier.needs), BuildBuyRaceItem).Get<BuyRaceItem>();
    // Takes the first reward of the tier; further entries in its list would not be shown or
    // granted.
    row.Init(tier.needs, race.total_score, At(tier.list, 0));
    itemLists.push_back(row);
  }
  // Without a purchase the rows stay as Init left them. Otherwise all are unlocked first and the
  // claimed ones marked after that, so SetHasReward has the last word on claimObj.
  if (!race.shop_is_buy) return;
  ShowBought(false);
  for (const auto& row : itemLists) {
    if (std::ranges::count(race.claim_list, row->GetIndex()) > 0) row->SetHasReward();
  }
}

void RaceBuyLayer::BuyGoodsAction() {
  LogInfo("The race pass is unlocked");
  // Recorded and saved ahead of the view and the reports, so both follow a purchase that the
  // record already holds.
  SkyRace().shop_is_buy = true;
  SkyRaceManager::Instance().SaveData();
  ShowBought(true);
  UserEventSdk::AttribPurchasing(kAttributedPrice);
  QuilloSdk::Instance().SetPurchasingEvent("buy_race", kReportedPrice);
}

// `just_now` is true right after buying and false when the page opens on an earlier purchase; the
// rows receive it through SetUnLock.
void RaceBuyLayer::ShowBought(bool just_now) {
  for (const auto& row : itemLists) row->SetUnLock(just_now);
  ui_.purchasedObj->Show();
  ui_.buyBtn->node().parent().Hide();
}

}  // namespace orvane
