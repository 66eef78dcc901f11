#pragma once

#include "engine/core/calendar.h"
#include "engine/storage/record.h"

namespace orvane {

/// What the player holds of one booster: a count, and perhaps a window of unlimited use.
struct Booster {
  int num = 0;  // Nothing keeps it from going below zero.
  bool isUnLock = false;
  bool isUnlimit = false;  // Stays set after the window has run out, until a display notices.
  DateTime unlimitTime;    // When the window began.
  int continueCount = 0;   // The window's length in seconds.

  /// Seconds left of the window; zero or less once it has run out or when there is none.
  int UnlimitedSecondsLeft() const;
  /// Clears isUnlimit once the window has run out, and answers UnlimitedSecondsLeft.
  int CloseSpentWindow();

  ORVANE_FIELDS(num, isUnLock, isUnlimit, unlimitTime, continueCount)
};

/// The player's level, currencies, lives and boosters. The defaults are a new player's.
struct WalletData {
  int curLevel = 1;  // The next ordinary level.
  int potion = 0;
  int coin = 1000;
  int energy = 5;  // Lives.
  int exp = 0;

  Booster tool_bring_1;        // Rocket.
  Booster tool_bring_2;        // TNT.
  Booster tool_bring_3;        // Colour ball.
  Booster tool_game_1;         // Hammer.
  Booster tool_game_2;         // Glove.
  Booster tool_game_3;         // Cannon.
  Booster tool_game_4;         // Dice.
  Booster tool_double_reward;  // Only its window is used.

  bool removeAds = false;
  int championLv = 1;     // The champion round.
  int championCount = 0;  // Champion points in total.
  int championGet = 0;    // Points of the round just won, until the win popup credits them.
  bool isChampion = false;
  int curChampionMonth = 1;
  bool isShowBanner = true;
  bool guide_tool_8 = false;
  bool guide_tool_14 = false;
  bool guide_tool_17 = false;
  bool guide_tool_19 = false;

  ORVANE_FIELDS(curLevel, potion, coin, energy, exp, tool_bring_1, tool_bring_2, tool_bring_3, tool_game_1, tool_game_2,
                tool_game_3, tool_game_4, tool_double_reward, removeAds, championLv, championCount, championGet,
                isChampion, curChampionMonth, isShowBanner, guide_tool_8, guide_tool_14, guide_tool_17, guide_tool_19)
};

}  // namespace orvane
