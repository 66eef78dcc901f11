/*
 * Offers the removal of adverts for two hours at a time. The window lives in the saved video data,
 * where the home step opens it and the button counts it down. The popup sells two bundles, and a
 * wallet that already has removeAds stops the offer at the home step.
 */
#include "offers/remove_ads/remove_ads.h"

#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/video_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr int kFromLevel = 16;
constexpr int kWindowSeconds = 2 * kSecondsPerHour;
constexpr int kInterstitialsPerReminder = 8;
constexpr double kLingerSeconds = 5;

std::optional<VideoStep>& Window() { return VideoManager::Instance().GetVideoData().noAdsPackData; }

std::array<RewardConfig, 2> Variants() {
  using enum RewardType;
  return {{
      {.title = "removeAds_pack1",
       .list = {{TNT, -15}, {Lightball, -15}},
       .isRemoveAd = true,
       .coin = 2000,
       .price = 2.99f},
      {.title = "removeAds_pack2",
       .list = {{Hammer, 2}, {Glove, 2}, {Cannon, 2}, {Dice, 2}},
       .isRemoveAd = true,
       .coin = 7000,
       .price = 7.99f},
  }};
}

}  // namespace

void OpenRemoveAdsWindow(int seconds) {
  Window() = VideoStep{Now(), seconds, 1};
  VideoManager::Instance().SaveData();
}

void InitRemoveAd(const HomePanels& panels) {
  if (Global().curLevel < kFromLevel || Wallet().removeAds) return;
  int& interstitials = Global().isShowInters;
  // Held by reference, so that a window opened just below is seen at the end of the same call and
  // its button is added at once.
  const auto& window = Window();
  if (interstitials >= 1) {
    if (!window || window->dateTime.day_of_year() != Now().day_of_year()) {
      OpenRemoveAdsWindow(kWindowSeconds);
      UIPopManager::Instance().AddPopList(PopLayerName::RemoveAdPack);
    } else if (window->SecondsLeft() >= 1 && interstitials % kInterstitialsPerReminder == 0) {
      UIPopManager::Instance().AddPopList(PopLayerName::RemoveAdPack);
      ++interstitials;  // So that the next home screen does not remind again.
    }
  }
  // More time left than the window lasts would mean a start in the future, as after the clock is
  // set back, and such a window gets no button.
  if (window && window->SecondsLeft() >= 1 && window->SecondsLeft() <= window->continueTime) {
    AddHomeButton(panels.right, RemoveAdsBtn::kPath);
  }
}

void RemoveAdsPack::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(ui_.m_closeBtn);
  for (size_t i = 0; i < ui_.cards.size(); ++i) {
    // Copied, because the sale comes after the temporary array is gone. The bundles pair with the
    // cards by index.
    const RewardConfig variant = Variants()[i];
    ui_.cards[i].contents->Set(variant);
    OnSold(ui_.cards[i].price, [this, variant] { CompletePurchase(variant, variant.title, variant.price); });
  }
}

void RemoveAdsBtn::OnCreated() {
  OfferButton::OnCreated();
  // The lines below read the window without a check, so a button created before any window was
  // saved opens one itself.
  if (!Window()) OpenRemoveAdsWindow(kWindowSeconds);
  if (Window()->SecondsLeft() <= 0) return ShowFinished();
  // It runs a second longer than the window, so that 00:00:00 shows too.
  Countdown::Start(
      this, parts_.caption->label(), [] { return Window()->SecondsLeft() + 1; }, [this] { ShowFinished(); },
      [](std::int64_t seconds) { return FormatHoursMinutesSeconds(seconds - 1); });
}

void RemoveAdsBtn::ShowFinished() {
  parts_.caption->SetText(Key("event_time_up"));
  parts_.button->SetEnabled(false);
  node().DestroyAfter(kLingerSeconds);
}

}  // namespace orvane
