/*
 * Wires the buttons of the message, privacy and rating popups. Accepting the notice or choosing
 * the good rating stores a preference of 1; the bad rating only shows a tip.
 */
#include "app/settings/notices.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/util/utils.h"
#include "services/review_prompt.h"
#include "services/services.h"

namespace orvane {

void MessagePopup::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  okBtn->OnClick(this, &BaseUI::OnCloseEvent);
}

void NoticeLayer::OnStarted() {
  okBtn->OnClick(this, &NoticeLayer::Accept);
  privacyBtn->OnClick(this, [] { SDKApiToolClass::Instance().PrivacyPolicy(); });
}

// Stored before the callback runs, so that it already finds the acceptance. The node goes last,
// since `action` belongs to this component.
void NoticeLayer::Accept() {
  Preferences::SetInt("agree_privacy", 1);
  if (action) action();
  node().Destroy();
}

void RateLayer::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.badBtn->OnClick(this, &RateLayer::OnBadRating);
  ui_.goodBtn->OnClick(this, &RateLayer::OnGoodRating);
}

void RateLayer::OnBadRating() {
  AudioManger::PlayButtonSound();
  Utils::ShowGuideTip(Key("Thank you for your advice!"));
  node().Destroy();
}

void RateLayer::OnGoodRating() {
  // Set before the request, so it stays 1 even if the prompt fails.
  Preferences::SetInt("rate", 1);
  AudioManger::PlayButtonSound();
  // Stops a second tap from sending another request while the first is pending.
  ui_.goodBtn->SetEnabled(false);
  Services::Review().Request(WhileAlive([this](bool succeeded) {
    if (!succeeded) LogWarning("The store's review prompt failed.");
    node().Destroy();
  }));
}

}  // namespace orvane
