#include "engine/core/fault.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace orvane {
namespace {

// Faults are counted for the process and not for one app, so that a restart cannot hide any.
struct Tally {
  int count = 0;
  std::string last;
};

Tally& Faults() {
  static Tally tally;
  return tally;
}

}  // namespace

void ThrowFault(std::string message) {
  if (std::getenv("ORVANE_TRAP_FAULTS")) {
    LogError("fault: {}", message);
    std::abort();
  }
  throw Fault(message);
}

void ReportFault(std::string_view message) {
  ++Faults().count;
  Faults().last = message;
  LogError("fault: {}", message);
}

int FaultCount() { return Faults().count; }

std::string LastFault() { return Faults().last; }

void ResetFaults() { Faults() = {}; }

}  // namespace orvane
