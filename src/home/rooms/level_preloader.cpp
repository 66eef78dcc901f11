#include "home/rooms/level_preloader.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "foundation/language/language_manager.h"
#include "foundation/state/global.h"
#include "home/rooms/room_manager.h"

namespace orvane {
namespace {

using State = RoomTransfer::State;

constexpr double kBytesPerMegabyte = 1 << 20;
constexpr double kPauseBeforeDownload = 1;

}  // namespace

void LevelPreloader::OnStarted() {
  ui_.okBtn->OnClick(this, [this] { node().Destroy(); });
  ui_.retryBtn->OnClick(this, &LevelPreloader::CheckCacheStatus);
  curIndex = RoomManager::Instance().GetRoomIndexBy(Global().curLevel) + 1;
  levelLabel = RoomKey(curIndex);
  if (curIndex > RoomManager::Instance().MaxRoomCount()) return node().Destroy();
  CheckCacheStatus();
}

void LevelPreloader::CheckCacheStatus() {
  Report(Key("rooms_download_checking"), 0);
  source_->AskDownloadSize(levelLabel, WhileAlive([this](std::optional<int64_t> bytes) { OnSizeKnown(bytes); }));
}

void LevelPreloader::OnSizeKnown(std::optional<int64_t> bytes) {
  if (!bytes) return ui_.statusText->SetText(Key("rooms_download_check_failed"));
  if (*bytes <= 0) return CloseAsCached(Key("rooms_download_cached"));
  ui_.statusText->SetText(Tr("rooms_download_needed", fmt::format("{:.2f}", *bytes / kBytesPerMegabyte)));
  StartPreload();
}

void LevelPreloader::StartPreload() {
  if (!download_.running()) download_ = Download();
}

Task LevelPreloader::Download() {
  co_await Seconds(kPauseBeforeDownload);
  Report(Key("rooms_download_starting"), 0);
  const std::shared_ptr<RoomTransfer> downloadHandle = source_->Download(levelLabel);
  while (downloadHandle->state == State::kRunning) {
    Report(Tr("rooms_download_progress", fmt::format("{:.1f}%", downloadHandle->fraction * 100)),
           downloadHandle->fraction);
    co_await NextFrame();
  }
  if (downloadHandle->state == State::kSucceeded) {
    CloseAsCached(Key("rooms_download_done"));
  } else {
    ui_.statusText->SetText(Tr("rooms_download_failed", downloadHandle->failure));
  }
}

Task LevelPreloader::LoadLevelScene() {
  Report(Key("rooms_download_loading_scene"), 0);
  const std::shared_ptr<RoomTransfer> load = source_->EnterScene("Assets/Scenes/" + levelLabel);
  while (load->state == State::kRunning) {
    ui_.progressImage->SetProgress(load->fraction);
    co_await NextFrame();
  }
  if (load->state == State::kSucceeded) {
    node().Hide();
  } else {
    ui_.statusText->SetText(Key("rooms_download_scene_failed"));
  }
}

void LevelPreloader::Report(Wording status, float fraction) {
  ui_.statusText->SetText(std::move(status));
  ui_.progressImage->SetProgress(fraction);
}

void LevelPreloader::CloseAsCached(Wording status) {
  Report(std::move(status), 1);
  Preferences::SetInt("cache_room_index", curIndex);
  node().Destroy();
}

}  // namespace orvane
