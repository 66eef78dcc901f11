#pragma once

#include <filesystem>

#include "engine/scene/component.h"

namespace orvane {

class BitmapImage;

/// Shows a picture file from outside the catalog.
class LoadLocalImageSimple : public Component {
 public:
  explicit LoadLocalImageSimple(Handle<BitmapImage> image) : backgroundImage(image) {}

  /// A file that cannot be read or decoded is logged, and the old picture stays.
  void SetBackgroundFromFile(const std::filesystem::path& file);

 private:
  Handle<BitmapImage> backgroundImage;
};

}  // namespace orvane
