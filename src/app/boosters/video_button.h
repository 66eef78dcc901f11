#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/node.h"

namespace orvane {

/// Makes a tap on its node's Button show a rewarded video, and tells its owner when one was watched to the end.
///
///     Handle<VideoButton> video = kit::AdvertButton(footer, "videoBtn", Key("free")).node().Add<VideoButton>("chest");
///     video->completeAction = WhileAlive([this] { Reward(); });
class VideoButton : public Component {
 public:
  /// `entry` names the placement for the analytics.
  explicit VideoButton(std::string entry = {}) : play_entry(std::move(entry)) {}

  void SetPlayEntry(std::string_view entry) { play_entry = entry; }
  /// Asks for a video. When none is ready the player is told so, and nothing is called.
  void OnClickEvent();

  void onCloseCallBack();
  void onCompleteCallBack();

  Callback completeAction;
  Callback failAction;
  /// Optional: a waiting panel, which goes when the video has ended.
  Handle<Node> loadPanel;
  std::string play_entry;

 private:
  void OnCreated() override;
  void VideoSuccess();
};

}  // namespace orvane
