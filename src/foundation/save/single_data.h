#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/storage/record.h"

namespace orvane {

enum class OfferType { Starter, Special, Level, Energy, RemoveAd };

/// The timer of one offer.
struct OfferCountdown {
  DateTime recordTime;      // When the offer began.
  int continueTimeNum = 0;  // How long it runs.
  bool isActive = false;
  OfferType offerType = OfferType::Starter;
  ORVANE_FIELDS(recordTime, continueTimeNum, isActive, offerType)
};

/// What last_iap_time holds until a first purchase: an instant that the analytics back end reads as "never".
DateTime NeverPurchasedTime();

/// The player's counters and timers. The defaults are a new player's.
struct SingleData {
  // Lives.
  DateTime lastTime = Now();  // The refill clock counts from here.
  bool unlimitOpen = false;
  std::int64_t unlimitTime = 0;  // When unlimited lives began, in whole seconds since the minimum date.
  int unlimitNum = 0;            // How long they last, in seconds.

  int welcomeDay = 0;
  int guide_decor_step = 0;
  int guide_battle_step = 0;

  // The win streak.
  int winCount = 0;  // 0 to 3.
  bool winStreakOpen = true;
  int videoWinCount = 0;
  int videoWinCount2 = 0;
  bool firstVideoBoost = false;

  int languageId = 0;
  bool hasLoadLanguage = false;  // The device's language has been adopted, which happens once.

  std::optional<std::vector<OfferCountdown>> offerDict;

  // The daily sign-in.
  DateTime dailyDay;  // The last claim, by the server's date.
  int dailyNum = 0;   // Claims so far.

  // Analytics, where -1 stands for "no" or "unknown".
  int total_login_time = 0;
  int is_open_app_day = 0;
  int total_login_day = 0;
  int total_login_num = 0;
  int today_first_open = -1;
  DateTime last_iap_time = NeverPurchasedTime();
  int is_IAP_player = -1;
  int is_buy_noads = -1;

  // Adverts and daily allowances. The accumulated counts start again each day.
  int reward_highads_fail = 0;
  int reward_mediumads_fail = 0;
  int intert_highads_fail = 0;
  int high_watch_day = 0;              // The day of the last decoration-fund video.
  int free_reward_lives = 0;           // The day of the year on which the free lives were last claimed.
  int video_fuhuo_accumulate_num = 0;  // Revive videos.
  int video_win_accumulate_num = 0;    // Double-win videos.
  int video_all_accumulate_num = 0;
  int insert_all_accumulate_num = 0;  // Interstitials.
  int is_currut_app_day = 0;          // The day of the year on which the home screen last started.
  int total_activity_day = 0;
  int ad_daycount = 0;

  int createSpecialRate = 0;  // The difficulty assist carried from one level to the next.

  // Attribution.
  std::string user_type;  // "install", "Unattributed", "IAP" or "roas".
  int hasGetTracker = 0;  // Look-ups made; 10 means resolved.
  DateTime firstLoginDate = Now();

  // The difficulty assist of a new day or a purchase.
  int newday_lv = 0;   // Levels left.
  int newday_dda = 0;  // Strength.

  ORVANE_FIELDS(lastTime, unlimitOpen, unlimitTime, unlimitNum, welcomeDay, guide_decor_step, guide_battle_step,
                winCount, winStreakOpen, videoWinCount, videoWinCount2, firstVideoBoost, languageId, hasLoadLanguage,
                offerDict, dailyDay, dailyNum, total_login_time, is_open_app_day, total_login_day, total_login_num,
                today_first_open, last_iap_time, is_IAP_player, is_buy_noads, reward_highads_fail,
                reward_mediumads_fail, intert_highads_fail, high_watch_day, free_reward_lives,
                video_fuhuo_accumulate_num, video_win_accumulate_num, video_all_accumulate_num,
                insert_all_accumulate_num, is_currut_app_day, total_activity_day, ad_daycount, createSpecialRate,
                user_type, hasGetTracker, firstLoginDate, newday_lv, newday_dda)
};

}  // namespace orvane
