#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace orvane {

/// Draws the running app, without a display, at the screen's size. Nothing graphical is started or loaded before the
/// first call. Not for an app that a Window draws. Throws BitmapError.
Bitmap TakeScreenshot();

/// The same into a PNG file. A failure is logged and gives false.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace orvane
