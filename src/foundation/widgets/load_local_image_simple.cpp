/*
 * Decodes a picture file into a BitmapImage. A failed load throws before SetBitmap runs, which
 * keeps the old picture.
 */
#include "foundation/widgets/load_local_image_simple.h"

#include "engine/core/log.h"
#include "engine/ui/bitmap_image.h"

namespace orvane {

void LoadLocalImageSimple::SetBackgroundFromFile(const std::filesystem::path& file) {
  try {
    backgroundImage->SetBitmap(Bitmap::Load(file));
  } catch (const BitmapError& error) {
    LogError("读取图片失败: {}", error.what());
  }
}

}  // namespace orvane
