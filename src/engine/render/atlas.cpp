#include "engine/render/atlas.h"

#include "engine/catalog/catalog.h"

namespace orvane {
namespace {

constexpr int kPageSide = 2048;
/// Anything with a longer side gets a texture of its own.
constexpr int kLongestPackedSide = 700;
constexpr int kShelfHeightStep = 8;
constexpr size_t kMegabyte = 1 << 20;
/// A change of scene hides the cost of a fresh start, so that is where it is preferred.
constexpr size_t kBudgetAtSceneChange = 40 * kMegabyte;
constexpr size_t kBudget = 80 * kMegabyte;
/// Bilinear filtering skips pixels below about half size; there the next smaller copy takes over.
constexpr float kSmallestScale = 0.45f;

bool IsPacked(const Bitmap& bitmap) { return std::max(bitmap.width(), bitmap.height()) <= kLongestPackedSide; }

Bitmap LoadOrBlank(const PictureAsset& picture) {
  try {
    return Bitmap::Load(picture.file);
  } catch (const BitmapError& error) {
    ReportFault(fmt::format("the picture {} cannot be read: {}", picture.path, error.what()));
    return Bitmap(1, 1);
  }
}

}  // namespace

Atlas::Atlas() {
  OnSceneLoaded().Add(this, [this](const std::string&) { scene_changed_ = true; });
}

Sprite Atlas::Picture(const PictureAsset& picture, float scale, bool grey) {
  int level = 0;
  for (; level < kLevels - 1 && scale < kSmallestScale; ++level) scale *= 2;
  Copies& copies = (grey ? grey_pictures_ : pictures_)[&picture];
  if (!copies[level].texture) LoadCopies(picture, level, grey, copies);
  return copies[level];
}

// The smaller copies come along while the file is decoded anyway: most things shrink away in the end.
void Atlas::LoadCopies(const PictureAsset& picture, int first_level, bool grey, Copies& copies) {
  Bitmap bitmap = LoadOrBlank(picture);
  if (grey) bitmap.TurnGrey();
  Vec2 exact_size(bitmap.width(), bitmap.height());
  for (int level = 0; level < kLevels && (level <= first_level || !copies[level].texture); ++level) {
    if (level > 0) {
      bitmap = bitmap.Halved();
      exact_size /= 2;
    }
    if (level < first_level) continue;
    // Halving an odd side leaves a part of a pixel over, at the right or the bottom.
    const Vec2 used = exact_size / Vec2(bitmap.width(), bitmap.height());
    copies[level] = Add(bitmap).Part({{0, 1 - used.y}, {used.x, 1}});
    if (!IsPacked(bitmap)) return;
  }
}

Sprite Atlas::Add(const Bitmap& bitmap) {
  if (!IsPacked(bitmap)) return Hold(Texture::SizedFor(bitmap)).Put(bitmap);
  const int width = bitmap.width() + 2 * Texture::kPadding;
  Shelf& shelf = ShelfFor(width, bitmap.height() + 2 * Texture::kPadding);
  return shelf.page->Put(bitmap, std::exchange(shelf.used_width, shelf.used_width + width), shelf.y);
}

Sprite Atlas::White() {
  if (!newest_page_) OpenPage();
  return newest_page_->white;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  const int tallest = height + height / 4 + kShelfHeightStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.height <= tallest && shelf.used_width + width <= kPageSide;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return *best;

  height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  if (!newest_page_ || newest_page_used_height_ + height > kPageSide) OpenPage();
  shelves_.push_back({newest_page_, newest_page_used_height_, height});
  newest_page_used_height_ += height;
  return shelves_.back();
}

void Atlas::OpenPage() {
  newest_page_ = &Hold(std::make_shared<Texture>(kPageSide, kPageSide));
  const Bitmap white(2, 2, {255, 255, 255, 255});
  newest_page_->white = newest_page_->Put(white);
  newest_page_used_height_ = white.height() + 2 * Texture::kPadding;
}

Texture& Atlas::Hold(std::shared_ptr<Texture> texture) {
  bytes_ += sizeof(Pixel) * texture->width() * texture->height();
  return *textures_.emplace_back(std::move(texture));
}

void Atlas::KeepWithinBudget() {
  if (!working_bytes_) working_bytes_ = bytes_;
  // One screen that alone needs the whole budget must not be loaded anew for every frame.
  const size_t budget = scene_changed_ ? kBudgetAtSceneChange : std::max(kBudget, *working_bytes_ * 3 / 2);
  scene_changed_ = false;
  if (bytes_ > budget) Clear();
}

void Atlas::Clear() {
  textures_.clear();
  shelves_.clear();
  pictures_.clear();
  grey_pictures_.clear();
  newest_page_ = nullptr;
  bytes_ = 0;
  working_bytes_.reset();
  ++generation_;
}

}  // namespace orvane
