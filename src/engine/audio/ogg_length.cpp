/*
 * Works out a file's length by dividing the sample count in its last page by the sample rate in
 * its first. Just the two ends of the file are read, so the cost does not grow with its length.
 */
#include "engine/audio/ogg_length.h"

#include <fstream>
#include <string>

namespace orvane {
namespace {

constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr size_t kSampleRateOffset = 12;
/// With the format's version, which is 0.
constexpr std::string_view kPageMark("OggS\0", 5);
constexpr size_t kSampleCountOffset = 6;
constexpr std::streamoff kFirstPageLength = 58;
constexpr std::streamoff kLongestPage = 65307;

std::string ReadFrom(std::ifstream& stream, std::streamoff offset, std::streamoff count) {
  std::string bytes(count, '\0');
  stream.seekg(offset).read(bytes.data(), count);
  return bytes;
}

/// The little-endian number at `offset` from a mark that was found at `mark`; 0 when it is not there.
uint64_t NumberAt(std::string_view bytes, size_t mark, size_t offset, size_t length) {
  if (mark == bytes.npos || mark + offset + length > bytes.size()) return 0;
  uint64_t number = 0;
  // Goes from the highest byte to the lowest: hexadecimal 44 AC 00 00 gives 44100. The cast keeps
  // bytes above 127 from turning negative.
  for (size_t i = length; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[mark + offset + i]);
  return number;
}

}  // namespace

double OggSeconds(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream.tellg();
  // A file that cannot be opened has a size of -1 and ends here too.
  if (size < kFirstPageLength) return 0;

  const std::string head = ReadFrom(stream, 0, kFirstPageLength);
  const uint64_t rate = NumberAt(head, head.find(kVorbisMark), kSampleRateOffset, sizeof(uint32_t));
  // The last page begins within this distance of the end, so its mark lies in the tail.
  const std::streamoff tail_length = std::min(size, kLongestPage);
  const std::string tail = ReadFrom(stream, size - tail_length, tail_length);
  const uint64_t samples = NumberAt(tail, tail.rfind(kPageMark), kSampleCountOffset, sizeof(uint64_t));
  return rate > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

}  // namespace orvane
