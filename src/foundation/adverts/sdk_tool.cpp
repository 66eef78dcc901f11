/*
 * Remembers the status text of each advert request before passing it to SDKApiToolClass, and
 * announces video outcomes as events.
 */
#include "foundation/adverts/sdk_tool.h"

#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/events/events.h"

namespace orvane {

void SdkTool::ShowInsertAd(std::string_view status) {
  m_intertStatusStr = status;
  SDKApiToolClass::getInstance().showInterstitial();
}

void SdkTool::ShowVideoAd(std::string_view status) {
  m_videoStatusStr = status;
  // The empty callback means that earning the reward runs nothing; the status text doubles as the
  // entry name for the analytics.
  SDKApiToolClass::getInstance().showRewardedAds({}, status);
}

// Completion and failure share one event, so listeners must read the text to tell them apart.
void SdkTool::VideoComplete() { EventManager::TriggerEvent(events::kVideoCallback, "complete"); }

void SdkTool::VideFail() { EventManager::TriggerEvent(events::kVideoCallback, "fail"); }

void SdkTool::VideoLoaded() { EventManager::TriggerEvent(events::kVideoLoaded); }

}  // namespace orvane
