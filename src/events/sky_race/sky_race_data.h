#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "foundation/team/team_records.h"

namespace orvane {

/// One generated opponent of the sky race.
struct SkyRaceUserInfo : MyTeam::UserInfo {
  int score = 0;
  int winCount = 0;  // Intervals counted since the stage began.
  std::string teamName;
  std::string teamImage;
  int sepTime = 0;            // Seconds between two scorings.
  int64_t completedTime = 0;  // Ticks of the last advance shown; the earlier one wins a tie.
  bool isFail = false;
  int tempScore = 0;  // The score as last shown.
  ORVANE_FIELDS(id, name, avatar, level, score, winCount, teamName, teamImage, sepTime, completedTime, isFail,
                tempScore)
};

/// The sky race's save: the week, and the stage that is running.
struct SkyRaceData {
  bool isAppear = false;  // The race is on offer.
  bool isOpen = false;    // A stage is running.
  bool isStart = false;
  int grade = 0;  // Of the win streak: the index of the next win's multiplier.
  int score = 0;
  int tempScore = 0;          // The score as last shown.
  int stage = 0;              // Stages finished this week.
  int64_t completedTime = 0;  // Ticks of the last advance shown.
  std::vector<SkyRaceUserInfo> userLists;
  int start_day = 0;         // The week's key.
  std::string joinRaceTime;  // When the stage began.
  int raceType = 0;
  int EndCount = 0;  // The score that finishes the stage.
  bool isFail = false;
  int total_score = 0;          // Of the week and uncapped, for the race pass.
  std::vector<int> claim_list;  // The pass's claimed rows, each by its `needs`.
  bool shop_is_buy = false;
  ORVANE_FIELDS(isAppear, isOpen, isStart, grade, score, tempScore, stage, completedTime, userLists, start_day,
                joinRaceTime, raceType, EndCount, isFail, total_score, claim_list, shop_is_buy)
};

}  // namespace orvane
