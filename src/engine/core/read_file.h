#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

/// A whole file's bytes. Nothing when it is missing, closed to us, or not a regular file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace orvane
