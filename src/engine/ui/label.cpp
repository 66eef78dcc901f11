/*
 * Turns a wording into sprites in stages, each cached: translation, shaped paragraph, block fitted
 * to the rectangle, and sprites at one raster size. The setters drop the stages that they spoil,
 * and text, Shaped, Fitted and Draw rebuild what is gone. Translator holds the language that the
 * labels share; a label compares its revision with the one it last saw, and starts over when they
 * differ.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_block.h"

namespace orvane {
namespace {

/// The sprites of a block's letters at one raster size.
class Lettering {
 public:
  // The generation is read before any glyph is looked up, so if a look-up moves the atlas on,
  // Serves refuses these sprites next time.
  Lettering(const TextBlock& block, const TextStyle& style, int raster_size)
      : raster_size_(raster_size), atlas_generation_(Atlas::Instance().generation()) {
    // A drop needs the outline's sprites even at width 0, since it is drawn from them.
    const bool outlined = style.outline.a > 0 && (style.outline_width > 0 || style.drop != 0);
    for (const PlacedLetter& letter : block.letters) {
      const auto add = [&](std::vector<Stamp>& stamps, float outline, Color color) {
        const auto& [sprite, box] = GlyphCache::Instance().Find(letter.glyph, raster_size, outline);
        if (!sprite.texture) return;
        stamps.push_back({sprite, {letter.pen + box.min * block.size, letter.pen + box.max * block.size}, color});
      };
      add(fills_, 0, letter.color.value_or(style.color));
      if (outlined) add(outlines_, style.outline_width / style.size, style.outline);
    }
    // Shrinks with the text: a drop of 6 at size 48 becomes 3 in a block fitted at 24.
    drop_ = style.drop * block.size / style.size;
  }

  bool Serves(int raster_size) const {
    return raster_size == raster_size_ && atlas_generation_ == Atlas::Instance().generation();
  }

  // Every outline goes under every fill, or a letter's outline would bite into its neighbour.
  void Draw(Painter& painter) const {
    if (drop_ != 0) Draw(painter, outlines_, {0, -drop_});
    Draw(painter, outlines_, {0, 0});
    Draw(painter, fills_, {0, 0});
  }

 private:
  struct Stamp {
    Sprite sprite;
    Rect rect;
    Color color;
  };

  static void Draw(Painter& painter, std::span<const Stamp> stamps, Vec2 offset) {
    for (const auto& [sprite, rect, color] : stamps) {
      painter.DrawSprite(sprite, {rect.min + offset, rect.max + offset}, color);
    }
  }

  int raster_size_;
  int atlas_generation_;
  float drop_ = 0;
  std::vector<Stamp> outlines_;
  std::vector<Stamp> fills_;
};

}  // namespace

Wording Key(std::string_view key) {
  Wording wording(key);
  wording.is_key = true;
  return wording;
}

void Translator::SetLookup(std::function<std::string(std::string_view key)> lookup) {
  lookup_ = std::move(lookup);
  LanguageChanged();
}

void Translator::SetLanguage(std::string_view tag) {
  language_ = tag;
  LanguageChanged();
}

std::string Translator::Translate(std::string_view key) const { return lookup_ ? lookup_(key) : std::string(key); }

/// The stages from wording to sprites. Each is worked out from the one before, and only when it is asked for.
struct Label::Cache {
  int language_revision = 0;
  std::optional<std::string> translation;
  std::optional<Paragraph> paragraph;
  Rect rect;
  std::optional<TextBlock> block;
  std::optional<Lettering> lettering;

  // Leaves the lettering alone, as Fitted drops it on making a new block.
  void ForgetShaping() {
    paragraph.reset();
    block.reset();
  }

  void FollowLanguage() {
    const int revision = Translator::Instance().revision();
    if (std::exchange(language_revision, revision) == revision) return;
    translation.reset();
    ForgetShaping();
  }
};

Label::Label(const TextStyle& style, Wording wording)
    : style_(style), wording_(std::move(wording)), cache_(std::make_unique<Cache>()) {}

// Defined here because unique_ptr needs the complete Cache to delete it.
Label::~Label() = default;

void Label::SetText(Wording wording) {
  if (wording.text == wording_.text && wording.is_key == wording_.is_key) return;
  wording_ = std::move(wording);
  cache_->translation.reset();
  cache_->ForgetShaping();
  // For what arranges itself around the text, such as a list whose labels share one size.
  if (attached()) node().RequestLayout();
}

// The reference holds only until the wording or the language changes.
const std::string& Label::text() const {
  if (!wording_.is_key) return wording_.text;
  cache_->FollowLanguage();
  if (!cache_->translation) cache_->translation = Translator::Instance().Translate(wording_.text);
  return *cache_->translation;
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  // The paragraph is shaped without the style, so it can stay.
  cache_->block.reset();
}

void Label::SetMarkup(bool markup) {
  if (std::exchange(markup_, markup) != markup) cache_->ForgetShaping();
}

Vec2 Label::Measure(float width) const { return MeasureText(Shaped(), style_, width); }

const Paragraph& Label::Shaped() const {
  // Literal text follows the language too, as the fallback face depends on it.
  cache_->FollowLanguage();
  if (!cache_->paragraph)
    cache_->paragraph.emplace(text(), markup_, FallbackFaceFor(Translator::Instance().language()));
  return *cache_->paragraph;
}

const TextBlock& Label::Fitted() const {
  // Has to come before the check below, since a change of language drops the block in here.
  const Paragraph& paragraph = Shaped();
  const Rect rect = node().rect();
  if (!cache_->block || cache_->rect.min != rect.min || cache_->rect.max != rect.max) {
    cache_->rect = rect;
    cache_->block = FitText(paragraph, style_, rect);
    cache_->lettering.reset();
  }
  return *cache_->block;
}

float Label::shown_size() const { return Fitted().size; }

Rect Label::CaretAt(size_t offset) const {
  const TextBlock& block = Fitted();
  // Finds the first letter at or after the offset, which needs the letters sorted by offset. Past
  // the last letter, the caret stands at the block's end.
  const auto next = std::ranges::lower_bound(block.letters, offset, {}, &PlacedLetter::offset);
  const Vec2 pen = next == block.letters.end() ? block.end : next->pen;
  return Rect::Around(pen + Vec2(0, block.size * kCapitalHeight / 2), {0, block.size});
}

void Label::Draw(Painter& painter) {
  const Rect rect = node().rect();
  // An empty rectangle sets no limit to the text, so it cannot rule the label out; the block's own
  // bounds decide further down.
  if (text().empty() || (!rect.empty() && !painter.Sees(rect))) return;
  const TextBlock& block = Fitted();
  if (!painter.Sees(block.bounds)) return;

  const Vec2 pixels_per_em = painter.pixels_per_unit() * block.size;
  // The larger axis decides, so that a stretched label has enough pixels both ways.
  const int raster_size = GlyphCache::RasterSizeFor(std::max(pixels_per_em.x, pixels_per_em.y));
  std::optional<Lettering>& lettering = cache_->lettering;
  if (!lettering || !lettering->Serves(raster_size)) lettering.emplace(block, style_, raster_size);
  lettering->Draw(painter);
}

void Label::CopyTo(Node& copy) const {
  // Passes on the wording and not the translated text, so a copied key still follows the language.
  Label& label = copy.Add<Label>(style_, wording_);
  label.SetMarkup(markup_);
  label.SetColor(color());
}

}  // namespace orvane
