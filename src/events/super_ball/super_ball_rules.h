#pragma once

namespace orvane {

/// Above this level, wins fill a counter that turns every colour ball into a super ball until the next loss.
inline constexpr int kSuperBallAfterLevel = 290;
inline constexpr int kSuperBallWins = 10;

/// The home schedule's step: switches the feature on or off, and once a week offers its introduction until that has
/// been seen.
void InitSuperBall();
/// The return from a won level. A loss is booked by CountFailedAttempt.
void CountSuperBallWin();
/// The wins as the player sees them, from 0 to kSuperBallWins.
int ShownSuperBallWins();

}  // namespace orvane
