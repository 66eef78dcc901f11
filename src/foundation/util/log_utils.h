#pragma once

#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace orvane {

/// Debugging lines, which can be switched off together.
struct LogUtils : Singleton<LogUtils> {
  static void Log(std::string_view text) { LogFormat("{}", text); }

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (Instance().isDebug) LogInfo(format, std::forward<Args>(args)...);
  }

  bool isDebug = true;
};

}  // namespace orvane
