#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace orvane {

struct PictureAsset;

/// Which copy of a picture is wanted.
struct PictureLook {
  bool grey = false;
  /// With each pixel's colour multiplied by its opacity, for the programs that blend that way.
  bool premultiplied = false;

  bool operator==(const PictureLook&) const = default;
};

/// Packs pictures and glyphs into a few large textures as they are first drawn, so that a frame takes few draw calls.
/// When it has grown beyond its budget it starts afresh, and what is still on the screen comes back by itself.
class Atlas : public Singleton<Atlas> {
 public:
  Atlas();
  ~Atlas() override;

  /// The copy of a picture that is sharpest at `scale` screen pixels to one of its own. While gathering, a picture that
  /// is not yet loaded gives a blank sprite and is noted.
  Sprite Picture(const PictureAsset& picture, float scale, PictureLook look = {});
  /// A picture that will soon be drawn `pixels` large by a program of that blending, to be read with the pictures of
  /// the next frame that is drawn.
  void Prefetch(const PictureAsset& picture, Vec2 pixels, Blending blending = Blending::kStraight);
  /// Notes the pictures that are asked for and missing, in place of decoding each at once, and loads those that have
  /// been decoded in the background since. `premultiplied_blending` tells whether the frame draws with programs that
  /// blend premultiplied colours, or with the straight one instead. `covered` tells that a cover hides part of the
  /// frame: the pictures read ahead then decode in the background too.
  void StartGathering(bool premultiplied_blending = false, bool covered = false);
  /// Decodes the pictures that were noted to be seen, side by side on several threads, and loads them; false when the
  /// frame need not be painted again.
  bool LoadGathered();
  /// Whether what is drawn next lies under a cover, unseen. A missing picture it asks for is then decoded in the
  /// background, over the frames to come, and a blank stands in for it until then; no frame waits for it unless it is
  /// asked for while it is seen.
  void DrawHidden(bool hidden) { hidden_ = hidden; }
  /// Whether the frame being drawn is the first of a new scene.
  bool changing_scene() const { return changing_scene_; }
  /// Whether pictures are still being decoded in the background.
  bool decoding() const;
  Sprite Add(const Bitmap& bitmap) { return AddReady(Texture::ReadyForFiltering(bitmap)); }
  /// Add for a bitmap that Texture::ReadyForFiltering has made ready.
  Sprite AddReady(Bitmap ready);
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

  /// A file decoded into the copies that are wanted, from `first_level` on.
  struct Decoded {
    const PictureAsset* picture = nullptr;
    int first_level = 0;
    PictureLook look;
    /// Copied from the picture, so that decoding reads nothing that another thread may change.
    std::filesystem::path file;
    Vec2 size{0, 0};
    /// The copies that the atlas held when it was asked for: the smaller ones come along only where they are missing.
    std::array<bool, kLevels> present{};
    /// Up to the last level that is missing, or the last that is too large to be packed; ready for filtering.
    std::vector<Bitmap> levels;
    /// How much of each level's bitmap the picture covers.
    std::vector<Vec2> used;
    std::string error;
  };

  struct Entry {
    Copies copies;
    /// The frame that drew it last, or -1. Frames count from 1.
    int drawn = -1;
    /// Read ahead since the last change of scene, for the scene to come.
    bool read_ahead = false;
  };

  Entry& EntryOf(const PictureAsset& picture, PictureLook look);
  Copies& CopiesOf(const PictureAsset& picture, PictureLook look) { return EntryOf(picture, look).copies; }
  static Decoded Wanted(const PictureAsset& picture, int first_level, PictureLook look, const Copies& copies);
  /// Touches nothing of the atlas, so that it may run on any thread.
  static void Decode(Decoded& wanted);
  /// Of pictures in textures of their own, and of those packed into pages.
  struct Bytes {
    size_t alone = 0;
    size_t packed = 0;
  };
  /// What the copies that `wanted` will give take up, before they are decoded.
  static Bytes EstimatedBytes(const Decoded& wanted);
  /// Hands the picture to the decoding threads.
  void Note(const PictureAsset& picture, int level, PictureLook look, const Copies& copies, bool waited);
  void AddCopies(Decoded& decoded);
  Shelf& ShelfFor(int width, int height);
  void OpenPage();
  Texture& Hold(std::shared_ptr<Texture> texture);
  void KeepForNewScene(size_t budget);
  /// Frees the pictures with textures of their own whose entries `goes` picks: that ends no other sprite.
  void ReleaseLonePictures(const std::function<bool(const Entry&)>& goes);
  /// Starts afresh, but keeps the pictures with textures of their own whose entries `stays` picks, such as those that
  /// would be read again at once.
  void Clear(const std::function<bool(const Entry&)>& stays);

  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<Shelf> shelves_;
  Texture* newest_page_ = nullptr;
  int newest_page_used_height_ = 0;
  /// By look: plain, grey, premultiplied, and grey and premultiplied.
  std::array<std::unordered_map<const PictureAsset*, Entry>, 4> pictures_;
  /// The textures of the pictures that are too large to be packed.
  std::unordered_set<const Texture*> lone_pictures_;
  int frame_ = 0;
  struct Prefetched {
    const PictureAsset* picture;
    float scale;
    Blending blending;
  };
  std::vector<Prefetched> prefetched_;
  size_t bytes_ = 0;
  /// What the first frame after the last fresh start needed.
  std::optional<size_t> working_bytes_ = 0;
  bool scene_changed_ = false;
  /// Whether the frame being drawn is the first of a new scene.
  bool changing_scene_ = false;
  bool gathering_ = false;
  bool hidden_ = false;
  /// Whether the decoder holds back what is hidden until this frame's wait is over.
  bool held_ = false;
  /// Whether this frame has noted a picture that it waits for.
  bool waiting_ = false;
  /// The pixels of the pictures that this frame has read at once while gathering.
  float read_at_once_ = 0;
  class Decoder;
  /// Decodes what is noted while gathering, as it is noted, and what is hidden, over several frames. Its decoding
  /// threads hold nothing of the atlas's own, so that a fresh start never waits for them.
  std::unique_ptr<Decoder> decoder_;
  int generation_ = 0;
};

}  // namespace orvane
