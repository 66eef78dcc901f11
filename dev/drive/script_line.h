#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace orvane {

/// A command could not be carried out, or what it expected is not so. The message is for the script's author.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void FailDrive(fmt::format_string<Args...> format, Args&&... args) {
  throw DriveError(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// One line of a script, split into words; word 0 is the command. Double quotes keep spaces and "#" inside a word, and
/// a "#" that starts a word starts a comment.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  int size() const { return static_cast<int>(words_.size()); }
  /// Without its quotes.
  const std::string& Word(int index) const { return words_.at(index).text; }
  double Number(int index) const;
  /// The line from that word on as it was written, quotes included, less the comment.
  std::string Rest(int index) const;

 private:
  struct Token {
    std::string text;
    size_t begin = 0;
    size_t end = 0;
  };

  Token ReadToken(size_t begin) const;

  std::string text_;
  std::vector<Token> words_;
};

/// The whole of `text` as a finite number; anything else fails the command.
double ParseScriptNumber(std::string_view text);

}  // namespace orvane
