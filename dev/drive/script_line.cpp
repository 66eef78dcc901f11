/*
 * Splits a line into words once, on construction, and keeps for each word both its unquoted text
 * and its place in the line, so that later calls can give either the bare word or the line as
 * written. Numbers are read from the unquoted text. An unclosed quote or a malformed number throws
 * a DriveError.
 */
#include "dev/drive/script_line.h"

#include <charconv>
#include <cmath>

namespace orvane {
namespace {

constexpr std::string_view kSpaces = " \t\r";

}  // namespace

ScriptLine::ScriptLine(std::string_view text) : text_(text) {
  size_t begin = text_.find_first_not_of(kSpaces);
  while (begin != std::string::npos && text_[begin] != '#') {
    words_.push_back(ReadToken(begin));
    begin = text_.find_first_not_of(kSpaces, words_.back().end);
  }
}

ScriptLine::Token ScriptLine::ReadToken(size_t begin) const {
  Token token{.begin = begin, .end = begin};
  bool quoted = false;
  for (size_t& at = token.end; at < text_.size(); ++at) {
    if (!quoted && kSpaces.find(text_[at]) != std::string_view::npos) break;
    if (text_[at] == '"') {
      quoted = !quoted;
    } else if (quoted && text_[at] == '\\' && at + 1 < text_.size()) {
      // Inside quotes a backslash takes the next character literally, so \" puts a quote into the
      // word, except that \n gives a line break.
      token.text += text_[++at] == 'n' ? '\n' : text_[at];
    } else {
      token.text += text_[at];
    }
  }
  if (quoted) FailDrive("a quote is not closed");
  return token;
}

double ScriptLine::Number(int index) const { return ParseScriptNumber(Word(index)); }

std::string ScriptLine::Rest(int index) const {
  const size_t begin = words_.at(index).begin;
  // The end of the last word cuts off a comment: for `say "a b" c # x`, Rest(1) is `"a b" c`.
  return text_.substr(begin, words_.back().end - begin);
}

double ParseScriptNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit and accepts "inf" and "nan", so
  // "12px" fails on the end and "inf" on isfinite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    FailDrive("\"{}\" is not a number", text);
  }
  return number;
}

}  // namespace orvane
