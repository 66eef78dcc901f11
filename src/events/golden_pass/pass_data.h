#pragma once

#include <vector>

#include "engine/storage/record.h"

namespace orvane {

inline constexpr int kPassLevels = 30;

/// The saved state of this month's golden pass. Its experience is counted in the crowns of won levels.
struct PassData {
  int passLv = 0;   // Levels completed, 0 to kPassLevels.
  int passExp = 0;  // Inside the level in progress.
  int getExp = 0;   // Earned, but not yet applied by the pass screen.
  int tempExp = 0;  // The part of getExp that the home button has shown.
  bool buyGoldPass = false;
  std::vector<int> passFreeClaimList;  // Levels; 0 is the starting gift.
  std::vector<int> passGoldClaimList;
  int startMonth = 0;  // 1 to 12; 0 until the first season.
  bool isStart = false;
  int buy_pop_day = 0;        // The day of the year on which the offer was last queued.
  int pass_change_index = 0;  // Which of the two banners this season offers.
  ORVANE_FIELDS(passLv, passExp, getExp, tempExp, buyGoldPass, passFreeClaimList, passGoldClaimList, startMonth,
                isStart, buy_pop_day, pass_change_index)
};

}  // namespace orvane
