#pragma once

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "engine/ui/label.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// A row of a track of milestones that a purchase unlocks: it is reached or not, locked until the purchase, and claimed
/// once. A tap says what is missing, or claims it; the claim ticks the row, shows what it gave, and folds the row away
/// to the end of its list.
class MilestoneRow : public Component {
 public:
  struct Parts {
    Handle<Node> card;      ///< All that folds away.
    Handle<Node> claimObj;  ///< Shown while the row waits to be claimed.
    Handle<Node> gouObj;    ///< The tick; its first child pops in.
    Handle<Node> lockObj;
  };

  /// Lifts the padlock, which springs open when `isAni` is set.
  void SetUnLock(bool isAni);
  /// Shows the row claimed, as the list shows it when it opens.
  virtual void SetHasReward() = 0;

  static constexpr double kTickLead = 0.1;
  static constexpr double kClaimBeat = 0.3;
  /// From the claim until the row has folded away.
  static constexpr double kClaimSeconds = kTickLead + 3 * kClaimBeat;

 protected:
  explicit MilestoneRow(Parts parts) : parts_(std::move(parts)) {}

  /// Explains why the row cannot be claimed yet, in a bubble over the row, or claims it once.
  void OnTap(Wording not_reached);
  /// Grants the row, and plays its claim. By then the row counts as claimed.
  virtual void Claim() = 0;
  /// Ticks the row, shows `won` popping up over `won_at`, and folds the row away to the end of its list; it then shows
  /// itself claimed at its full size.
  Task PlayClaim(RewardStep won, Handle<Node> won_at);

  Parts parts_;
  bool isLocked = true;
  /// The milestone is reached.
  bool isClaim = false;
  bool hasReward = false;

 private:
  static constexpr float kTickStartScale = 2;
  static constexpr float kWonScale = 1.3f;
  static constexpr float kWonRise = 160;
};

}  // namespace orvane
