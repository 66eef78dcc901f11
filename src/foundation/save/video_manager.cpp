/*
 * Keeps the video windows in their own file, written at once by SaveData, and works out a window's
 * remaining time from its start and length.
 */
#include "foundation/save/video_manager.h"

#include "foundation/util/saturating.h"

namespace orvane {

int VideoStep::SecondsLeft() const {
  return SaturatingAdd(continueTime, -static_cast<std::int64_t>(Now().WholeSecondsSince(dateTime)));
}

VideoManager::VideoManager() : file_("VideoConfig.save") {}

VideoData& VideoManager::GetVideoData() { return *file_; }
void VideoManager::LoadGameData() { file_.Load(); }
void VideoManager::InitFirstData() { file_.Reset(); }
void VideoManager::SaveData() { file_.Save("Video Data Save Successful!"); }

}  // namespace orvane
