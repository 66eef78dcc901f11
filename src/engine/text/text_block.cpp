#include "engine/text/text_block.h"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {

using Lines = std::vector<Paragraph::Line>;

// In ems.
constexpr float kLineHeight = 1.1f;
constexpr float kLineSpacing = 1.22f;
/// Keeps rounding errors from wrapping a text in the very room that it was measured to need.
constexpr float kTolerance = 0.002f;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// Text shrinks to this share of its size before a word is broken in two.
constexpr float kLeastScaleForWholeWords = 0.6f;
constexpr int kSearchSteps = 8;
/// A text that could stay on one line takes a second only when its type grows by this much.
constexpr float kGainWorthALine = 1.15f;
/// How many places that end a sentence or a clause a text passes over for leaving a line alone, at most.
constexpr int kMostPassedOver = 3;

float OutlineOf(const TextStyle& style) { return style.outline_width / style.size; }

/// In ems.
Vec2 ExtentOf(const Lines& lines, const TextStyle& style) {
  const float widest = std::ranges::max(lines, {}, &Paragraph::Line::width).width;
  return {widest + 2 * OutlineOf(style), kLineHeight + kLineSpacing * static_cast<float>(lines.size() - 1)};
}

/// In ems, from the width of the room.
float LineWidth(const TextStyle& style, float width, float size) {
  return width / size - 2 * OutlineOf(style) + kTolerance;
}

Lines Wrap(const Paragraph& paragraph, const TextStyle& style, float width, float size,
           std::span<const size_t> starts = {}) {
  return paragraph.BreakLines(LineWidth(style, width, size), starts);
}

/// The largest size at which the wrapped lines fit the room.
float WrappedSize(const Paragraph& paragraph, const TextStyle& style, Vec2 room) {
  const float for_whole_words = room.x / (paragraph.WidestWord() + 2 * OutlineOf(style));
  float large = style.size;
  if (for_whole_words >= style.size * kLeastScaleForWholeWords) large = std::min(large, for_whole_words);

  const auto fits = [&](float size) {
    return ExtentOf(Wrap(paragraph, style, room.x, size), style).y <= room.y / size + kTolerance;
  };
  if (fits(large)) return large;
  float small = 0;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small > 0 ? small : large;
}

/// Wrapped at the least width that takes no more lines than the whole room does, so that the last line is not left
/// with a word or a sign of its own.
/// The `lines` wrapped at `width`, narrowed as far as they stay as many, with a line beginning at each of `starts`. The
/// lines of a sentence that takes more than one are narrowed as far as they go too. Never narrower than `least`.
Lines Shared(const Paragraph& paragraph, const TextStyle& style, float width, float size, float least,
             std::vector<size_t> starts, Lines lines) {
  const float room = width;
  float narrow = least;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (narrow + width) / 2;
    if (Lines tried = Wrap(paragraph, style, middle, size, starts); tried.size() <= lines.size()) {
      width = middle;
      lines = std::move(tried);
    } else {
      narrow = middle;
    }
  }
  if (starts.empty()) return lines;

  // The widest sentence sets the width; one that takes more than a line of it shares its own lines out too.
  const Paragraph::Letter* const first = lines.front().letters.data();
  const auto begin_of = [&](const Paragraph::Line& line) { return static_cast<size_t>(line.letters.data() - first); };
  const auto sentence_of = [&](const Paragraph::Line& line) {
    return std::ranges::upper_bound(starts, begin_of(line));
  };
  const auto lines_of = [&](const Lines& all, auto sentence) {
    return std::ranges::count_if(all, [&](const Paragraph::Line& line) { return sentence_of(line) == sentence; });
  };
  std::vector<size_t> more;
  for (auto sentence = starts.begin();; ++sentence) {
    if (const auto count = lines_of(lines, sentence); count > 1) {
      float narrower = least;
      float wider = width;
      Lines best = lines;
      for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (narrower + wider) / 2;
        if (Lines tried = Wrap(paragraph, style, middle, size, starts); lines_of(tried, sentence) <= count) {
          wider = middle;
          best = std::move(tried);
        } else {
          narrower = middle;
        }
      }
      for (const Paragraph::Line& line : best) {
        if (sentence_of(line) == sentence && begin_of(line) > 0 && !std::ranges::binary_search(starts, begin_of(line)))
          more.push_back(begin_of(line));
      }
    }
    if (sentence == starts.end()) break;
  }
  if (more.empty()) return lines;
  std::ranges::sort(more);
  // A line inside a sentence that would begin with the end of a clause begins before its last phrase instead, where
  // that still fits the room: every line now begins at a given place, so the room's width changes none of the others.
  std::vector<size_t> all = starts;
  all.insert(all.end(), more.begin(), more.end());
  std::ranges::sort(all);
  lines = Wrap(paragraph, style, room, size, all);
  for (const size_t start : more) {
    const auto at = std::ranges::lower_bound(all, start);
    const size_t begin = at == all.begin() ? 0 : *(at - 1);
    const size_t earlier = paragraph.EarlierStart(begin, start);
    if (earlier == start) continue;
    std::vector<size_t> tried = all;
    tried[at - all.begin()] = earlier;
    if (Lines moved = Wrap(paragraph, style, room, size, tried); moved.size() == lines.size()) {
      all = std::move(tried);
      lines = std::move(moved);
    }
  }
  return lines;
}

Lines Balanced(const Paragraph& paragraph, const TextStyle& style, float width, float size) {
  Lines lines = Wrap(paragraph, style, width, size);
  // Never so narrow that a word breaks which did not already.
  const float least = (paragraph.WidestWord() + 2 * OutlineOf(style)) * size;
  if (lines.size() < 2 || width == kNoLimit || least >= width) return lines;
  // As many lines read better when they end with a sentence, unless that leaves a line alone once they are shared
  // out; then the place that did is passed over and the others are tried again. Each time lays the text out again, so
  // after a few the lines are shared out as in any other script.
  std::vector<size_t> passed_over;
  // The first layout tried, which ends a line after every sentence or clause that it can.
  Lines first_tried;
  for (int tries = 0; tries < kMostPassedOver; ++tries) {
    const std::vector<size_t> starts = paragraph.SentenceStarts(LineWidth(style, width, size), passed_over);
    if (starts.empty()) break;
    Lines shared = Shared(paragraph, style, width, size, least, starts, Wrap(paragraph, style, width, size, starts));
    const size_t alone = paragraph.LeftAlone(shared, starts);
    if (alone == 0) return shared;
    if (first_tried.empty()) first_tried = shared;
    passed_over.insert(std::ranges::upper_bound(passed_over, alone), alone);
  }
  Lines plain = Shared(paragraph, style, width, size, least, {}, std::move(lines));
  // A short line beside a sentence reads better than a line that ends with the first few letters of the next one
  // (ギフト。3回で), which is what passing over the place leaves when nothing else fits.
  if (!first_tried.empty() && paragraph.EndsWithStartOfSentence(plain)) return first_tried;
  return plain;
}

float ShareOf(Align align) { return align == Align::kStart ? 0 : align == Align::kCentre ? 0.5f : 1; }

void Place(const Paragraph::Line& line, Vec2 pen, TextBlock& block) {
  for (const Paragraph::Letter& letter : line.letters) {
    if (&letter != line.letters.data()) pen.x += letter.kerning * block.size;
    block.letters.push_back({letter.glyph, letter.offset, letter.color, pen});
    pen.x += letter.glyph.advance * block.size;
  }
  block.end = pen;
}

}  // namespace

TextBlock FitText(const Paragraph& paragraph, const TextStyle& style, const Rect& rect) {
  if (style.size <= 0) return {};
  if (!style.wrap && style.wrap_below > 0) {
    TextStyle one_line = style;
    one_line.wrap_below = 0;
    TextBlock block = FitText(paragraph, one_line, rect);
    if (block.size >= style.size * style.wrap_below) return block;
    TextBlock wrapped = FitText(paragraph, one_line.Wrapped(), rect);
    // Never at the price of breaking a word.
    const bool whole_words = rect.size().x <= 0 || wrapped.size * (paragraph.WidestWord() + 2 * OutlineOf(style)) <=
                                                       rect.size().x * (1 + kTolerance);
    return whole_words && wrapped.size >= block.size * kGainWorthALine ? wrapped : block;
  }
  const Vec2 room(rect.size().x > 0 ? rect.size().x : kNoLimit, rect.size().y > 0 ? rect.size().y : kNoLimit);
  const float size = style.wrap ? WrappedSize(paragraph, style, room) : style.size;
  const Lines lines = style.wrap ? Balanced(paragraph, style, room.x, size) : Wrap(paragraph, style, kNoLimit, size);
  const Vec2 extent = ExtentOf(lines, style);

  TextBlock block{.size = std::min({size, room.x / extent.x, room.y / extent.y})};
  const Vec2 shares(ShareOf(style.align), 1 - ShareOf(style.vertical));
  block.bounds.min = rect.min + (rect.size() - extent * block.size) * shares;
  block.bounds.max = block.bounds.min + extent * block.size;

  const float outline = OutlineOf(style);
  float baseline = extent.y - (kLineHeight + kCapitalHeight) / 2;
  for (const Paragraph::Line& line : lines) {
    const float indent = outline + (extent.x - 2 * outline - line.width) * shares.x;
    Place(line, block.bounds.min + Vec2(indent, baseline) * block.size, block);
    baseline -= kLineSpacing;
  }
  return block;
}

Vec2 MeasureText(const Paragraph& paragraph, const TextStyle& style, float width) {
  if (style.size <= 0) return {0, 0};
  return ExtentOf(Wrap(paragraph, style, width > 0 ? width : kNoLimit, style.size), style) * style.size;
}

}  // namespace orvane
