// Picture files, as the game reads them: the quick reader of plain PNG files must either decline a file or give the
// very pixels that the general reader gives, padded or not. Bytes that do not begin as a PNG file are made into one:
// a header of two sides and a choice, then rows that are compressed and framed here, so that the rows' filters and the
// inflated sizes are reached past the checksums.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <libdeflate.h>

#include "engine/render/bitmap.h"

namespace orvane {
namespace {

void AppendNumber(std::string& bytes, uint32_t number) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 0xff);
}

void AppendChunk(std::string& bytes, std::string_view type, std::string_view data) {
  AppendNumber(bytes, static_cast<uint32_t>(data.size()));
  const std::string checked = std::string(type) + std::string(data);
  bytes += checked;
  AppendNumber(bytes, libdeflate_crc32(0, checked.data(), checked.size()));
}

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

/// The same file with every chunk's check made right, so that a change inside a chunk is read on.
std::string WithChecksMended(std::string bytes) {
  for (size_t at = 8; bytes.size() - at >= 12;) {
    const uint32_t length = BigEndian(reinterpret_cast<const unsigned char*>(bytes.data() + at));
    if (length > bytes.size() - at - 12) break;
    const uint32_t check = libdeflate_crc32(0, bytes.data() + at + 4, length + 4);
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(check >> (24 - 8 * i) & 0xff);
    at += 12 + length;
  }
  return bytes;
}

/// A PNG file of 8-bit RGBA made of the rest of the bytes as its filtered rows, whatever their count.
std::string FramedRows(std::string_view bytes) {
  if (bytes.size() < 3) return {};
  const uint32_t width = static_cast<uint8_t>(bytes[0]) % 24 + 1;
  const uint32_t height = static_cast<uint8_t>(bytes[1]) % 24 + 1;
  const auto choice = static_cast<uint8_t>(bytes[2]);
  const std::string_view rows = bytes.substr(3);
  std::string header;
  AppendNumber(header, width);
  AppendNumber(header, height);
  header += std::string{8, 6, 0, 0, static_cast<char>(choice >> 7)};  // Interlaced, now and then.
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(choice & 7);
  std::string compressed(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
  compressed.resize(
      libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
  libdeflate_free_compressor(compressor);
  std::string file = "\x89PNG\r\n\x1a\n";
  AppendChunk(file, "IHDR", header);
  const size_t split = compressed.size() * ((choice >> 3) & 3) / 4;
  AppendChunk(file, "IDAT", std::string_view(compressed).substr(0, split));
  if (choice & 0x40) AppendChunk(file, "tEXt", "a\0b");
  AppendChunk(file, "IDAT", std::string_view(compressed).substr(split));
  AppendChunk(file, "IEND", "");
  return file;
}

/// What the general reader makes of a file that the quick reader took: the same with a suggested palette after its
/// header, which a file of RGBA may hold, and which only the general reader knows.
std::optional<Bitmap> ReadGenerally(std::string_view file) {
  constexpr size_t kAfterHeader = 8 + 12 + 13;
  std::string palette;
  AppendChunk(palette, "PLTE", std::string_view("\0\0\0", 3));
  const std::string general =
      std::string(file.substr(0, kAfterHeader)) + palette + std::string(file.substr(kAfterHeader));
  try {
    return Bitmap::Decode(general);
  } catch (const BitmapError&) {
    return std::nullopt;
  }
}

bool Same(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height(), b.data());
}

/// The quick reader's answer; a refusal that it throws, for data too short for the picture's size, is one too.
std::optional<Bitmap> ReadQuickly(std::string_view file, int padding) {
  try {
    return Bitmap::ReadPlainPng(file, padding);
  } catch (const BitmapError&) {
    return std::nullopt;
  }
}

void Check(std::string_view file) {
  const std::optional<Bitmap> quick = ReadQuickly(file, 0);
  const std::optional<Bitmap> padded = ReadQuickly(file, 1);
  if (quick.has_value() != padded.has_value()) std::abort();
  if (!quick) return;
  if (!Same(*padded, quick->Padded())) std::abort();
  const std::optional<Bitmap> general = ReadGenerally(file);
  if (!general || !Same(*general, *quick)) std::abort();
}

}  // namespace
}  // namespace orvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
    orvane::Check(bytes);
    orvane::Check(orvane::WithChecksMended(std::string(bytes)));
  } else if (const std::string file = orvane::FramedRows(bytes); !file.empty()) {
    orvane::Check(file);
  }
  return 0;
}
