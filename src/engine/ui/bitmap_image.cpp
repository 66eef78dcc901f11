/*
 * Keeps a bitmap and its texture in step lazily: an edit only drops the sprite, and the next
 * visible draw uploads the pixels again.
 */
#include "engine/ui/bitmap_image.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace orvane {

void BitmapImage::SetBitmap(Bitmap bitmap) {
  Edit() = std::move(bitmap);
  // The texture was sized for the old bitmap, so Draw must make another.
  texture_.reset();
}

Bitmap& BitmapImage::Edit() {
  sprite_ = {};
  return bitmap_;
}

void BitmapImage::Draw(Painter& painter) {
  if (bitmap_.empty() || !painter.Sees(node().rect())) return;
  if (!texture_) texture_ = Texture::SizedFor(bitmap_);
  if (!sprite_.texture) sprite_ = texture_->Put(bitmap_);
  painter.DrawSprite(sprite_, node().rect());
}

void BitmapImage::CopyTo(Node& copy) const { copy.Add<BitmapImage>(bitmap_).SetColor(color()); }

}  // namespace orvane
