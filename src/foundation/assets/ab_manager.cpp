/*
 * Hands out asset bundles by name and remembers those in use. GetBundle and AddBundle fill the map
 * and UnLoadAsset empties it, while the two callback methods pass on a bundle without storing it.
 * A caller who wants such a bundle kept passes it to AddBundle.
 */
#include "foundation/assets/ab_manager.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"

namespace orvane {
namespace {

constexpr std::string_view kDownloadedBundle = "room/scene1";

}  // namespace

AssetBundle ABManager::GetBundle(std::string_view bundle_name) {
  // An entry is made only on the first request. The caller gets a copy, which stays usable after
  // UnLoadAsset.
  return bundles_.try_emplace(std::string(bundle_name), bundle_name).first->second;
}

void ABManager::UnLoadAsset(std::string_view bundle_name) { bundles_.erase(std::string(bundle_name)); }

void ABManager::AddBundle(std::string_view bundle_name, AssetBundle bundle) {
  bundles_.try_emplace(std::string(bundle_name), std::move(bundle));
}

void ABManager::LoadFromFileAsync(std::string_view bundle_name, BundleCallback on_loaded) {
  // The bundle is built before the delay and owns its name, so the caller's text need not outlive
  // this call.
  After(0, [bundle = AssetBundle(bundle_name), on_loaded = std::move(on_loaded)] {
    if (on_loaded) on_loaded(bundle);
  });
}

// Every room ships in the catalog, so the reply only confirms the bundle; its bytes are not used.
void ABManager::DownloadAssetBundle(BundleCallback action) {
  const std::string url = fmt::format("{}/{}", Settings::Get("content_server_url"), kDownloadedBundle);
  Http::Instance().Send({.url = url}, [action = std::move(action)](const HttpResponse& response) {
    // On a failed request the callback is not called at all, so a caller must not wait on it
    // alone.
    if (!response.ok()) {
      LogError("下载失败: {}", response.error);
    } else if (action) {
      action(AssetBundle(kDownloadedBundle));
    }
  });
}

}  // namespace orvane
