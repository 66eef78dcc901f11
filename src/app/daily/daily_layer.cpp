/*
 * Opens the day panels according to the saved count of claims and lets the player take the gift
 * that is due. The panels come from the layout locked, and OnStarted changes those up to today's.
 * A claim ends the popup.
 */
#include "app/daily/daily_layer.h"

#include "app/daily/daily_gifts.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/save/save_manager.h"

namespace orvane {

void DailyLayer::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  const int claimed = Single().dailyNum;
  for (int index = 0; index < std::ssize(dayImages); ++index) {
    const bool claimable = index == claimed && DailyGiftIsDue();
    // With 2 days claimed and a gift due, indexes 0 and 1 get the tick, index 2 gets the button,
    // and the loop ends at 3.
    if (index >= claimed && !claimable) break;
    Node& day = *dayImages[index];
    kit::SetTone(day, claimable ? kit::kReward : kit::kFrame);
    day.Child("lock").Hide();
    day.Child(claimable ? "claimBtn" : "OkBg").Show();
    if (claimable) day.Child("claimBtn").Get<Button>().OnClick(this, &DailyLayer::OnClaimClick);
  }
  AudioManger::PlaySound("ui_daily");
}

void DailyLayer::OnClaimClick() {
  AudioManger::PlaySound("ui_daily_reward");
  // Read before ClaimDailyGift, which moves `dailyNum` on to the next day.
  const bool flies_home = At(kDailyGifts, Single().dailyNum).reward.type != RewardType::None;
  node().Get<UIInterface>().SetIsReward(flies_home);
  ClaimDailyGift();
  node().Destroy();
}

void DailyBtn::OnStarted() {
  node().Get<Button>().OnClick(this, [] {
    AudioManger::PlayButtonSound();
    OpenPopup(DailyLayer::kPath);
  });
  // At once, so that its first frame already shows the dot of a gift that waits.
  ShowDot();
  // Repeated, since the server's date can arrive or change while the button is on screen.
  Every(1, 1, [this] { ShowDot(); });
}

void DailyBtn::ShowDot() { node().Child("dot").SetActive(DailyGiftIsDue()); }

}  // namespace orvane
