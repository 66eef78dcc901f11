#include "engine/text/fonts.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/sdl_pointer.h"

namespace orvane {
namespace {

constexpr std::string_view kMainFont = "fonts/main";
constexpr std::string_view kFallbackFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// SDL_ttf measures in whole pixels, so it is asked at a size at which one does not matter.
constexpr int kMeasuringSize = 1000;
/// Ideographs sit a little higher than capitals; lowered by this many ems, both share a centre line.
constexpr float kFallbackLowering = 0.03f;

int IndexInCollection(Face face) {
  switch (face) {
    case Face::kSimplifiedChinese:
      return 2;
    case Face::kTraditionalChinese:
      return 3;
    default:
      return 0;
  }
}

uint64_t PairKey(uint32_t first, uint32_t second) { return uint64_t{first} << 32 | second; }

/// The part of a rendered glyph that has ink. The pen stood at (`pen_x`, `baseline`) of the surface.
Coverage InkOf(const SDL_Surface& surface, int pen_x, int baseline) {
  const auto alpha = [&](int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
  };
  glm::ivec2 min(surface.w, surface.h);
  glm::ivec2 max(0, 0);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alpha(x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  if (max.x == 0) return {};

  Coverage ink{max.x - min.x, max.y - min.y, min.x - pen_x, baseline - min.y};
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) ink.values.push_back(alpha(x, y));
  }
  return ink;
}

}  // namespace

Face FallbackFaceFor(std::string_view language_tag) {
  if (language_tag == "ja") return Face::kJapanese;
  return language_tag == "zh-Hant" ? Face::kTraditionalChinese : Face::kSimplifiedChinese;
}

/// One face of a font file. A file that cannot be opened has no characters.
class Fonts::File {
 public:
  File(const std::filesystem::path& path, int index) : font_(TTF_OpenFontIndex(path.c_str(), size_, index)) {
    if (font_) {
      TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    } else {
      LogError("The font {} cannot be opened: {}", path.string(), TTF_GetError());
    }
  }

  bool Has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_.get(), character); }

  float Advance(char32_t character) {
    int advance = 0;
    TTF_GlyphMetrics32(Sized(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  /// The shaped width. Bars at both ends keep the overhangs of the outer glyphs out of it.
  float WidthBetweenBars(std::u32string_view characters) {
    std::string text = "|";
    for (const char32_t character : characters) AppendUtf8(text, character);
    text += '|';
    int width = 0;
    TTF_SizeUTF8(Sized(kMeasuringSize), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  }

  Coverage Rasterise(char32_t character, int size) {
    if (!font_) return {};
    TTF_Font* font = Sized(size);
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    return InkOf(*surface, std::max(-left, 0), std::max(TTF_FontAscent(font), top));
  }

 private:
  TTF_Font* Sized(int size) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
    return font_.get();
  }

  int size_ = kMeasuringSize;
  SdlPointer<TTF_Font, TTF_CloseFont> font_;
};

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
  files_ = {};
  TTF_Quit();
}

Fonts::File& Fonts::Open(Face face) {
  std::unique_ptr<File>& file = files_[static_cast<size_t>(face)];
  if (!file) {
    file = std::make_unique<File>(face == Face::kMain ? Catalog::Instance().FindFont(kMainFont) : kFallbackFile,
                                  IndexInCollection(face));
  }
  return *file;
}

Glyph Fonts::Find(char32_t character, Face fallback) {
  const auto [entry, is_new] = glyphs_.try_emplace(PairKey(character, static_cast<uint32_t>(fallback)));
  Glyph& glyph = entry->second;
  if (!is_new) return glyph;
  for (const Face face : {Face::kMain, fallback}) {
    if (Open(face).Has(character)) return glyph = {face, character, Open(face).Advance(character)};
  }
  if (character != U'?') glyph = Find(U'?', fallback);
  return glyph;
}

// The font keeps its kerning in tables that only shaping reads, so each pair is shaped once and measured.
float Fonts::Kerning(const Glyph& first, const Glyph& second) {
  if (first.face != Face::kMain || second.face != Face::kMain || !first.character || !second.character) return 0;
  const auto [entry, is_new] = kernings_.try_emplace(PairKey(first.character, second.character));
  if (is_new) {
    File& file = Open(Face::kMain);
    const std::u32string pair = {first.character, second.character};
    entry->second = file.WidthBetweenBars(pair) + file.WidthBetweenBars(U"") -
                    file.WidthBetweenBars(pair.substr(0, 1)) - file.WidthBetweenBars(pair.substr(1));
  }
  return entry->second;
}

Coverage Fonts::Rasterise(const Glyph& glyph, int pixels_per_em) {
  Coverage coverage = Open(glyph.face).Rasterise(glyph.character, pixels_per_em);
  if (glyph.face != Face::kMain) coverage.top -= static_cast<int>(std::lround(kFallbackLowering * pixels_per_em));
  return coverage;
}

}  // namespace orvane
