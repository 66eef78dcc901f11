#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dev/drive/script_line.h"

namespace orvane {

class Driver;

/// A failed line of a script: where it is, why it failed, and the routines and files that led to it.
class ScriptFailure : public DriveError {
 public:
  ScriptFailure(const std::string& where, std::string_view reason);

  const char* what() const noexcept override { return text_.c_str(); }
  /// Names the line that called the routine or included the file in which it failed.
  void AddCaller(std::string_view what, const std::string& where);

 private:
  std::string text_;
};

/// Runs a script: the driver's commands, one a line, and blocks that let what is on the screen decide what is done.
///
///     if CONDITION … [else if CONDITION …] [else …] end
///     repeat N … end
///     while CONDITION … end      fails when it has gone round kMostRounds times
///     define NAME … end          a routine, at the top of a script; `do NAME` runs it
///     include FILE               runs another script, found beside this one
///
/// A CONDITION is what `expect` takes. A block runs once its `end` has been read, so a script can come line by line.
class Script {
 public:
  /// Gets each command's answer as soon as it is given.
  using Answer = std::function<void(const std::string& answer)>;

  static constexpr int kMostRounds = 500;
  static constexpr int kDeepestCalls = 32;

  Script(Driver& driver, Answer answer);
  ~Script();

  /// Reads and runs every line. `name` is the file's path, relative to the working folder, or a name for the stream.
  void Run(std::istream& lines, const std::string& name);

  /// The block words, as `help` lists them.
  static const std::vector<std::string>& Usages();

 private:
  struct Statement;
  using Block = std::vector<Statement>;
  class Reader;

  void Execute(const Block& block, int depth);
  void Execute(const Statement& statement, int depth);
  void Include(const Statement& statement, int depth);
  bool Holds(const Statement& statement, int branch) const;

  Driver& driver_;
  Answer answer_;
  std::map<std::string, std::shared_ptr<const Block>, std::less<>> routines_;
};

}  // namespace orvane
