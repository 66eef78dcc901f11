#pragma once

#include <memory>

#include "engine/render/graphic.h"
#include "engine/render/texture.h"

namespace orvane {

/// Stretches a bitmap of its own over its node: a picture that is written to, or one from outside the catalog.
///
///     cover.Add<BitmapImage>(Bitmap::Load(Catalog::Instance().Picture(path).file)).Edit().at(x, y).a = 0;
///     background.Add<BitmapImage>().SetBitmap(Bitmap::Decode(bytes));
class BitmapImage : public Graphic {
 public:
  explicit BitmapImage(Bitmap bitmap = {}) : bitmap_(std::move(bitmap)) {}

  const Bitmap& bitmap() const { return bitmap_; }
  void SetBitmap(Bitmap bitmap);
  /// For changing pixels, which show from the next frame on. Ask anew for each change.
  Bitmap& Edit();

  void Draw(Painter& painter) override;
  void CopyTo(Node& copy) const override;

 private:
  Bitmap bitmap_;
  std::shared_ptr<Texture> texture_;
  /// Without a texture while the bitmap is newer than what was uploaded.
  Sprite sprite_;
};

}  // namespace orvane
