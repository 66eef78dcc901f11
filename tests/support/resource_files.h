#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/catalog/catalog.h"

namespace orvane {

/// Puts a text into the data folder, where it stands in for the shipped one at that catalog path.
inline void WriteResource(const std::string& path, const std::string& text) {
  const auto file = Catalog::Instance().override_folder() / (path + ".txt");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace orvane
