#include "home/rooms/level_preloader.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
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
  Report("正在检查缓存状态...", 0);
  source_->AskDownloadSize(levelLabel, WhileAlive([this](std::optional<int64_t> bytes) { OnSizeKnown(bytes); }));
}

void LevelPreloader::OnSizeKnown(std::optional<int64_t> bytes) {
  if (!bytes) return ui_.statusText->SetText("检查缓存失败，请检查网络或地址");
  if (*bytes <= 0) return CloseAsCached("资源已下载完成，请继续游戏吧！");
  ui_.statusText->SetText(fmt::format("需要下载 {:.2f} MB，是否开始预加载？", *bytes / kBytesPerMegabyte));
  StartPreload();
}

void LevelPreloader::StartPreload() {
  if (!download_.running()) download_ = Download();
}

Task LevelPreloader::Download() {
  co_await Seconds(kPauseBeforeDownload);
  Report("正在下载资源...", 0);
  const std::shared_ptr<RoomTransfer> downloadHandle = source_->Download(levelLabel);
  while (downloadHandle->state == State::kRunning) {
    Report(fmt::format("下载进度: {:.1f}%", downloadHandle->fraction * 100), downloadHandle->fraction);
    co_await NextFrame();
  }
  if (downloadHandle->state == State::kSucceeded) {
    CloseAsCached("下载完成！可以继续游戏了。");
  } else {
    ui_.statusText->SetText("下载失败: " + downloadHandle->failure);
  }
}

Task LevelPreloader::LoadLevelScene() {
  Report("正在加载关卡场景...", 0);
  const std::shared_ptr<RoomTransfer> load = source_->EnterScene("Assets/Scenes/" + levelLabel);
  while (load->state == State::kRunning) {
    ui_.progressImage->SetProgress(load->fraction);
    co_await NextFrame();
  }
  if (load->state == State::kSucceeded) {
    node().Hide();
  } else {
    ui_.statusText->SetText("场景加载失败！");
  }
}

void LevelPreloader::Report(std::string status, float fraction) {
  ui_.statusText->SetText(std::move(status));
  ui_.progressImage->SetProgress(fraction);
}

void LevelPreloader::CloseAsCached(std::string status) {
  Report(std::move(status), 1);
  Preferences::SetInt("cache_room_index", curIndex);
  node().Destroy();
}

}  // namespace orvane
