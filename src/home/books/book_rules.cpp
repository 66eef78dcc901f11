/*
 * Derives the running phase and its end from the calendar alone, then picks the stage table and
 * the language key that belong to that phase. Nothing here stores a phase, so callers hold on to
 * the type and end date they were given and ask for the time left against that date.
 */
#include "home/books/book_rules.h"

#include "engine/storage/table.h"

namespace orvane {
namespace {

constexpr int kPhaseChangeHour = 12;

// Noon itself belongs to the new phase: Monday 12:00 is already books, Friday 12:00 already
// drones.
bool InBookPhase(Weekday day, int hour) {
  switch (day) {
    case Weekday::kMonday:
      return hour >= kPhaseChangeHour;
    case Weekday::kTuesday:
    case Weekday::kWednesday:
    case Weekday::kThursday:
      return true;
    case Weekday::kFriday:
      return hour < kPhaseChangeHour;
    default:
      return false;
  }
}

}  // namespace

BookPhase BookPhaseAt(DateTime now) {
  const int weekday = static_cast<int>(now.weekday());
  const bool books = InBookPhase(now.weekday(), now.hour());
  // Days to the phase's last day: Friday for books; for drones the next Monday, which is today on a Monday morning.
  constexpr int kFriday = static_cast<int>(Weekday::kFriday);
  const bool weekend = now.weekday() == Weekday::kFriday || now.weekday() == Weekday::kSaturday;
  // On Friday and Saturday the coming Monday counts as day 8, a week past 1, so that the day
  // difference stays positive.
  const int last_day = books ? kFriday : weekend ? 8 : 1;
  // The time of day is taken off after the whole days: Wednesday 15:30 gives 2 days - 3 hours - 30
  // minutes = 160200 seconds, which lands on Friday 12:00.
  const double seconds = (last_day - weekday) * double{kSecondsPerDay} +
                         (kPhaseChangeHour - now.hour()) * double{kSecondsPerHour} -
                         now.minute() * double{kSecondsPerMinute} - now.second();
  return {books ? BookData::TaskType::book : BookData::TaskType::drone, now.AddSeconds(seconds)};
}

const std::vector<BookStep>& BookStages(BookData::TaskType phase, bool album_open) {
  const bool books = phase == BookData::TaskType::book;
  if (album_open) return Table<BookConfigs>(books ? "Configs/BookConfigs2" : "Configs/DroneConfigs2").list;
  return BookStages(phase);
}

const std::vector<BookStep>& BookStages(BookData::TaskType phase) {
  return Table<BookConfigs>(phase == BookData::TaskType::book ? "Configs/BookConfigs" : "Configs/DroneConfigs").list;
}

std::int64_t BookSecondsLeft(DateTime end) { return end.seconds() - Now().seconds(); }

std::string_view BookNeedKey(BookData::TaskType phase) {
  return phase == BookData::TaskType::drone ? "party_treasure_detail" : "pasture_treasure_detail";
}

}  // namespace orvane
