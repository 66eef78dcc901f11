#pragma once

#include <array>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/storage/record.h"

namespace orvane {

/// The progress of the calendar features that have no file of their own. The defaults are a new player's.
struct GameProgress {
  bool first_load_language = false;
  DateTime firstLoginDate;
  int loginDay = 0;
  int levelFailCount = 0;  // Failed attempts at the current level.

  // The carnival.
  int carnie_start_day = 0;
  int carnie_progress_lv = 0;
  int carnie_reward_index = 0;
  bool carnie_open = false;
  int carnie_type = 0;
  bool carnie_finish = false;

  // The grandpa pack.
  int grandpa_start_day = 0;
  int grandpaPackIndex = 0;
  int grandpa_start_month = 0;
  bool grandpaAlreadyBuy = false;
  int grandpa_pop_day = 0;

  // The steps of the two revive packs.
  int packIndex1 = 0;
  int packIndex2 = 0;

  // Team packs bought in this cycle.
  int team_start_day = 0;
  int buySuperTeamPack = 0;
  int buyDreamTeamPack = 0;
  int buyStarTeamPack = 0;

  bool Trick_is_show = false;
  DateTime Last_Login_time = Now();  // The welcome-back gift counts the days away from here.
  int daily_get_num = 0;
  bool is_daily_get_today = false;
  int daily_start_week = 0;
  int daily_start_day = 0;
  int get_item_count = 0;  // Items won in the last level, flown in on the way home.

  // Lucky bingo.
  std::vector<int> bingoNumList;  // The numbers drawn so far.
  int bingoLevel = 0;
  int bingoRewardGet = 0;
  int bingoCount = 0;    // Lines completed.
  int bingoCardNum = 0;  // Draw cards held.
  int bingo_start_day = 0;
  bool bingo_open = false;
  int bingo_type = 0;
  bool bingo_finish = false;
  bool bingoGuide = false;

  // The super ball.
  int superball_start_day = 0;
  bool superball_appear = false;  // Offered in this cycle.
  bool superball_open = false;    // Colour balls are super balls.
  int superball_count = 0;
  bool superball_guide = false;

  // The break-ice pack and its three daily rewards.
  DateTime ice_buy_day;
  int ice_pop_day = 0;
  bool ice_has_buy = false;
  bool ice_reward_1 = false;
  bool ice_reward_2 = false;
  bool ice_reward_3 = false;
  bool ice_finish = false;
  std::array<bool, 3> has_unlocks{};

  // Coupons.
  float coupon_num = 0;  // The discount.
  DateTime coupon_day;
  int coupon_week = 0;
  bool coupon_open = false;
  bool coupon_first_open = false;

  ORVANE_FIELDS(first_load_language, firstLoginDate, loginDay, levelFailCount, carnie_start_day, carnie_progress_lv,
                carnie_reward_index, carnie_open, carnie_type, carnie_finish, grandpa_start_day, grandpaPackIndex,
                grandpa_start_month, grandpaAlreadyBuy, grandpa_pop_day, packIndex1, packIndex2, team_start_day,
                buySuperTeamPack, buyDreamTeamPack, buyStarTeamPack, Trick_is_show, Last_Login_time, daily_get_num,
                is_daily_get_today, daily_start_week, daily_start_day, get_item_count, bingoNumList, bingoLevel,
                bingoRewardGet, bingoCount, bingoCardNum, bingo_start_day, bingo_open, bingo_type, bingo_finish,
                bingoGuide, superball_start_day, superball_appear, superball_open, superball_count, superball_guide,
                ice_buy_day, ice_pop_day, ice_has_buy, ice_reward_1, ice_reward_2, ice_reward_3, ice_finish,
                has_unlocks, coupon_num, coupon_day, coupon_week, coupon_open, coupon_first_open)
};

}  // namespace orvane
