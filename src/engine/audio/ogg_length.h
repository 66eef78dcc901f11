#pragma once

#include <filesystem>

namespace orvane {

/// How long an Ogg Vorbis file plays, read from its page headers without decoding it; 0 for any other file.
double OggSeconds(const std::filesystem::path& file);

}  // namespace orvane
