#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/assets/asset.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Keeps the asset bundles that are in use, from their first use until they are unloaded.
class ABManager : public BaseSingelton<ABManager> {
 public:
  using BundleCallback = std::function<void(const AssetBundle&)>;

  void LoadFromFile(std::string_view bundle_name) { GetBundle(bundle_name); }
  AssetBundle GetBundle(std::string_view bundle_name);
  void UnLoadAsset(std::string_view bundle_name);
  bool IsLoaded(std::string_view bundle_name) const { return bundles_.contains(bundle_name); }

  /// Keeps a bundle that was loaded elsewhere, unless the name is taken.
  void AddBundle(std::string_view bundle_name, AssetBundle bundle);
  /// Hands the bundle over in the next step, without keeping it.
  void LoadFromFileAsync(std::string_view bundle_name, BundleCallback on_loaded);
  /// Asks the content server for the first room's bundle. A failure is only logged.
  void DownloadAssetBundle(BundleCallback action);

 private:
  std::map<std::string, AssetBundle, std::less<>> bundles_;
};

}  // namespace orvane
