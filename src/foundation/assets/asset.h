#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

class Node;
class NodeRef;
struct Material;

/// The bundle of the board's effects, which also carries the rigs' material.
inline constexpr std::string_view kEffectsBundle = "vorn_effect";

/// What the loaders hand out: a place in the catalog. It tests false when nothing is there.
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const;

  /// Builds the layout. One that does not exist is a fault.
  Node& Spawn(NodeRef parent) const;

 private:
  std::string path_;
};

/// A named set of assets: those whose catalog path begins with the name and a slash.
class AssetBundle {
 public:
  explicit AssetBundle(std::string_view name) : name_(name) {}

  const std::string& name() const { return name_; }
  Asset LoadAsset(std::string_view asset_name) const;
  /// Null when the bundle carries no material of that name.
  Material* LoadMaterial(std::string_view asset_name) const;
  /// In the order of their paths.
  std::vector<Asset> LoadAllPictures() const;

 private:
  std::string name_;
};

}  // namespace orvane
