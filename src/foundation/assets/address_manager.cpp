/*
 * Answers whether a key leads to an asset, at once through IsCached or after a short wait through
 * PreloadAssetAsync. Both rely on Asset testing false when the catalog has nothing at that path.
 */
#include "foundation/assets/address_manager.h"

#include "engine/core/log.h"

namespace orvane {
namespace {

constexpr double kPreloadPauseSeconds = 1;
constexpr std::string_view kUnknownKey = "unknown key";

}  // namespace

void AddressManager::IsCached(std::string_view key, const std::function<void(bool)>& on_complete) {
  const bool known = static_cast<bool>(LoadAsset(key));
  if (known) {
    LogError("检查缓存成功: {}", key);
  } else {
    LogError("检查缓存失败: {} {}", kUnknownKey, key);
  }
  if (on_complete) on_complete(known);
}

// The key and callbacks are taken by value because the coroutine still uses them after its pauses,
// when the caller's own may be gone.
Task AddressManager::PreloadAssetAsync(std::string key, std::function<void(float)> on_progress,
                                       std::function<void(bool)> on_complete) {
  co_await Seconds(kPreloadPauseSeconds);
  LogError("预缓存开始 [{}]", key);
  LogError("预缓存 [{}]: {}", key, 0);
  if (on_progress) on_progress(0);
  co_await NextFrame();

  const bool succeeded = static_cast<bool>(LoadAsset(key));
  if (succeeded) {
    LogError("预缓存成功 [{}]", key);
  } else {
    LogError("预缓存失败 [{}]: {}", key, kUnknownKey);
  }
  // Progress knows only two steps, 0 and 1. It reaches 1 on failure too, so success must be read
  // from on_complete, which comes last.
  if (on_progress) on_progress(1);
  if (on_complete) on_complete(succeeded);
}

}  // namespace orvane
