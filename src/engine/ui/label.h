#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/graphic.h"

namespace orvane {

class Paragraph;
struct TextBlock;

/// What a label says: a literal text, or with Key() the name of a translated one.
struct Wording {
  Wording() = default;
  Wording(const char* literal) : text(literal) {}
  Wording(std::string literal) : text(std::move(literal)) {}
  Wording(std::string_view literal) : text(literal) {}

  std::string text;
  bool is_key = false;
};

/// A text of the language files. A label that shows it follows a change of language.
Wording Key(std::string_view key);

/// Turns keys into the player's language for the labels. Until a look-up is set, a key shows as itself.
class Translator : public Singleton<Translator> {
 public:
  void SetLookup(std::function<std::string(std::string_view key)> lookup);
  /// Makes every keyed label ask again.
  void LanguageChanged() { ++revision_; }
  /// The same, and gives Han characters the shapes of this language: a tag such as "ja" or "zh-Hant".
  void SetLanguage(std::string_view tag);
  const std::string& language() const { return language_; }
  std::string Translate(std::string_view key) const;
  int revision() const { return revision_; }

 private:
  std::function<std::string(std::string_view)> lookup_;
  std::string language_;
  int revision_ = 0;
};

enum class Align { kStart, kCentre, kEnd };

struct TextStyle {
  /// The height of the type, in the node's units.
  float size = 48;
  Color color = kWhite;
  Color outline = kTransparent;
  float outline_width = 0;
  /// How far a second copy of the outline lies below the first.
  float drop = 0;
  Align align = Align::kCentre;
  /// kStart is the top.
  Align vertical = Align::kCentre;
  bool wrap = false;
  /// Without wrap, a text that would shrink below this share of its size on one line takes more lines instead,
  /// when that leaves its type clearly larger. 0 keeps it to one line.
  float wrap_below = 0;

  constexpr TextStyle Sized(float new_size) const {
    TextStyle style = *this;
    style.outline_width *= new_size / size;
    style.drop *= new_size / size;
    style.size = new_size;
    return style;
  }
  constexpr TextStyle Colored(Color new_color) const { return With(&TextStyle::color, new_color); }
  constexpr TextStyle Outlined(Color new_outline) const { return With(&TextStyle::outline, new_outline); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::kStart); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::kEnd); }
  constexpr TextStyle Top() const { return With(&TextStyle::vertical, Align::kStart); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
  constexpr TextStyle WrappedBelow(float share) const { return With(&TextStyle::wrap_below, share); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::* member, T value) const {
    TextStyle style = *this;
    style.*member = value;
    return style;
  }
};

/// Draws text inside its node's rectangle, shrinking it until it fits. A side of size 0 sets no limit.
/// Text is drawn literally unless markup is switched on.
class Label : public Graphic {
 public:
  explicit Label(const TextStyle& style, Wording wording = {});
  ~Label() override;

  void SetText(Wording wording);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  /// As it is shown, translated.
  const std::string& text() const;
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  /// Reads <color=#rrggbb>...</color>. Never for text that comes from a player.
  void SetMarkup(bool markup);
  /// The room that the text needs at its full size, when wrapped at `width`; 0 does not wrap.
  Vec2 Measure(float width = 0) const;
  /// The height of the type once it has shrunk to fit its rectangle, in the node's units.
  float shown_size() const;
  /// The lines as they are laid out in the label's rectangle, each as the player reads it.
  std::vector<std::string> ShownLines() const;
  /// The upright line, of no width and as high as the type, before the character at this byte of the text.
  Rect CaretAt(size_t offset) const;

  void Draw(Painter& painter) override;
  void CopyTo(Node& copy) const override;

 private:
  struct Cache;

  const Paragraph& Shaped() const;
  const TextBlock& Fitted() const;

  TextStyle style_;
  Wording wording_;
  bool markup_ = false;
  std::unique_ptr<Cache> cache_;
};

}  // namespace orvane
