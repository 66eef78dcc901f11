#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/texture.h"

namespace orvane {

struct PictureAsset;

/// Packs pictures and glyphs into a few large textures as they are first drawn, so that a frame takes few draw calls.
/// When it has grown beyond its budget it starts afresh, and what is still on the screen comes back by itself.
class Atlas : public Singleton<Atlas> {
 public:
  Atlas();

  /// The copy of a picture that is sharpest at `scale` screen pixels to one of its own.
  Sprite Picture(const PictureAsset& picture, float scale, bool grey);
  Sprite Add(const Bitmap& bitmap);
  Sprite White();

  /// Call between frames: it may end every sprite that was handed out.
  void KeepWithinBudget();
  /// Changes whenever the sprites handed out so far have ended.
  int generation() const { return generation_; }
  size_t bytes() const { return bytes_; }

 private:
  /// The picture itself, then a half, a quarter and an eighth of it.
  static constexpr int kLevels = 4;
  using Copies = std::array<Sprite, kLevels>;

  struct Shelf {
    Texture* page;
    int y;
    int height;
    int used_width = 0;
  };

  void LoadCopies(const PictureAsset& picture, int first_level, bool grey, Copies& copies);
  Shelf& ShelfFor(int width, int height);
  void OpenPage();
  Texture& Hold(std::shared_ptr<Texture> texture);
  void Clear();

  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<Shelf> shelves_;
  Texture* newest_page_ = nullptr;
  int newest_page_used_height_ = 0;
  std::unordered_map<const PictureAsset*, Copies> pictures_;
  std::unordered_map<const PictureAsset*, Copies> grey_pictures_;
  size_t bytes_ = 0;
  /// What the first frame after the last fresh start needed.
  std::optional<size_t> working_bytes_ = 0;
  bool scene_changed_ = false;
  int generation_ = 0;
};

}  // namespace orvane
