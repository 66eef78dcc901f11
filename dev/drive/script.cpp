/*
 * Reads a script and carries it out: commands for the driver, and the conditions, loops, routines
 * and includes around them. Reader cuts the stream into statements, each with its blocks inside
 * it, and Execute walks them, calling itself for the blocks. A top statement runs before the next
 * one is read, so a badly formed block is only reported once the lines above it have run. Failures
 * of a statement leave as a ScriptFailure that names its line, and each `do` or `include` that
 * they pass through adds itself as a caller.
 */
#include "dev/drive/script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "dev/drive/conditions.h"
#include "dev/drive/driver.h"
#include "dev/drive/sighting.h"

namespace orvane {
namespace {

constexpr std::string_view kIf = "if";
constexpr std::string_view kElse = "else";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kRepeat = "repeat";
constexpr std::string_view kWhile = "while";
constexpr std::string_view kDefine = "define";
constexpr std::string_view kDo = "do";
constexpr std::string_view kInclude = "include";

[[noreturn]] void FailAt(const std::string& where, std::string_view reason) { throw ScriptFailure(where, reason); }

// The whole word must be a decimal number that fits an int: `3` gives 3, while `3x`, `+3` and `-1`
// fail. 0 is allowed, and the loop then runs no round.
int ParseCount(const std::string& where, const std::string& text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 0) {
    FailAt(where, fmt::format("\"{}\" is not a count of rounds", text));
  }
  return count;
}

}  // namespace

ScriptFailure::ScriptFailure(const std::string& where, std::string_view reason)
    : DriveError(std::string(reason)), text_(fmt::format("{}\n  failed: {}", where, reason)) {}

// Called as the failure travels outwards, so the innermost caller is listed first.
void ScriptFailure::AddCaller(std::string_view what, const std::string& where) {
  text_ += fmt::format("\n  in {}, from {}", what, where);
}

// Only the fields of its kind are filled: `rounds` for `repeat`, `branches` for `if`, and `body`
// for `repeat`, `while` and `define`. A command is run from `text`.
struct Script::Statement {
  enum class Kind { kCommand, kIf, kRepeat, kWhile, kDefine, kDo, kInclude };

  /// One condition of an `if` and what it leads to; `else` has no condition.
  struct Branch {
    ScriptLine line;
    std::string where;
    /// The condition's first word; 0 for `else`.
    int first = 0;
    Block body;
  };

  Kind kind = Kind::kCommand;
  ScriptLine line;
  std::string text;
  /// "file:number: text", for messages.
  std::string where;
  /// The script that holds it, for `include`.
  std::string file;
  int rounds = 0;
  std::vector<Branch> branches;
  // Shared, because a routine keeps its block in routines_ after the `define` statement itself is
  // gone.
  std::shared_ptr<const Block> body;
};

/// Cuts a stream into statements, reading a block up to its end before it hands it over.
class Script::Reader {
 public:
  Reader(std::istream& lines, std::string name) : lines_(lines), name_(std::move(name)) {}

  /// Moves to the next line that has words; false at the end of the stream.
  bool NextLine() {
    for (std::string text; std::getline(lines_, text);) {
      // Blank lines are counted too, so that the numbers in messages match the file.
      ++number_;
      where_ = fmt::format("{}:{}: {}", name_, number_, text);
      try {
        line_.emplace(text);
      } catch (const DriveError& error) {
        FailAt(where_, error.what());
      }
      text_ = std::move(text);
      if (line_->size() > 0) return true;
    }
    return false;
  }

  /// The statement that begins at the current line, with all of its blocks.
  Statement ReadStatement(bool at_top) {
    // Copies the line, since reading a block moves the reader on and overwrites these members.
    Statement statement{.line = *line_, .text = text_, .where = where_, .file = name_};
    // Refers into line_, which NextLine replaces, so it must not be read once a block has been
    // read below.
    const std::string& word = line_->Word(0);
    const int words = line_->size();
    const auto need = [&](bool fits, std::string_view usage) {
      if (!fits) FailAt(where_, fmt::format("usage: {}", usage));
    };
    // Inside a block ReadBody takes these words itself, so one that gets here has no block to
    // close.
    if (word == kEnd || word == kElse) FailAt(where_, fmt::format("`{}` closes no block", word));
    if (word == kIf) {
      need(words > 1, "if CONDITION");
      statement.kind = Statement::Kind::kIf;
      ReadBranches(statement);
    } else if (word == kRepeat) {
      need(words == 2, "repeat N");
      statement.kind = Statement::Kind::kRepeat;
      statement.rounds = ParseCount(where_, line_->Word(1));
      statement.body = ReadLoopBody(statement.where);
    } else if (word == kWhile) {
      need(words > 1, "while CONDITION");
      statement.kind = Statement::Kind::kWhile;
      statement.body = ReadLoopBody(statement.where);
    } else if (word == kDefine) {
      need(words == 2, "define NAME");
      // An included file has a top of its own, so it may define routines even when the `include`
      // stands inside a block.
      if (!at_top) FailAt(where_, "a routine is defined at the top of a script, outside any block");
      statement.kind = Statement::Kind::kDefine;
      statement.body = ReadLoopBody(statement.where);
    } else if (word == kDo) {
      need(words == 2, "do NAME");
      statement.kind = Statement::Kind::kDo;
    } else if (word == kInclude) {
      need(words == 2, "include FILE");
      statement.kind = Statement::Kind::kInclude;
    }
    // A line with no word of the script language stays a command, and whether the driver knows it
    // shows only when it runs.
    return statement;
  }

 private:
  /// Reads statements into `body` up to the `end` or `else` that closes it, and leaves the reader on that line.
  void ReadBody(Block& body, const std::string& opening) {
    while (NextLine()) {
      const std::string& word = line_->Word(0);
      if (word == kElse) return;
      if (word == kEnd) {
        if (line_->size() > 1) FailAt(where_, "usage: end");
        return;
      }
      // An inner block is read here together with its own `end`, so the next `end` that this loop
      // meets closes this body.
      body.push_back(ReadStatement(false));
    }
    // Blames the line that opened the block, as the end of the file would not tell which one is
    // still open.
    FailAt(opening, "this block has no `end`");
  }

  std::shared_ptr<const Block> ReadLoopBody(const std::string& opening) {
    auto body = std::make_shared<Block>();
    ReadBody(*body, opening);
    if (line_->Word(0) == kElse) FailAt(where_, "`else` belongs to an `if`");
    return body;
  }

  void ReadBranches(Statement& statement) {
    // The `if` line is the first branch, and one `end` closes the whole chain. `else if free X`
    // gets first = 2, where its condition begins, and a bare `else` gets 0; `else if` with nothing
    // after it is refused.
    statement.branches.push_back({.line = *line_, .where = where_, .first = 1});
    while (true) {
      ReadBody(statement.branches.back().body, statement.where);
      if (line_->Word(0) == kEnd) return;
      if (statement.branches.back().first == 0) FailAt(where_, "an `if` has one `else`, and it comes last");
      const bool chained = line_->size() > 2 && line_->Word(1) == kIf;
      if (line_->size() > 1 && !chained) FailAt(where_, "usage: else | else if CONDITION");
      statement.branches.push_back({.line = *line_, .where = where_, .first = chained ? 2 : 0});
    }
  }

  std::istream& lines_;
  std::string name_;
  int number_ = 0;
  std::optional<ScriptLine> line_;
  std::string text_;
  std::string where_;
};

Script::Script(Driver& driver, Answer answer) : driver_(driver), answer_(std::move(answer)) {}

Script::~Script() = default;

const std::vector<std::string>& Script::Usages() {
  static const std::vector<std::string> usages = {
      fmt::format("if CONDITION … [else if CONDITION …] [else …] end, where a CONDITION is {}", kConditionUsage),
      fmt::format("repeat N … end, while CONDITION … end (at most {} rounds)", kMostRounds),
      "define NAME … end, do NAME",
      "include FILE",
  };
  return usages;
}

void Script::Run(std::istream& lines, const std::string& name) {
  Reader reader(lines, name);
  while (reader.NextLine()) Execute(reader.ReadStatement(true), 0);
}

void Script::Execute(const Block& block, int depth) {
  for (const Statement& statement : block) Execute(statement, depth);
}

void Script::Execute(const Statement& statement, int depth) {
  using Kind = Statement::Kind;
  switch (statement.kind) {
    case Kind::kCommand: {
      std::string answer;
      try {
        answer = driver_.Run(statement.text);
      } catch (const ScriptFailure&) {
        // Already names its line, so it is passed on unchanged; wrapping it would put this line in
        // place of the one that failed.
        throw;
      } catch (const std::exception& error) {
        FailAt(statement.where, error.what());
      }
      if (!answer.empty()) answer_(answer);
      return;
    }
    case Kind::kIf: {
      // The branch is only chosen in the scope below and runs after `still` has gone, because its
      // commands may move the screen.
      const Statement::Branch* taken = nullptr;
      {
        // Nothing moves between the conditions, so the screen is surveyed once for them all.
        const StillScreen still;
        for (const Statement::Branch& branch : statement.branches) {
          if (branch.first == 0 || Holds(statement, &branch - statement.branches.data())) {
            taken = &branch;
            break;
          }
        }
      }
      if (taken) Execute(taken->body, depth);
      return;
    }
    case Kind::kRepeat:
      for (int round = 0; round < statement.rounds; ++round) Execute(*statement.body, depth);
      return;
    case Kind::kWhile:
      for (int round = 0; Holds(statement, -1); ++round) {
        // The condition is asked before the count is checked, so a loop that ends after exactly
        // kMostRounds rounds still succeeds.
        if (round == kMostRounds) {
          FailAt(statement.where, fmt::format("it still holds after {} rounds, so the loop would not end", round));
        }
        Execute(*statement.body, depth);
      }
      return;
    case Kind::kDefine: {
      const std::string& name = statement.line.Word(1);
      // A name is defined once for the whole run, so including a file with a `define` a second
      // time fails here.
      if (routines_.contains(name)) FailAt(statement.where, fmt::format("there is already a routine {}", name));
      routines_[name] = statement.body;
      return;
    }
    case Kind::kDo: {
      const auto routine = routines_.find(statement.line.Word(1));
      if (routine == routines_.end()) {
        FailAt(statement.where, fmt::format("there is no routine {}; `define` it first", statement.line.Word(1)));
      }
      // Stops a routine that calls itself without end before it uses up the stack. The top of the
      // script has depth 0, and `do` and `include` count on the same depth, while loops and
      // branches add nothing.
      if (depth == kDeepestCalls) FailAt(statement.where, fmt::format("routines call more than {} deep", depth));
      try {
        Execute(*routine->second, depth + 1);
      } catch (ScriptFailure& failure) {
        failure.AddCaller(statement.line.Rest(0), statement.where);
        throw;
      }
      return;
    }
    case Kind::kInclude:
      return Include(statement, depth);
  }
}

void Script::Include(const Statement& statement, int depth) {
  // Relative to the file that holds the line: in `tests/a.txt`, `include b.txt` reads
  // `tests/b.txt`. An absolute path is taken as it is, and a script from standard input starts
  // from the working folder.
  const std::filesystem::path path = std::filesystem::path(statement.file).parent_path() / statement.line.Word(1);
  std::ifstream file(path);
  if (!file) FailAt(statement.where, fmt::format("cannot read {}", path.string()));
  // A file that includes itself ends here.
  if (depth == kDeepestCalls) FailAt(statement.where, fmt::format("files include more than {} deep", depth));
  try {
    Reader reader(file, path.string());
    while (reader.NextLine()) Execute(reader.ReadStatement(true), depth + 1);
  } catch (ScriptFailure& failure) {
    failure.AddCaller("include", statement.where);
    throw;
  }
}

/// `branch` picks a branch of an `if`; -1 is the statement's own line.
bool Script::Holds(const Statement& statement, int branch) const {
  const bool own = branch < 0;
  const ScriptLine& line = own ? statement.line : statement.branches[branch].line;
  const std::string& where = own ? statement.where : statement.branches[branch].where;
  try {
    // Skips the words before the condition: one for `if` and `while`, two for `else if`.
    return Observe(driver_, line, own ? 1 : statement.branches[branch].first).holds;
  } catch (const DriveError& error) {
    FailAt(where, error.what());
  }
}

}  // namespace orvane
