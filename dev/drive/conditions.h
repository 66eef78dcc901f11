#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dev/drive/script_line.h"

namespace orvane {

class Driver;

/// What `expect` checks and what `if` and `while` decide on, read from the words of a line from `first` on:
///
///     TARGET            it is visible
///     no TARGET         it is not
///     free TARGET       a touch would reach it
///     covered TARGET    it is visible, but a touch would not reach it
///     sound NAME        it is among the latest sounds that were started
///     KEY OP VALUE      OP is ==, !=, <, <=, > or >=; VALUE `noted` is what `note KEY` last saw
///     not CONDITION     the condition does not hold
///
/// Each looks once, without waiting.
struct Observation {
  bool holds = false;
  /// What is so instead, for a failed `expect`. It is only told when asked: `if` and `while` ask many times a second
  /// and never need it, and near matches take a look at the whole screen.
  std::function<std::string()> otherwise = [] { return std::string(); };
};

Observation Observe(Driver& driver, const ScriptLine& line, int first);

inline constexpr std::string_view kConditionUsage =
    "TARGET | no TARGET | free TARGET | covered TARGET | sound NAME | no sound NAME | KEY OP VALUE | not CONDITION";

}  // namespace orvane
