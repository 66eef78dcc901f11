#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/task.h"
#include "foundation/assets/asset.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Loads assets by their key, which is their catalog path. They all ship with the game, so nothing has to be fetched.
class AddressManager : public BaseSingelton<AddressManager> {
 public:
  static Asset GetAsset(std::string_view key) { return LoadAsset(key); }
  static Asset LoadAsset(std::string_view key) { return Asset(std::string(key)); }

  /// Tells whether the asset can be had without a download.
  static void IsCached(std::string_view key, const std::function<void(bool cached)>& on_complete);

  /// Makes sure of the asset after a second's pause. Either callback may be empty.
  Task PreloadAssetAsync(std::string key, std::function<void(float fraction)> on_progress,
                         std::function<void(bool succeeded)> on_complete);
};

}  // namespace orvane
