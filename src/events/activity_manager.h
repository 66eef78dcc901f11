#pragma once

#include "foundation/state/singletons.h"

namespace orvane {

/// Answers and resets the state of weekly events whose data lives in other records. It holds nothing itself.
class ActivityManager : public BaseSingelton<ActivityManager> {
 public:
  /// Starts a new lucky bingo, unless this half of the week has had its start.
  void BingoFinish();
  /// A box waits to be claimed, or cards are left to draw.
  bool BingoHasCard() const;
  /// Drops the bingo's progress and cards, but leaves it open.
  void BingoClearCard();

  /// Lets the opponents of a running race catch up with the clock.
  void SkyRaceActivity();
  bool IsRaceFinish() const;

  /// The carnival's next reward has been reached.
  bool CaarnieHasReward() const;
  bool GetCarnieFinish() const;
};

}  // namespace orvane
