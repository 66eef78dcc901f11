/*
 * Runs one step of the chain pack, from its locked state through a free claim or a purchase to the
 * tick. SetData must come first, since the other calls depend on the stored step. Both ways of
 * taking a step record it with TakeChainStep and then meet in ShowClaim, which plays the rewards
 * and raises the event to unlock the next step. The isTouch flag is shared by both, so a step is
 * taken once.
 */
#include "offers/chain_pack/chain_frame.h"

#include "app/shop/purchase_complete.h"
#include "engine/scene/screen.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/padlock.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/utils.h"
#include "offers/chain_pack/chain_rules.h"
#include "offers/shared/offer_effects.h"

namespace orvane {
namespace {

constexpr size_t kRewardsInChest = 4;
constexpr size_t kMostRewardsSpreadOut = 5;
constexpr double kGapBetweenRewards = 0.1;
constexpr Vec2 kFlyOutLift{0, 0.6f * kCanvasUnitsPerWorldUnit};
constexpr std::string_view kLockedTip = "Claim previous offer to unlock!";
constexpr float kChestBubbleArrow = 120;
constexpr Vec2 kChestBubbleShift{120, 220};

}  // namespace

void CicleFrame6::ToggleChestBubble() {
  // A second tap closes the bubble. The handle is emptied in the same move, so the next tap opens
  // a new one.
  if (chest_bubble_) return std::exchange(chest_bubble_, {})->Destroy();
  AudioManger::PlayButtonSound();
  auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, node());
  bubble.SetReward(m_step.list);
  bubble.SetPoint(kChestBubbleArrow);
  // Towards the middle of the screen, from whichever side the chest stands on.
  const Node& chest = ui_.chest->node();
  // A chest at a world x above 0 gets its bubble 120 to the left, and any other gets it 120 to the
  // right.
  const bool right = chest.world_position().x > 0;
  bubble.node().SetLocalPosition(node().FromWorld(chest.world_position()) +
                                 Vec2(right ? -kChestBubbleShift.x : kChestBubbleShift.x, kChestBubbleShift.y));
  right ? bubble.RightDown() : bubble.LeftDown();
  chest_bubble_ = bubble.node();
}

void CicleFrame6::SetData(int index, const BookStep& step) {
  m_curIndex = index;
  m_step = step;
  node().SetName(fmt::format("frame{}", index));
  // Up to three rewards are shown side by side; from four on, a chest stands for them and a tap
  // lists them.
  if (step.list.size() < kRewardsInChest) {
    ui_.rewardRoot->Set(step.list);
  } else {
    ui_.chest->node().Show();
    ui_.chest->InitBox(step.boxKind);
    ui_.chest->node().Add<Button>().OnClick(this, &CicleFrame6::ToggleChestBubble);
  }

  const bool paid = IsPaidChainStep(step);
  ui_.freeBtn->node().SetActive(!paid);
  ui_.payBtn->node().SetActive(paid);
  if (!paid) return ui_.freeBtn->OnClick(this, &CicleFrame6::OnFreeClick);
  ui_.payBtn->Setup(ChainGiftOf(step));
  ui_.payBtn->SetBuyGoodsAction(WhileAlive([this](GiftID gift) { BuyGoodsAction(gift); }));
  // The button's flag runs opposite to isUnLock: it is given true while the step is locked.
  // SetUnlock keeps to the same rule.
  ui_.payBtn->SetUnLocked(!isUnLock, WhileAlive([this] { OnPayClick(); }));
  ShowPriceLocked(!isUnLock);
}

// A paid step has no padlock of its own, so its price stays muted until it can be bought. It still answers a tap.
void CicleFrame6::ShowPriceLocked(bool locked) { kit::SetTone(ui_.payBtn, locked ? kit::kMuted : kit::kGo); }

void CicleFrame6::SetUnlock(bool unlocked, bool animated) {
  isUnLock = unlocked;
  LightUp();
  if (IsPaidChainStep(m_step)) {
    ui_.payBtn->isUnlock = !unlocked;
    ShowPriceLocked(!unlocked);
    // Paid steps leave before the padlock, so the animation and its sound are for free steps
    // alone.
    return;
  }
  ui_.lockObj->SetActive(!unlocked);
  if (!animated) return;
  SpringPadlock(*ui_.lockObj);
  AudioManger::PlaySound("booster_reveal");
}

void CicleFrame6::SetClaim() {
  // A step shown as taken can't be taken again by a late tap or purchase.
  isTouch = true;
  ui_.gouObj->SetScale(1);
  ui_.freeBtn->node().Hide();
  ui_.payBtn->node().Hide();
  LightUp();
}

void CicleFrame6::LightUp() { kit::SetTone(this, kit::kReward); }

void CicleFrame6::OnFreeClick() {
  AudioManger::PlayButtonSound();
  if (!isUnLock) return Utils::ShowGuideTip2(Key(kLockedTip));
  // The lock is tested first, so tapping a locked step shows the tip without using up its one
  // claim.
  if (std::exchange(isTouch, true)) return;
  ui_.freeBtn->SetEnabled(false);
  // The step is taken before the animation starts, so the claim does not depend on the animation
  // reaching its end.
  TakeChainStep(m_curIndex);
  ShowClaim(ui_.freeBtn->node());
}

void CicleFrame6::OnPayClick() {
  if (!isUnLock) Utils::ShowGuideTip2(Key(kLockedTip));
}

void CicleFrame6::BuyGoodsAction(GiftID gift) {
  if (std::exchange(isTouch, true)) return;
  ReportPurchase(GiftName(gift), GiftPrice(gift));
  TakeChainStep(m_curIndex);
  // The purchase is already recorded here; only the claim animation waits for the player to
  // continue.
  OpenPopup<PurchaseComplete>(PurchaseComplete::kPath).SetContinueAction(WhileAlive([this] {
    ShowClaim(ui_.payBtn->node());
  }));
}

Task CicleFrame6::ShowClaim(Handle<Node> button) {
  EventManager::TriggerEvent(events::kShieldClose);
  ScaleTo(button, 0, 0.2);
  co_await Seconds(0.1);
  ScaleTo(ui_.gouObj, 1, 0.2);
  SpawnOfferEffect("Assets/Module/book/Prefabs/RewardIn_2", ui_.gouObj->canvas_position());
  GetReward();
  // GetReward is not awaited, so this wait covers it: three rewards take 0.3 seconds to set off,
  // and the next step unlocks 0.8 seconds later.
  co_await Seconds(kGapBetweenRewards * m_step.list.size() + 0.8);
  EventManager::TriggerEvent(events::kUnlockNextStep, m_curIndex);
}

Task CicleFrame6::GetReward() {
  for (int i = 0; i < std::ssize(m_step.list); ++i) {
    FloatRewardIcon(m_step.list[i], RewardPlace(i) + kFlyOutLift);
    co_await Seconds(kGapBetweenRewards);
  }
}

// A chest's rewards come out in two rows, of two and of up to three.
Vec2 CicleFrame6::RewardPlace(int reward) const {
  // Without a chest, a reward rises from its own icon.
  if (m_step.list.size() < kRewardsInChest) return ui_.rewardRoot->items()[reward]->node().canvas_position();
  const Vec2 chest = ui_.chest->node().canvas_position();
  // Six or more would not fit in the two rows, so they all leave from the chest's centre.
  if (m_step.list.size() > kMostRewardsSpreadOut) return chest;
  // Relative to the chest, rewards 0 and 1 start at x -50 and 50 in the lower row, and 2, 3 and 4
  // at -50, 50 and 150 in the upper one.
  return chest + (reward < 2 ? Vec2(100 * reward - 50, 20) : Vec2(100 * reward - 250, 100));
}

}  // namespace orvane
