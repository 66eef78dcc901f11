#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace orvane {

/// Straight (not premultiplied) colour in bytes.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

class BitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A picture in main memory. Rows count from the top, as in picture files.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// From PNG, JPEG and the other common formats. All three throw BitmapError.
  static Bitmap Decode(std::string_view bytes);
  static Bitmap Load(const std::filesystem::path& file);
  /// Load(file).Padded(), without a second copy of a large picture.
  static Bitmap LoadPadded(const std::filesystem::path& file);
  /// Frees what reading pictures keeps for the calling thread, such as the text of its last error. A thread of our own
  /// that read pictures calls it as it ends: the library frees that only for threads it started itself.
  static void EndOfThread();
  void SavePng(const std::filesystem::path& file) const;
  /// A PNG file of 8-bit RGBA without interlacing, as the content's are, with `padding` rows and columns all round that
  /// repeat the outermost pixels; empty for any other file, which the general reader then takes. Throws BitmapError
  /// for one whose data is too short for the size it claims, so that no reader takes the memory of that size.
  static std::optional<Bitmap> ReadPlainPng(std::string_view file, int padding);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }

  /// Box-filtered to half the size, rounded up. Transparent pixels lend no colour.
  Bitmap Halved() const;
  /// With the outermost pixels repeated once all round, so that filtering never reads a neighbour in the atlas.
  Bitmap Padded() const;
  /// Gives transparent pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
  void BleedEdges();
  void TurnGrey();
  /// Multiplies each pixel's colour by its opacity.
  void Premultiply();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace orvane
