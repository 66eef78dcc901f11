#pragma once

#include <vector>

#include "foundation/rewards/reward_model.h"
#include "foundation/store/gift_catalogue.h"

namespace orvane {

struct HomePanels;
struct PackData;

/// The steps that the popup shows at a time.
inline constexpr int kChainRowLength = 6;
/// From this step on the row no longer scrolls, and taken steps stay in it.
inline constexpr int kChainLastBlock = 45;
inline constexpr int kChainLogoLevels = 12;

const std::vector<BookStep>& ChainSteps();
const std::vector<BookStep>& ChainLogoLevels();

inline bool IsPaidChainStep(const BookStep& step) { return step.needs > 0; }
GiftID ChainGiftOf(const BookStep& paid_step);

/// The whole blocks of six that the chain jumps over, to reach the prices that suit the player.
struct SkippedChainSteps {
  int first = 0;
  int end = 0;

  static SkippedChainSteps For(int current_step, int purchases, int payer_tier);
  /// For the saved chain.
  static SkippedChainSteps Now();
  /// `step`, or where the chain goes on when that is skipped.
  int Resume(int step) const { return step >= first && step < end ? end : step; }
};

/// The steps of the popup's row, from the left.
std::vector<int> ChainRow(int current_step, SkippedChainSteps skipped);
/// The number on the home button; 0 hides it.
int ChainBadgeCount(const PackData& data);
/// To the end of the period: Friday or Monday at 00:00.
int ChainSecondsLeft();

/// A place on the logo track, the chain's second line of rewards.
struct ChainLogoTrack {
  int level = 0;
  int points = 0;

  bool completed() const { return level >= kChainLogoLevels; }
  /// With one more step's points, which complete one level at most.
  ChainLogoTrack AfterStep() const;
};

/// Grants a step and its logo points, moves the chain on, and saves it all together. The screens only show it.
void TakeChainStep(int step);

/// The home schedule's step: starts a period when one is due, and adds the button.
void InitCiclePack(const HomePanels& panels);

}  // namespace orvane
