#pragma once

namespace orvane {

/// Turns real time into whole frames of 1/60 s, whatever the display's rate.
class FramePacer {
 public:
  /// The frames to run now that this much more time has passed. After a long stall the lost time is not made up.
  int Advance(double seconds);
  double seconds_until_due() const;

 private:
  /// In frames; a little negative when the last one ran early.
  double lag_ = 0;
};

}  // namespace orvane
