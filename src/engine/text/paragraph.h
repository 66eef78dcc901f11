#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/fonts.h"

namespace orvane {

/// The text as a player reads it, without the marks between the phrases of a Chinese or Japanese text, for comparing
/// and reporting what a label shows.
std::string WithoutPhraseBoundaries(std::string_view text);

/// A text turned into glyphs, ready to be broken into lines. All lengths are in ems.
class Paragraph {
 public:
  struct Letter {
    Glyph glyph;
    /// Where it stands in the text, in bytes.
    size_t offset = 0;
    /// Added to the advance of the letter before, unless a line begins here.
    float kerning = 0;
    /// Set by markup.
    std::optional<Color> color;
    /// Between words, or between the phrases that a Chinese or Japanese text marks.
    bool may_begin_line = false;
    /// Inside a marked phrase, where a line begins only when the phrase is wider than the line.
    bool may_split_phrase = false;
  };
  struct Line {
    std::span<const Letter> letters;
    float width = 0;
  };

  Paragraph() = default;
  /// With `markup`, <color=#rrggbb> and </color> are read and not shown.
  Paragraph(std::string_view text, bool markup, Face fallback);

  /// Breaks at each newline, and where a line would pass `width`: between words or marked phrases, or inside one that
  /// has no room. U+200B marks the end of a phrase. A line also begins at each letter of `starts`, which are indices of
  /// letters in ascending order.
  std::vector<Line> BreakLines(float width, std::span<const size_t> starts = {}) const;
  /// For a Chinese or Japanese text that takes more than one line at `width`: the letters after the ends of its
  /// sentences, and failing those after the marks that end its clauses, at which lines can begin without the text
  /// taking a line more, other than those `passed_over` (ascending). They are for BreakLines, which then reads better.
  /// Empty for other scripts.
  std::vector<size_t> SentenceStarts(float width, std::span<const size_t> passed_over = {}) const;
  /// Of `starts`, from SentenceStarts, the first that leaves one of `lines` alone: a line next to it of fewer than four
  /// letters, unless the whole text is that short, or a line that it ends much shorter than the widest. 0 if none.
  size_t LeftAlone(std::span<const Line> lines, std::span<const size_t> starts) const;
  /// For a line that begins at `start`, inside a sentence, after one that begins at `begin`: when it begins with the
  /// last few letters of a clause, as 我们， in 联系 / 我们，, the place where the line before could end instead, so
  /// that the clause's last phrase stays whole; else `start`.
  size_t EarlierStart(size_t begin, size_t start) const;
  /// Whether one of `lines`, before the last, ends with the first few letters of a sentence or a clause
  /// (ギフト。3回で), fewer than begin a line next to a preferred place without leaving it alone.
  bool EndsWithStartOfSentence(std::span<const Line> lines) const;
  /// The longest run that can be broken only by force.
  float WidestWord() const;

 private:
  void Append(Letter letter);
  /// Stops before `stop` at the latest.
  size_t EndOfLine(size_t begin, float width, size_t stop) const;
  bool IsChineseOrJapanese() const;
  /// How many letters of a word follow the letter at `from` one way (`step` 1) or the other (-1), up to a space or a
  /// mark.
  size_t LettersOfWord(size_t from, int step) const;
  /// The mark before the letter at `i` (from 1), past any closing marks, as 。 in 。」.
  char32_t MarkBefore(size_t i) const;
  /// Whether the letter at `i` begins a particle, which belongs to the word before it.
  bool BeginsWithParticle(size_t i) const;
  /// Whether the letter at `i` is the second of a particle of two letters.
  bool InsideParticle(size_t i) const;
  Line LineOf(size_t begin, size_t end) const;
  size_t WithoutTrailingSpaces(size_t begin, size_t end) const;

  std::vector<Letter> letters_;
};

}  // namespace orvane
