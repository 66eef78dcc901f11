#pragma once

#include <optional>

#include "engine/core/calendar.h"
#include "engine/storage/save_file.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// A window of time with a counter.
struct VideoStep {
  DateTime dateTime;     // When it began.
  int continueTime = 0;  // Its length in seconds.
  int count = 0;

  /// Zero or less once it is over.
  int SecondsLeft() const;

  ORVANE_FIELDS(dateTime, continueTime, count)
};

/// The window of a pack that pops up once.
struct PackageStep {
  DateTime dateTime;
  int continueTime = 0;
  bool isPop = false;
  ORVANE_FIELDS(dateTime, continueTime, isPop)
};

struct VideoData {
  VideoStep freeCoinData{.dateTime = Now(), .count = 5};  // The free-coins ladder, counting the videos left.
  VideoStep shopCoinData{.dateTime = Now().AddSeconds(-30 * kSecondsPerMinute), .count = 100};
  std::optional<VideoStep> noAdsPackData;  // The two offer windows are opened by their screens.
  std::optional<VideoStep> starterPackData;
  ORVANE_FIELDS(freeCoinData, shopCoinData, noAdsPackData, starterPackData)
};

/// Keeps the home screen's video ladder and offer windows in a file of their own.
class VideoManager : public BaseSingelton<VideoManager> {
 public:
  VideoManager();

  VideoData& GetVideoData();
  void LoadGameData();
  void InitFirstData();
  void SaveData();
  SaveFileBase& file() { return file_; }

 private:
  SaveFile<VideoData> file_;
};

}  // namespace orvane
