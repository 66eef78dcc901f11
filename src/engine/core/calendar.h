#pragma once

#include <compare>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// A moment of local wall-clock time, without a zone, counted in ticks of 100 ns from 1 January of year 1.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  /// The first moment of year 1, which stands for "never".
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Both clamp to the years 1 to 9999, so that a damaged save cannot overflow the arithmetic.
  static DateTime FromTicks(int64_t ticks);
  static DateTime FromSeconds(int64_t seconds);
  /// Reads "2026-03-03 12:00:00" or "2026-03-03".
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int64_t ticks() const { return ticks_; }
  /// Whole seconds since year 1.
  int64_t seconds() const { return ticks_ / kTicksPerSecond; }
  /// Whole seconds since 1 January 1970 on the same wall clock.
  int64_t unix_seconds() const;
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  /// 1 to 366.
  int day_of_year() const;
  Weekday weekday() const;
  /// Weeks begin on Sunday, and week 1 holds 1 January.
  int week_of_year() const;
  /// Midnight at the start of this day.
  DateTime date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  /// Keeps the day of the month where the new month has it, and takes its last day otherwise.
  DateTime AddMonths(int months) const;
  /// Negative when `earlier` is in fact later.
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond; }
  /// SecondsSince, cut towards zero and clamped to what an int holds.
  int WholeSecondsSince(DateTime earlier) const;

  /// "2026-03-03 12:00:00".
  std::string ToString() const;
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

/// The source of calendar time: the device's clock, or after Set() one that moves only with the frames.
/// Now() is safe on any thread, and sees a Set() whole or not at all.
class Calendar {
 public:
  DateTime Now() const;
  void Set(DateTime moment);
  /// Moves a set calendar on by one frame; the device's clock needs no help.
  void AdvanceFrame();

 private:
  static constexpr int64_t kDeviceClock = -1;
  /// The two values go together: the moment that was set, and the frames since.
  mutable std::mutex mutex_;
  int64_t set_ticks_ = kDeviceClock;
  int64_t frames_ = 0;
};

/// The running game's calendar time.
DateTime Now();

}  // namespace orvane
