/*
 * Runs the three-box pack and the popup that asks again before it is given up. Buying opens box 0,
 * and once its rewards have floated up the two free boxes are unlocked; all three go through
 * RewardBox and grant the same bundle. The close button vanishes at the purchase and returns when
 * both free boxes are open.
 */
#include "offers/hundred_level/hundred_level.h"

#include "engine/storage/table.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "offers/shared/offer_effects.h"

namespace orvane {
namespace {

constexpr std::string_view kReportName = "hunderd_level_pack";
constexpr float kFirstIconHeight = 350;
constexpr float kIconPitch = 250;

const std::vector<RewardStep>& BoxContents() { return At(Table<BookConfigs>("Configs/100LvPackConfigs").list, 0).list; }

}  // namespace

void HundredLevelPack::OnCreated() {
  BaseUI::OnCreated();
  isPointer = false;  // A stray tap must not throw away boxes that are paid for.
  ui_.m_closeBtn->OnClick(this, &HundredLevelPack::OnCloseEvent2);
  for (int i = 0; i < kFreeBoxes; ++i) ui_.freeBtns[i]->OnClick(this, [this, i] { OnFreeEvent(i); });
  OnSold(ui_.m_payBtn, [this] { BuyGoods(); });
  // The title names the level before the current one: with curLevel at 101 it shows 100.
  ui_.titleText->SetNumber(Global().curLevel - 1);
  ui_.contents->Set(BoxContents());
}

void HundredLevelPack::BuyGoods() {
  ui_.m_closeBtn->node().Hide();
  ui_.m_payBtn->node().Hide();
  RewardBox(ui_.banRoots[0]);
  ReportPurchase(kReportName, GiftPrice(ui_.m_payBtn->giftID));
}

void HundredLevelPack::OnFreeEvent(int free_box) {
  if (!isUnlock) return;
  ui_.freeBtns[free_box]->node().Hide();
  RewardBox(ui_.banRoots[1 + free_box]);
  if (++free_boxes_opened_ == kFreeBoxes) Utils::PopScale(ui_.m_closeBtn);
}

Task HundredLevelPack::RewardBox(Handle<Node> box) {
  box->Child("closed").Hide();
  Utils::PopScale(box->Child("open"));
  // The grant comes before the first wait, so the icons that follow only portray rewards already
  // handed over.
  GrantOfferBundle({.list = BoxContents()}, kReportName);
  // The waits lie between the rewards and between the padlocks; the padlocks go half a second after the last reward.
  const std::vector<RewardStep>& rewards = BoxContents();
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i > 0) co_await Seconds(0.15);
    // Icons stack downwards from the box: the first at 350 above it, the second at 100, the third
    // at -150.
    FloatRewardIcon(rewards[i], box->canvas_position() + Vec2(0, kFirstIconHeight - kIconPitch * static_cast<float>(i)),
                    1, 120);
  }
  // Only the paid box finds false here and goes on to the padlocks; a free box finds true and
  // stops. The same flag lets OnFreeEvent accept taps.
  if (std::exchange(isUnlock, true)) co_return;
  co_await Seconds(0.5);
  for (size_t i = 0; i < ui_.freeBtns.size(); ++i) {
    if (i > 0) co_await Seconds(0.1);
    UnlockFreeBtn(ui_.freeBtns[i]->node().Child("lock"));
  }
}

void HundredLevelPack::UnlockFreeBtn(Node& padlock) {
  SpawnOfferEffect(kOfferSparkle, padlock.canvas_position());
  JumpTo(padlock, {150, -455}, 400, 0.6).Then([&padlock] { padlock.Hide(); });
}

void HundredLevelPack::OnCloseEvent2() {
  // Before the purchase the count is 0, so a tap on close leads to the last-chance popup instead.
  if (free_boxes_opened_ == kFreeBoxes) return OnCloseEvent();
  OpenInstead(HundredLevelLastChance::kPath);
}

void HundredLevelLastChance::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(returnBtn);
  giveUpBtn->OnClick(this, &HundredLevelLastChance::OnGiveUpEvent);
}

void HundredLevelLastChance::OnGiveUpEvent() {
  if (const Handle<Node> pack = std::exchange(preObj, {})) pack->Destroy();
  OnCloseEvent();
}

}  // namespace orvane
