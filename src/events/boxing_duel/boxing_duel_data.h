#pragma once

#include <algorithm>
#include <string>

#include "engine/core/calendar.h"
#include "engine/storage/record.h"

namespace orvane {

/// The numbers are stored.
enum class DuelOutcome : int { kLost = -1, kUndecided = 0, kWon = 1 };

inline constexpr int kDuelSeconds = 1800;
inline constexpr int kFirstDuelHp = 200;
/// The opponent's name until one is drawn.
inline constexpr const char* kUnknownDuellist = "player";

/// The boxing duel's save. "Own" is the player and "user" the opponent; a "light" is a hit.
struct BoxingDuelData {
  int boxing_start_day = 0;  // The weekend's key.
  int ownLightGet = 0;       // All that the player has dealt.
  int curLightGet = 0;       // What the player dealt in the last level, until the start screen has played it out.
  int userLightNum = 0;      // All that the opponent has dealt.
  int userLightGet = 0;      // The opponent's latest hit.
  std::string userName = kUnknownDuellist;
  int userAvatar = 0;
  bool isAppear = false;  // A duel weekend is on.
  bool isOpen = false;    // A duel has been started and not yet reset.
  bool isStart = false;   // The weekend's first duel is still to come.
  bool isFinish = false;
  DateTime beginTime;       // A knockout moves it back, which ends the countdown.
  int updateLightTime = 0;  // Seconds after beginTime at which the opponent's next hit lands.
  DuelOutcome gameStutas = DuelOutcome::kUndecided;
  int MaxHp = kFirstDuelHp;
  int level = 0;  // The entry of the reward table.

  bool running() const { return isOpen && !isFinish; }
  int SecondsLeft() const { return kDuelSeconds - Now().WholeSecondsSince(beginTime); }
  /// Both can leave out the latest hits, for a view that is about to play them.
  int OwnHp(int unseen_hits = 0) const { return std::max(0, MaxHp - userLightNum + unseen_hits); }
  int UserHp(int unseen_hits = 0) const { return std::max(0, MaxHp - ownLightGet + unseen_hits); }

  ORVANE_FIELDS(boxing_start_day, ownLightGet, curLightGet, userLightNum, userLightGet, userName, userAvatar, isAppear,
                isOpen, isStart, isFinish, beginTime, updateLightTime, gameStutas, MaxHp, level)
};

}  // namespace orvane
