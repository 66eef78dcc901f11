#pragma once

#include "engine/core/calendar.h"
#include "engine/storage/record.h"

namespace orvane {

/// The books event's save: the running phase and how far its track has come.
struct BookData {
  /// Monday noon to Friday noon collects books; the rest of the week collects drones, which are propellers built.
  enum class TaskType { book, drone };

  DateTime endDate;  // Of the running phase.
  int level = 0;     // Stages completed in this phase, and so the index of the current one.
  int score = 0;     // Points towards the current stage.
  int curScore = 0;
  bool isOpen = false;  // The event has been started once.
  bool compeled = false;
  TaskType taskType = TaskType::book;
  ORVANE_FIELDS(endDate, level, score, curScore, isOpen, compeled, taskType)
};

}  // namespace orvane
