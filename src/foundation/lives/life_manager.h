#pragma once

#include "foundation/state/singletons.h"

namespace orvane {

/// The rules that change the number of lives, which is the wallet's `energy`. None of them saves. While unlimited lives
/// are flagged, lives are neither spent nor added. The refill clock runs in LifeMgr.
class LifeManager : public BaseSingelton<LifeManager> {
 public:
  static constexpr int kUsualMaxLives = 5;
  static constexpr int kGoldPassMaxLives = 8;

  /// Never ends above the maximum, even from a count that stood above it.
  void AddLife(int num);
  /// Taking a life from a full count starts the refill clock. False when unlimited lives took nothing.
  bool UseLife(int num);
  /// Undoes UseLife(1) for a level that could not be played: the count stands where it stood, even above the maximum.
  void GiveBackLife();
  void RestoreMaxLife();

  /// Lengthens a running window of unlimited lives, or starts one now.
  void SetUnlimit(int seconds);
  void ResetUnlimit();
  /// Zero or less when the window has run out, or there is none.
  int UnlimitedSecondsLeft() const;

  bool IsFullLife() const;
  bool IsNoEnoughLife() const;

  /// Raised by the golden pass, and not lowered again in the same run.
  int Max_Life = kUsualMaxLives;
};

}  // namespace orvane
