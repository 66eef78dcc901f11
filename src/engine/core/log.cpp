/*
 * Filters lines by one threshold for the process and writes the rest to standard error through a
 * shared spdlog logger, made on first use. FormatLog checks the level before it formats, so a
 * dropped line costs no formatting; WriteLog checks again because it can be called directly.
 */
#include "engine/core/log.h"

#include <atomic>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace orvane {
namespace {

constinit std::atomic<LogLevel> threshold = LogLevel::kInfo;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("orvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%H:%M:%S.%e %^%l%$ %v");
    return made;
  }();
  return logger;
}

}  // namespace

void SetLogLevel(LogLevel level) { threshold = level; }

// Relies on the order of LogLevel: with the threshold at kSilent, even kError is dropped.
bool LogEnabled(LogLevel level) { return level >= threshold; }

void WriteLog(LogLevel level, std::string_view line) {
  if (!LogEnabled(level)) return;
  const auto severity = level == LogLevel::kInfo      ? spdlog::level::info
                        : level == LogLevel::kWarning ? spdlog::level::warn
                                                      : spdlog::level::err;
  Logger().log(severity, line);
}

void FormatLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (LogEnabled(level)) WriteLog(level, fmt::vformat(format, args));
}

}  // namespace orvane
