#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace orvane {

/// A programming error that the game survives: a dead handle, an index outside a grid, a missing child or asset.
/// It abandons the callback that made it, and is logged and counted. Any fault fails a test.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws a Fault. With ORVANE_TRAP_FAULTS set in the environment it aborts instead, for a debugger.
[[noreturn]] void ThrowFault(std::string message);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  ThrowFault(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs and counts a fault without abandoning anything.
void ReportFault(std::string_view message);
int FaultCount();
std::string LastFault();
void ResetFaults();

/// Runs one callback of the game; a fault or any other exception ends only this callback.
template <class Fn>
void RunGuarded(Fn&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(error.what());
  }
}

/// `items[index]`, where an index outside the container is a fault.
template <class Container>
decltype(auto) At(Container&& items, long index) {
  if (index < 0 || index >= static_cast<long>(std::size(items))) {
    Fail("index {} is outside a list of {}", index, std::size(items));
  }
  return items[index];
}

}  // namespace orvane
