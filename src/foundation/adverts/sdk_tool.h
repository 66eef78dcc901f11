#pragma once

#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace orvane {

/// Shows adverts by a status text that names the occasion, and announces a video's outcome on the event bus.
class SdkTool : public Singleton<SdkTool> {
 public:
  void ShowInsertAd(std::string_view status = "");
  /// A rewarded advert whose reward goes to nobody.
  void ShowVideoAd(std::string_view status);
  bool HasVideoAd() const { return true; }

  void VideoComplete();
  void VideFail();
  void VideoLoaded();

  // The status texts of the last requests.
  std::string m_intertStatusStr;
  std::string m_videoStatusStr;
};

}  // namespace orvane
