#pragma once

#include <filesystem>

namespace orvane {

/// Draws the running app, without a display, into a PNG file of the screen's size. Nothing graphical is started or
/// loaded before the first call. A failure is logged and gives false.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace orvane
