/*
 * Downloads a room ahead of play and shows the progress in a popup. The start picks the room from
 * the current level, CheckCacheStatus asks for its download size, and the answer leads to a
 * failure message, to closing as cached or to the download. A failure offers a retry, which begins
 * again with the size check. Success stores the room's number in the preferences and destroys the
 * popup.
 */
#include "home/rooms/level_preloader.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/language/language_manager.h"
#include "foundation/state/global.h"
#include "home/rooms/room_manager.h"

namespace orvane {
namespace {

using State = RoomTransfer::State;
using Failure = RoomTransfer::Failure;

constexpr double kBytesPerMegabyte = 1 << 20;
constexpr double kPauseBeforeDownload = 1;
/// Where the close button stands when the retry button stands beside it.
constexpr float kOkBesideRetry = 196;

std::string_view FailureKey(Failure reason) {
  switch (reason) {
    case Failure::kNoConnection:
      return "rooms_download_failed_offline";
    case Failure::kTimeout:
      return "rooms_download_failed_timeout";
    case Failure::kNotFound:
      return "rooms_download_failed_missing";
    case Failure::kDiskFull:
      return "rooms_download_failed_disk_full";
    case Failure::kBadData:
      return "rooms_download_failed_damaged";
    case Failure::kUnknown:
      // Leaves the switch for the general message. Without a default label, a compiler can warn
      // when a new reason has no case.
      break;
  }
  return "rooms_download_failed";
}

}  // namespace

void LevelPreloader::OnStarted() {
  ui_.okBtn->OnClick(this, [this] { node().Destroy(); });
  ui_.retryBtn->OnClick(this, &LevelPreloader::CheckCacheStatus);
  curIndex = RoomManager::Instance().GetRoomIndexBy(Global().curLevel) + 1;
  levelLabel = RoomKey(curIndex);
  // Past the last room there is nothing to fetch, so the popup closes before the source is asked.
  if (curIndex > RoomManager::Instance().MaxRoomCount()) return node().Destroy();
  CheckCacheStatus();
}

void LevelPreloader::CheckCacheStatus() {
  OfferRetry(false);
  Report(Key("rooms_download_checking"), 0);
  // The close button may destroy the popup before the answer comes, so the callback is bound to
  // its life.
  source_->AskDownloadSize(levelLabel, WhileAlive([this](std::optional<int64_t> bytes) { OnSizeKnown(bytes); }));
}

void LevelPreloader::OnSizeKnown(std::optional<int64_t> bytes) {
  // No value means that the size could not be learned and a retry may help; zero means that
  // nothing is left to download.
  if (!bytes) return Fail(Key("rooms_download_check_failed"));
  if (*bytes <= 0) return CloseAsCached(Key("rooms_download_cached"));
  // The divisor is a double, so the fraction survives: 1,572,864 bytes give 1.5.
  ui_.statusText->SetText(Tr("rooms_download_needed", FormatDecimal(*bytes / kBytesPerMegabyte, 2)));
  StartPreload();
}

void LevelPreloader::StartPreload() {
  // Keeps a second call from replacing the task while it is still downloading.
  if (download_.running()) return;
  OfferRetry(false);
  download_ = Download();
}

Task LevelPreloader::Download() {
  co_await Seconds(kPauseBeforeDownload);
  Report(Key("rooms_download_starting"), 0);
  const std::shared_ptr<RoomTransfer> downloadHandle = source_->Download(levelLabel);
  // Polls the transfer once a frame. The shared pointer keeps it alive between frames.
  while (downloadHandle->state == State::kRunning) {
    Report(Tr("rooms_download_progress", FormatPercent(downloadHandle->fraction, 1)), downloadHandle->fraction);
    co_await NextFrame();
  }
  if (downloadHandle->state == State::kSucceeded) {
    CloseAsCached(Key("rooms_download_done"));
  } else {
    LogWarning("room {} did not download ({})", curIndex, downloadHandle->failure);
    Fail(Key(FailureKey(downloadHandle->reason)));
  }
}

Task LevelPreloader::LoadLevelScene() {
  OfferRetry(false);
  Report(Key("rooms_download_loading_scene"), 0);
  const std::shared_ptr<RoomTransfer> load = source_->EnterScene("Assets/Scenes/" + levelLabel);
  while (load->state == State::kRunning) {
    ui_.progressImage->SetProgress(load->fraction);
    co_await NextFrame();
  }
  if (load->state == State::kSucceeded) {
    // Hides the popup, where a finished download destroys it. If the scene fails, the retry button
    // goes back to the size check, not straight to the scene.
    node().Hide();
  } else {
    Fail(Key("rooms_download_scene_failed"));
  }
}

void LevelPreloader::Report(Wording status, float fraction) {
  ui_.statusText->SetText(std::move(status));
  ui_.progressImage->SetProgress(fraction);
}

void LevelPreloader::Fail(Wording status) {
  // Leaves the progress bar where it stopped, which Report would not.
  ui_.statusText->SetText(std::move(status));
  OfferRetry(true);
}

void LevelPreloader::OfferRetry(bool offered) {
  ui_.retryBtn->node().SetActive(offered);
  ui_.okBtn->node().SetPosition({offered ? kOkBesideRetry : 0, 0});
}

void LevelPreloader::CloseAsCached(Wording status) {
  Report(std::move(status), 1);
  Preferences::SetInt("cache_room_index", curIndex);
  // Comes last because it ends this component's life; callers must not use members afterwards.
  node().Destroy();
}

}  // namespace orvane
