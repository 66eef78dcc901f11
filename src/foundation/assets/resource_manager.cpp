/*
 * Sends static load calls to whichever loader is installed, creating a ResourceLoader on first
 * use. Both loaders build the same path; the bundle loader also records the bundle.
 */
#include "foundation/assets/resource_manager.h"

namespace orvane {

Asset ResourceLoader::Load(std::string_view bundle_name, std::string_view asset_name) {
  return Asset(fmt::format("{}/{}", bundle_name, asset_name));
}

Asset AssetBundleLoader::Load(std::string_view bundle_name, std::string_view asset_name) {
  return Bundle(bundle_name).LoadAsset(asset_name);
}

const AssetBundle& AssetBundleLoader::Bundle(std::string_view name) {
  // Map entries stay in place as others are added, so this reference holds until UnloadAll.
  return loaded_bundles_.try_emplace(std::string(name), name).first->second;
}

IAssetLoader& ResourceManager::Initialize() {
  auto& loader = Instance().loader;
  if (!loader) loader = std::make_unique<ResourceLoader>();
  return *loader;
}

Asset ResourceManager::Load(std::string_view bundle_name, std::string_view asset_name) {
  return Initialize().Load(bundle_name, asset_name);
}

// With the default loader this does nothing, as ResourceLoader does not override LoadBundle.
void ResourceManager::LoadBundle(std::string_view bundle_name) { Initialize().LoadBundle(bundle_name); }

}  // namespace orvane
