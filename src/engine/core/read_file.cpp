/*
 * Reads a file in binary mode, so that its bytes arrive unchanged.
 */
#include "engine/core/read_file.h"

#include <fstream>
#include <sstream>

namespace orvane {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  // With an error code, a failed lookup returns false instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace orvane
