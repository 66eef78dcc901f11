/*
 * Spawns the features' column buttons, and takes the weekly key from yesterday's date, so that it
 * changes one day after the calendar's week.
 */
#include "home/scene/home_features.h"

#include "engine/core/calendar.h"

namespace orvane {

Node& AddHomeButton(Node& column, std::string_view path, std::string_view name) {
  Node& button = Spawn(path, column);
  if (!name.empty()) button.SetName(name);
  return button;
}

int WeekOfYesterday() { return Now().AddDays(-1).week_of_year(); }

}  // namespace orvane
