#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// Holds the numbers and times of records from the team server to their ranges. A value that cannot be is mended, or
/// refuses its record, and all that one reply or file held is told in one warning.
///
///   ValueCheck check;
///   for (auto& help : helps) {
///     check.NextRecord();
///     help.CheckValues(check);
///   }
///   check.Warn("The team server's reply");
class ValueCheck {
 public:
  /// An id that the server gave: a negative one refuses the record, and is read as 0 where the record is kept.
  void Id(std::string_view name, int& value);
  /// A count or an index: one outside the range is read as its nearer end.
  void Range(std::string_view name, int& value, int low, int high = INT_MAX);
  /// Anything but 0 and 1 is read as 0.
  void Flag(std::string_view name, int& value);
  /// A time in the server's zero-padded form, such as "2025-03-07 09:05:00", or empty; anything else is read as empty.
  void Time(std::string_view name, std::string& value);

  /// Begins the checks of the next record.
  void NextRecord() { refused_ = false; }
  /// The record since NextRecord holds a value that leaves it out.
  bool refused() const { return refused_; }
  /// Something was mended or refused.
  bool found() const { return !findings_.empty(); }

  /// One warning that begins with `source`, when something was found.
  void Warn(std::string_view source) const;

 private:
  void Note(std::string_view name, std::string_view value, std::string_view outcome);

  std::vector<std::string> findings_;
  bool refused_ = false;
};

/// Whether a text has the form of the server's times: "2025-03-07 09:05:00", and is such a time.
bool IsServerTime(std::string_view text);

}  // namespace orvane
