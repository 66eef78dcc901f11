#include "engine/text/paragraph.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/core/utf8.h"

namespace orvane {
namespace {

constexpr std::string_view kColorTag = "<color=#";
constexpr std::string_view kColorEndTag = "</color>";
/// Closing marks, the marks that end a clause, small kana and the marks that repeat or lengthen what comes before.
constexpr std::u32string_view kNeverBeginLine =
    U"、。，．・：；？！‼⁉ー～〜…‥）」』】》〉〕〗〙］｝〟”’々〻ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ%),.:;?!";
constexpr std::u32string_view kNeverEndLine = U"（「『【《〈〔〖〘［｛〝“‘(";
/// Where a sentence ends, and where a clause does, in a Chinese or Japanese text.
constexpr std::u32string_view kSentenceEnds = U"。！？‼⁉!?";
constexpr std::u32string_view kClauseEnds = U"、，,";
/// May stand between the mark that ends a sentence or a clause and the next, as 」 after 。.
constexpr std::u32string_view kClosingMarks = U"）」』】》〉〕〗〙］｝〟”’) ";
/// Each place tried lays the whole text out again, so a long text, such as one that a player wrote, is left as it is,
/// and one with many sentences tries only its first places.
constexpr size_t kMostLines = 8;
constexpr int kMostPlacesTried = 16;
/// A line that a preferred place ends is not left much shorter than the widest: after a sentence, which reads as a
/// whole, a third of it will do; after a clause, half. Nor is any line next to one of fewer letters than this.
constexpr float kShortestAfterSentence = 1.0f / 3;
constexpr float kShortestAfterClause = 0.5f;
constexpr size_t kFewestLetters = 4;
/// Set off from their word with a space, at which the line must not break: French punctuation, and the dash that
/// Russian and German put between words.
constexpr std::u32string_view kSpacedPunctuation = U"!?:;%»—–";
/// Marks where one phrase of a Chinese or Japanese text ends and the next begins: the language files carry it, so that
/// lines break between phrases rather than inside a word. Not shown.
constexpr char32_t kPhraseBoundary = U'\u200b';

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

/// Words that belong to the end of what comes before them: Chinese particles and Japanese case particles. Inside a
/// phrase too wide for its line, a line begins with one of them only when the phrase holds no other place to part.
constexpr std::u32string_view kParticles = U"了的吗呢吧着过们嗎著過們がをにはでとものへや";
constexpr std::array<std::u32string_view, 3> kLongParticles = {U"から", U"まで", U"より"};

/// Chinese and Japanese, which have no spaces between words. Korean has.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2e80 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x3ffff);
}

/// A run of these is one borrowed word in Japanese, which reads badly when a line splits it.
bool IsKatakana(char32_t c) { return (c >= 0x30a1 && c <= 0x30fa) || c == 0x30fc || (c >= 0xff66 && c <= 0xff9f); }

/// A letter or a digit of a script that puts spaces between words.
bool IsLetterOrDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xc0 && c < 0x2000 && c != 0xd7 && c != 0xf7) || (c >= 0xac00 && c <= 0xd7af);
}

/// Control characters, soft hyphens, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t c) {
  return (c < U' ' && c != U'\n' && c != U'\t') || (c >= 0x7f && c < 0xa0) || c == 0xad ||
         (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

/// Where a line may begin, judged by the letters on either side.
enum class Break {
  kNever,
  /// At a space, a newline or a hyphen.
  kBetweenWords,
  /// Between two letters of a script that has no spaces, where any two may part.
  kBetweenLetters,
};

Break BreakBetween(char32_t before, char32_t after) {
  if (before == U'\n') return Break::kBetweenWords;
  if (after == U' ' || after == U'\n') return Break::kNever;
  if (before == U' ') return IsOneOf(after, kSpacedPunctuation) ? Break::kNever : Break::kBetweenWords;
  if (before == U'-') return after > U'9' ? Break::kBetweenWords : Break::kNever;
  if (!BreaksAnywhere(before) && !BreaksAnywhere(after)) return Break::kNever;
  if (IsKatakana(before) && IsKatakana(after)) return Break::kNever;
  if (IsOneOf(after, kNeverBeginLine) || IsOneOf(before, kNeverEndLine)) return Break::kNever;
  return Break::kBetweenLetters;
}

Glyph GlyphOf(char32_t character, Face fallback) {
  if (character == U'\n') return {.character = character};
  return Fonts::Instance().Find(character == U'\t' ? U' ' : character, fallback);
}

/// Applies a tag at the start of `text` to the stack of colours, and gives its length; 0 when there is none.
size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
  if (text.starts_with(kColorEndTag)) {
    if (!colors.empty()) colors.pop_back();
    return kColorEndTag.size();
  }
  if (!text.starts_with(kColorTag)) return 0;
  const std::string_view rest = text.substr(kColorTag.size());
  uint32_t value = 0;
  const size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return 0;
  colors.push_back(digits == 6 ? Rgb(value) : Rgb(value >> 8, (value & 0xff) / 255.f));
  return kColorTag.size() + digits + 1;
}

}  // namespace

std::string WithoutPhraseBoundaries(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) {
    const size_t begin = offset;
    if (NextCodePoint(text, offset) != kPhraseBoundary) plain.append(text.substr(begin, offset - begin));
  }
  return plain;
}

Paragraph::Paragraph(std::string_view text, bool markup, Face fallback) {
  std::vector<Color> colors;
  // Whether a phrase boundary came before the next letter.
  bool boundary = false;
  std::vector<bool> after_boundary;
  for (size_t offset = 0; offset < text.size();) {
    if (const size_t tag = markup ? ReadTag(text.substr(offset), colors) : 0) {
      offset += tag;
      continue;
    }
    Letter letter{.offset = offset};
    const char32_t character = NextCodePoint(text, offset);
    boundary = boundary || character == kPhraseBoundary;
    if (IsInvisible(character)) continue;
    letter.glyph = GlyphOf(character, fallback);
    if (!colors.empty()) letter.color = colors.back();
    Append(letter);
    after_boundary.push_back(std::exchange(boundary, false));
  }
  // A word breaks at its hyphen only between parts of a few letters each, not before a pronoun that goes on a verb
  // ("Touche-le", "abri-la") nor to leave a part alone ("power-ups", "T-Form"); the parts are counted on either side
  // of the hyphen, so that "grille-pain" and "Team-Info" may break.
  for (size_t i = 1; i < letters_.size(); ++i) {
    if (letters_[i - 1].glyph.character == U'-' && letters_[i].may_begin_line &&
        (LettersOfWord(i - 1, -1) < kFewestLetters || LettersOfWord(i - 1, 1) < kFewestLetters))
      letters_[i].may_begin_line = false;
  }
  // A text that marks its phrases keeps them whole where it can; any other breaks between any two such letters.
  if (std::ranges::find(after_boundary, true) == after_boundary.end()) return;
  for (size_t i = 1; i < letters_.size(); ++i) {
    Letter& letter = letters_[i];
    if (!letter.may_begin_line || after_boundary[i]) continue;
    // A particle keeps to the word before it across a space too, as after a filled-in value ("{0} に").
    if (letters_[i - 1].glyph.character == U' ' && BeginsWithParticle(i)) {
      letter.may_begin_line = false;
      continue;
    }
    if (BreakBetween(letters_[i - 1].glyph.character, letter.glyph.character) != Break::kBetweenLetters) continue;
    letter.may_begin_line = false;
    letter.may_split_phrase = true;
  }
}

void Paragraph::Append(Letter letter) {
  if (!letters_.empty()) {
    const char32_t character = letter.glyph.character;
    const Glyph& before = letters_.back().glyph;
    letter.may_begin_line = BreakBetween(before.character, character) != Break::kNever;
    if (before.character != U'\n' && character != U'\n')
      letter.kerning = Fonts::Instance().Kerning(before, letter.glyph);
  }
  letters_.push_back(letter);
}

std::vector<Paragraph::Line> Paragraph::BreakLines(float width, std::span<const size_t> starts) const {
  std::vector<Line> lines;
  auto next = starts.begin();
  for (size_t begin = 0; begin <= letters_.size();) {
    while (next != starts.end() && *next <= begin) ++next;
    const size_t end = EndOfLine(begin, width, next != starts.end() ? *next : letters_.size());
    const bool wrapped = end < letters_.size() && letters_[end].glyph.character != U'\n';
    lines.push_back(LineOf(begin, wrapped ? WithoutTrailingSpaces(begin, end) : end));
    begin = wrapped ? end : end + 1;
  }
  return lines;
}

float Paragraph::WidestWord() const {
  float widest = 0;
  size_t begin = 0;
  for (size_t end = 1; end <= letters_.size(); ++end) {
    if (end < letters_.size() && !letters_[end].may_begin_line) continue;
    widest = std::max(widest, LineOf(begin, WithoutTrailingSpaces(begin, end)).width);
    begin = end;
  }
  return widest;
}

bool Paragraph::BeginsWithParticle(size_t i) const {
  const auto at = [&](size_t j) { return j < letters_.size() ? letters_[j].glyph.character : U'\0'; };
  if (IsOneOf(at(i), kParticles)) return true;
  return std::ranges::any_of(kLongParticles,
                             [&](std::u32string_view word) { return at(i) == word[0] && at(i + 1) == word[1]; });
}

bool Paragraph::InsideParticle(size_t i) const {
  if (i == 0 || i >= letters_.size()) return false;
  return std::ranges::any_of(kLongParticles, [&](std::u32string_view word) {
    return letters_[i - 1].glyph.character == word[0] && letters_[i].glyph.character == word[1];
  });
}

size_t Paragraph::EndOfLine(size_t begin, float width, size_t stop) const {
  size_t last_break = begin;
  size_t last_split = begin;
  // The last place inside a phrase where the next line would not begin with a particle, and the last that at least
  // parts no particle of two letters ("か|ら").
  size_t last_good_split = begin;
  size_t last_whole_split = begin;
  float used = 0;
  for (size_t i = begin; i < stop; ++i) {
    const Letter& letter = letters_[i];
    if (letter.glyph.character == U'\n') return i;
    if (letter.may_begin_line) last_break = i;
    if (letter.may_split_phrase) {
      last_split = i;
      if (!InsideParticle(i)) {
        last_whole_split = i;
        if (!BeginsWithParticle(i)) last_good_split = i;
      }
    }
    used += letter.glyph.advance + (i > begin ? letter.kerning : 0);
    if (used > width && i > begin && letter.glyph.character != U' ') {
      // A phrase is split only when the line holds no whole one.
      if (last_break > begin) return last_break;
      if (last_good_split > begin) return last_good_split;
      if (last_whole_split > begin) return last_whole_split;
      return last_split > begin ? last_split : i;
    }
  }
  return stop;
}

std::vector<size_t> Paragraph::SentenceStarts(float width, std::span<const size_t> passed_over) const {
  if (!IsChineseOrJapanese()) return {};
  const auto first_of = [&](const Line& line) { return static_cast<size_t>(line.letters.data() - letters_.data()); };
  // How many lines begin inside a phrase, which a preferred place must not add to.
  const auto splits = [&](const std::vector<Line>& lines) {
    return std::ranges::count_if(lines, [&](const Line& line) {
      const size_t first = first_of(line);
      return first > 0 && first < letters_.size() && !letters_[first].may_begin_line &&
             letters_[first - 1].glyph.character != U'\n';
    });
  };
  const std::vector<Line> plain = BreakLines(width);
  if (plain.size() < 2 || plain.size() > kMostLines) return {};
  const auto most_splits = splits(plain);

  // Each place in turn is kept when the lines still fit in as many as before: sentence ends first, then clauses.
  std::vector<size_t> starts;
  int tried_places = 0;
  for (const std::u32string_view marks : {kSentenceEnds, kClauseEnds}) {
    for (size_t i = 1; i < letters_.size() && tried_places < kMostPlacesTried; ++i) {
      if (!letters_[i].may_begin_line || !IsOneOf(MarkBefore(i), marks) || std::ranges::binary_search(starts, i) ||
          std::ranges::binary_search(passed_over, i))
        continue;
      ++tried_places;
      std::vector<size_t> tried = starts;
      tried.insert(std::ranges::upper_bound(tried, i), i);
      const std::vector<Line> lines = BreakLines(width, tried);
      if (lines.size() <= plain.size() && splits(lines) <= most_splits) starts = std::move(tried);
    }
  }
  return starts;
}

size_t Paragraph::LeftAlone(std::span<const Line> lines, std::span<const size_t> starts) const {
  const auto first_of = [&](const Line& line) { return static_cast<size_t>(line.letters.data() - letters_.data()); };
  const bool short_text = letters_.size() < 2 * kFewestLetters;
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t first = first_of(lines[i]);
    const size_t next = i + 1 < lines.size() ? first_of(lines[i + 1]) : 0;
    const bool begins = i > 0 && std::ranges::binary_search(starts, first);
    const bool ends = next > 0 && std::ranges::binary_search(starts, next);
    if (!short_text && lines[i].letters.size() < kFewestLetters) {
      if (ends) return next;
      if (begins) return first;
    }
    if (ends && lines[i].width <
                    (IsOneOf(MarkBefore(next), kSentenceEnds) ? kShortestAfterSentence : kShortestAfterClause) * widest)
      return next;
  }
  return 0;
}

size_t Paragraph::EarlierStart(size_t begin, size_t start) const {
  // The letters from `start` to the mark that ends its clause, if there is one close by.
  size_t mark = start;
  while (mark < letters_.size() && mark - start < kFewestLetters &&
         !IsOneOf(letters_[mark].glyph.character, kClauseEnds) &&
         !IsOneOf(letters_[mark].glyph.character, kSentenceEnds)) {
    ++mark;
  }
  if (mark - start >= kFewestLetters || mark == letters_.size() || mark == start) return start;
  for (size_t i = start - 1; i > begin + kFewestLetters - 1; --i) {
    if (letters_[i].may_begin_line) return i;
  }
  return start;
}

bool Paragraph::EndsWithStartOfSentence(std::span<const Line> lines) const {
  for (const Line& line : lines.first(lines.empty() ? 0 : lines.size() - 1)) {
    const size_t end = static_cast<size_t>(line.letters.data() - letters_.data()) + line.letters.size();
    for (size_t letters = 1; letters < kFewestLetters && letters < line.letters.size(); ++letters) {
      if (!letters_[end - letters].may_begin_line) continue;
      const char32_t mark = MarkBefore(end - letters);
      if (IsOneOf(mark, kSentenceEnds) || IsOneOf(mark, kClauseEnds)) return true;
    }
  }
  return false;
}

size_t Paragraph::LettersOfWord(size_t from, int step) const {
  size_t letters = 0;
  for (ptrdiff_t i = static_cast<ptrdiff_t>(from) + step;
       i >= 0 && i < std::ssize(letters_) && IsLetterOrDigit(letters_[static_cast<size_t>(i)].glyph.character);
       i += step) {
    ++letters;
  }
  return letters;
}

char32_t Paragraph::MarkBefore(size_t i) const {
  size_t mark = i - 1;
  while (mark > 0 && IsOneOf(letters_[mark].glyph.character, kClosingMarks)) --mark;
  return letters_[mark].glyph.character;
}

bool Paragraph::IsChineseOrJapanese() const {
  // By the letters of most of the text, so that a name in another script, filled in, does not change how it reads.
  int ours = 0;
  int others = 0;
  for (const Letter& letter : letters_) {
    const char32_t c = letter.glyph.character;
    if (BreaksAnywhere(c)) {
      ++ours;
    } else if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xc0 && c < 0x2000) ||
               (c >= 0xac00 && c <= 0xd7af)) {
      ++others;
    }
  }
  return ours > others;
}

Paragraph::Line Paragraph::LineOf(size_t begin, size_t end) const {
  Line line{std::span(letters_).subspan(begin, end - begin)};
  for (size_t i = begin; i < end; ++i) line.width += letters_[i].glyph.advance + (i > begin ? letters_[i].kerning : 0);
  return line;
}

size_t Paragraph::WithoutTrailingSpaces(size_t begin, size_t end) const {
  while (end > begin && letters_[end - 1].glyph.character == U' ') --end;
  return end;
}

}  // namespace orvane
