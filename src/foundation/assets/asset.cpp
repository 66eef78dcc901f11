/*
 * Turns paths and bundle names into catalog lookups. An Asset holds only a path, so making one
 * always succeeds, and whether anything is there is found out when it is tested.
 */
#include "foundation/assets/asset.h"

#include "engine/catalog/catalog.h"

namespace orvane {

Asset::operator bool() const {
  const Catalog& catalog = Catalog::Instance();
  // A path counts as present if it names any one of the five kinds.
  return catalog.FindLayout(path_) || catalog.FindPicture(path_) || catalog.FindMaterial(path_) ||
         catalog.HasText(path_) || !catalog.FindSound(path_).empty();
}

// The qualifier is needed, as the member's own name hides the free function.
Node& Asset::Spawn(NodeRef parent) const { return orvane::Spawn(path_, parent); }

Asset AssetBundle::LoadAsset(std::string_view asset_name) const {
  return Asset(fmt::format("{}/{}", name_, asset_name));
}

Material* AssetBundle::LoadMaterial(std::string_view asset_name) const {
  return Catalog::Instance().FindMaterial(LoadAsset(asset_name).path());
}

std::vector<Asset> AssetBundle::LoadAllPictures() const {
  std::vector<Asset> pictures;
  // The slash keeps out bundles whose names merely begin alike: "room/scene1/" does not match
  // "room/scene10/".
  for (const PictureAsset* picture : Catalog::Instance().PicturesUnder(name_ + "/")) {
    pictures.emplace_back(picture->path);
  }
  return pictures;
}

}  // namespace orvane
