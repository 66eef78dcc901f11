#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/assets/asset.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// A way to find an asset by a folder or bundle and a name. A loader overrides only what it supports.
class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  virtual Asset Load(std::string_view bundle_name, std::string_view asset_name) = 0;
  virtual void LoadAsync(std::string_view /*bundle_name*/, std::string_view /*asset_name*/,
                         const std::function<void(Asset)>& /*on_complete*/) {}
  virtual void UnloadAsset(std::string_view /*asset_name*/) {}
  virtual void LoadBundle(std::string_view /*bundle_name*/) {}
  virtual void UnloadAll() {}
};

/// Reads the packaged resources by path.
class ResourceLoader final : public IAssetLoader {
 public:
  Asset Load(std::string_view bundle_name, std::string_view asset_name) override;
};

/// Reads from bundles, which it keeps until UnloadAll.
class AssetBundleLoader final : public IAssetLoader {
 public:
  Asset Load(std::string_view bundle_name, std::string_view asset_name) override;
  void LoadBundle(std::string_view bundle_name) override { Bundle(bundle_name); }
  void UnloadAll() override { loaded_bundles_.clear(); }

 private:
  const AssetBundle& Bundle(std::string_view name);

  std::map<std::string, AssetBundle> loaded_bundles_;
};

/// Loads assets through an exchangeable loader: ResourceManager::Load("game/effects", "lock").Spawn(parent).
class ResourceManager : public BaseSingelton<ResourceManager> {
 public:
  /// Installs a ResourceLoader unless there is a loader already. The first load does so by itself.
  static IAssetLoader& Initialize();
  static Asset Load(std::string_view bundle_name, std::string_view asset_name);
  static void LoadBundle(std::string_view bundle_name);

  std::unique_ptr<IAssetLoader> loader;
};

}  // namespace orvane
