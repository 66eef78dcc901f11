#pragma once

#include <string_view>

#include <fmt/core.h>

namespace orvane {

enum class LogLevel { kInfo, kWarning, kError, kSilent };

/// Writes one line to standard error. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);
/// Drops the lines below `level` from now on.
void SetLogLevel(LogLevel level);
bool LogEnabled(LogLevel level);
void FormatLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  FormatLog(LogLevel::kInfo, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  FormatLog(LogLevel::kWarning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  FormatLog(LogLevel::kError, format, fmt::make_format_args(args...));
}

}  // namespace orvane
