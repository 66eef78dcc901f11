/*
 * Keeps a moment as one count of ticks and derives dates, weekdays and weeks from it on request
 * with std::chrono's day arithmetic. New moments pass through FromTicks, whose clamp holds them
 * within years 1 to 9999. Calendar reads the device's clock until Set() gives it a moment, and
 * from then on adds the frames counted since.
 */
#include "engine/core/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/scene/app.h"

namespace orvane {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kDaysBeforeYear10000 = 3'652'059;
constexpr int64_t kLastSecond = kDaysBeforeYear10000 * kSecondsPerDay - 1;

// std::chrono counts days from 1970 and the ticks count from year 1, so day 719162 here becomes
// its day 0.
chrono::sys_days DayOf(const DateTime& moment) {
  return chrono::sys_days(chrono::days(moment.seconds() / kSecondsPerDay - kDaysBefore1970));
}

chrono::year_month_day CivilDate(const DateTime& moment) { return DayOf(moment); }

DateTime ReadDeviceClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const int64_t seconds = now.tv_sec + local.tm_gmtoff + kDaysBefore1970 * kSecondsPerDay;
  return DateTime::FromTicks(seconds * DateTime::kTicksPerSecond + now.tv_nsec / 100);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Months outside 1 to 12 carry into the year, so month 14 of 2025 is February 2026; AddMonths
  // relies on this. Days carry through the day count.
  const auto first = chrono::year(year) / chrono::January / 1 + chrono::months(month - 1);
  const int64_t days = chrono::sys_days(first).time_since_epoch().count() + kDaysBefore1970 + day - 1;
  *this = FromSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime moment;
  moment.ticks_ = std::clamp<int64_t>(ticks, 0, kLastSecond * kTicksPerSecond);
  return moment;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
  // Clamped before the multiplication, which a huge count would overflow; the clamp in FromTicks
  // would come too late.
  return FromTicks(std::clamp<int64_t>(seconds, 0, kLastSecond) * kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
  // The first %n stores 10 after a bare date, and the second replaces it after a full time.
  // Comparing that with the text's size refuses trailing characters; "2026-03-03 12:00" fails for
  // its five fields.
  const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%n%*1[ T]%2d:%2d:%2d%n", &year, &month, &day,
                                 &length, &hour, &minute, &second, &length);
  if ((fields != 3 && fields != 6) || length != std::ssize(text)) return std::nullopt;
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  const bool valid = year >= 1 && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
                     within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
  if (!valid) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<unsigned>((chrono::year(year) / std::clamp(month, 1, 12) / chrono::last).day());
}

int64_t DateTime::unix_seconds() const { return seconds() - kDaysBefore1970 * kSecondsPerDay; }
int DateTime::year() const { return static_cast<int>(CivilDate(*this).year()); }
int DateTime::month() const { return static_cast<unsigned>(CivilDate(*this).month()); }
int DateTime::day() const { return static_cast<unsigned>(CivilDate(*this).day()); }
int DateTime::hour() const { return seconds() % kSecondsPerDay / kSecondsPerHour; }
int DateTime::minute() const { return seconds() % kSecondsPerHour / kSecondsPerMinute; }
int DateTime::second() const { return seconds() % kSecondsPerMinute; }
int DateTime::day_of_year() const { return (DayOf(*this) - DayOf(DateTime(year(), 1, 1))).count() + 1; }
Weekday DateTime::weekday() const { return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding()); }
DateTime DateTime::date() const { return FromSeconds(seconds() - seconds() % kSecondsPerDay); }

int DateTime::week_of_year() const {
  // Adding the weekday of 1 January aligns the weeks to Sunday. 2026 begins on a Thursday (4), so
  // 3 January gives 6 / 7 + 1 = 1 and 4 January gives 7 / 7 + 1 = 2.
  return (day_of_year() - 1 + static_cast<int>(DateTime(year(), 1, 1).weekday())) / 7 + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // With both terms within about 3.2e18 ticks, the sum fits an int64_t before FromTicks clamps it.
  const double bounded = std::clamp<double>(seconds, -kLastSecond, kLastSecond);
  return FromTicks(ticks_ + std::llround(bounded * kTicksPerSecond));
}

DateTime DateTime::AddMonths(int months) const {
  // Starting from the 1st keeps a short month from spilling over: 31 January 2026 plus one month
  // is 1 February plus min(31, 28) - 1 = 27 days, then the time of day.
  const DateTime first(year(), month() + months, 1);
  return first.AddDays(std::min(day(), DaysInMonth(first.year(), first.month())) - 1).AddSeconds(SecondsSince(date()));
}

int DateTime::WholeSecondsSince(DateTime earlier) const {
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  return std::clamp((ticks_ - earlier.ticks_) / kTicksPerSecond, -kMost, kMost);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

DateTime Calendar::Now() const {
  std::unique_lock lock(mutex_);
  if (set_ticks_ == kDeviceClock) {
    lock.unlock();
    return ReadDeviceClock();
  }
  // Multiplying the whole frame count before dividing keeps rounding from building up frame by
  // frame.
  return DateTime::FromTicks(set_ticks_ + frames_ * DateTime::kTicksPerSecond / kStepsPerSecond);
}

void Calendar::Set(DateTime moment) {
  const std::lock_guard lock(mutex_);
  frames_ = 0;
  // A DateTime's ticks are never negative, so no set moment can be mistaken for kDeviceClock.
  set_ticks_ = moment.ticks();
}

void Calendar::AdvanceFrame() {
  const std::lock_guard lock(mutex_);
  ++frames_;
}

}  // namespace orvane
