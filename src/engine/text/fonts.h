#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/text/coverage.h"

namespace orvane {

/// The game's own face, and the fallbacks, which draw the same Han characters in their regional shapes.
enum class Face : uint8_t { kMain, kSimplifiedChinese, kTraditionalChinese, kJapanese };

Face FallbackFaceFor(std::string_view language_tag);

/// A character as some face can draw it. Lengths here are in ems: shares of the type's size.
struct Glyph {
  Face face = Face::kMain;
  char32_t character = 0;
  float advance = 0;
};

/// The height of the main face's capitals, in ems.
inline constexpr float kCapitalHeight = 0.705f;

/// The font files, each opened on first need.
class Fonts : public Singleton<Fonts> {
 public:
  Fonts();
  ~Fonts() override;

  /// From the main face, else from `fallback`, else a question mark.
  Glyph Find(char32_t character, Face fallback);
  /// What to add to the first glyph's advance.
  float Kerning(const Glyph& first, const Glyph& second);
  Coverage Rasterise(const Glyph& glyph, int pixels_per_em);

 private:
  class File;

  File& Open(Face face);

  std::array<std::unique_ptr<File>, 4> files_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace orvane
