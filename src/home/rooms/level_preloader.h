#pragma once

#include "engine/scene/task.h"
#include "foundation/kit/controls.h"
#include "home/rooms/room_source.h"

namespace orvane {

/// A status panel that makes sure the next room is on the device, and closes itself once it is. After a failure it
/// stays until the player closes it.
class LevelPreloader : public Component {
 public:
  static constexpr std::string_view kPath = "Room/LevelPreloader";

  struct Widgets {
    Handle<kit::ProgressBar> progressImage;
    Handle<Label> statusText;
    Handle<Button> okBtn;
    Handle<Button> retryBtn;
  };

  LevelPreloader(Widgets widgets, std::shared_ptr<RoomSource> source)
      : ui_(std::move(widgets)), source_(std::move(source)) {}

  void CheckCacheStatus();
  void StartPreload();
  Task LoadLevelScene();

 private:
  void OnStarted() override;
  void OnSizeKnown(std::optional<int64_t> bytes);
  Task Download();
  void Report(Wording status, float fraction);
  void CloseAsCached(Wording status);
  /// Says what went wrong, and offers to try again.
  void Fail(Wording status);
  /// The retry button stands only after a failure; the close button is always there.
  void OfferRetry(bool offered);

  Widgets ui_;
  std::shared_ptr<RoomSource> source_;
  std::string levelLabel = "room6";
  int curIndex = 0;
  Task download_;
};

void BuildLevelPreloader(Node& root, std::shared_ptr<RoomSource> source);

}  // namespace orvane
