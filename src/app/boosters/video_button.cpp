/*
 * Turns a tap into a rewarded advert. A video watched to the end comes back through
 * onCompleteCallBack, and after a short delay VideoSuccess removes the waiting panel, counts the
 * video and calls the owner.
 */
#include "app/boosters/video_button.h"

#include "engine/ui/button.h"
#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

/// Seconds for the advert to leave the screen before the reward shows.
constexpr double kRewardDelay = 0.05;

}  // namespace

void VideoButton::OnCreated() { node().Get<Button>().OnClick(this, &VideoButton::OnClickEvent); }

void VideoButton::OnClickEvent() {
  // WhileAlive drops the answer if this button has gone by then.
  SDKApiToolClass::Instance().showRewardedAds(WhileAlive([this] { onCompleteCallBack(); }), play_entry);
}

void VideoButton::onCloseCallBack() {
  if (loadPanel) loadPanel->Destroy();
  if (failAction) failAction();
}

void VideoButton::onCompleteCallBack() {
  After(kRewardDelay, [this] { VideoSuccess(); });
}

void VideoButton::VideoSuccess() {
  if (loadPanel) loadPanel->Destroy();
  ++Single().video_all_accumulate_num;
  if (completeAction) completeAction();
}

}  // namespace orvane
