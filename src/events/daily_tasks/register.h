#pragma once

namespace orvane {

/// The daily task: its screens, its home button, and its part in a level and in the return from one.
void RegisterDailyTasks();

}  // namespace orvane
