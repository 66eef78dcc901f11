#pragma once

#include "engine/text/paragraph.h"
#include "engine/ui/label.h"

namespace orvane {

struct PlacedLetter {
  Glyph glyph;
  size_t offset = 0;
  std::optional<Color> color;
  /// The pen on the baseline.
  Vec2 pen;
};

/// A paragraph set into a rectangle, in that rectangle's units.
struct TextBlock {
  /// The size of the type once it has shrunk to fit.
  float size = 0;
  /// The room that the lines take, with their outline.
  Rect bounds;
  std::vector<PlacedLetter> letters;
  /// The pen after the last letter.
  Vec2 end{0, 0};
};

/// Wraps, shrinks and aligns. A side of size 0 sets no limit. Lines are centred on their capitals.
TextBlock FitText(const Paragraph& paragraph, const TextStyle& style, const Rect& rect);

/// The room that FitText needs to leave the type at its full size, when wrapped at `width`; 0 does not wrap.
Vec2 MeasureText(const Paragraph& paragraph, const TextStyle& style, float width);

}  // namespace orvane
