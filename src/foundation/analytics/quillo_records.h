/*
 * Holds the plain structs that QuilloSdk turns into JSON for the native bridge, and the flag
 * values they share. A caller fills in the members that concern its event or property and leaves
 * the rest at their defaults. The send method then decides what a default means: QuilloEventData
 * and QuilloUserData lose such members, while QuilloRecordUserData and CurrencyData keep them.
 * SocialMetaData travels the other way, being parsed from the install referrer and then read for
 * its campaign labels. Member names are part of the contract with the back end, so renaming one
 * changes what is sent.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/storage/record.h"
#include "foundation/analytics/quillo_sdk.h"

// The payloads of the game's own analytics. The back end knows the members by these names, in this order, including
// those that the game does not fill at present.

namespace orvane {

/// An absent text differs from an empty one, which is sent.
using QuilloText = std::optional<std::string>;

// A zero is never sent, so "no" and "none" are -1.
inline constexpr int kQuilloYes = 1;
inline constexpr int kQuilloNo = -1;
// QuilloFlag(false) gives -1, which is sent, while a member left at 0 means that nobody filled it.
constexpr int QuilloFlag(bool yes) { return yes ? kQuilloYes : kQuilloNo; }

/// Every event but "currency_change". Zeros and absent texts are left out.
struct QuilloEventData {
  // 1 at the first launch and -1 at later ones; events other than "open_app" leave it at 0.
  int is_first_open = 0;
  int total_login_day = 0;
  int open_times = 0;
  QuilloText network;
  // Whole seconds, so a stretch of less than one second is 0 and is left out.
  int play_time = 0;
  int is_today_firstlogin = 0;
  QuilloText login_type;
  // Seconds from Global's life_login_time to the start of the level.
  int between_open_with_play_time = 0;
  // Comes from Global or from the wallet, depending on the helper that the event uses in
  // quillo_events.cpp.
  int current_lev = 0;
  int is_first_try = 0;
  int try_times = 0;
  // Copied from the saved counters, where SetPurchase sets it to 1.
  int is_pay_player = 0;
  int fuhuo_step = 0;
  int left_step = 0;
  int supercolorball = 0;
  int liansheng = 0;
  int retry_count = 0;
  int dda_level = 0;
  QuilloText innertools_type;
  QuilloText get_innertools_entry;
  QuilloText result;
  // The range as text, such as "1001~2000"; current_coin_int holds the exact balance, which is
  // absent when it is 0.
  QuilloText current_coin;
  int current_coin_int = 0;
  QuilloText strongbox_money;
  QuilloText boost_name;
  int current_potion = 0;
  QuilloText current_area_item;
  QuilloText fail_moves;
  int life = 0;
  int unlimited_life = 0;
  int is_buy_no_adv = 0;
  QuilloText pay_entry;
  // Saved play time plus the running stretch, in seconds.
  int total_login_time = 0;
  float pay_amount = 0;
  QuilloText get_life;
  QuilloText use_coins;
  QuilloText outertools_type;
  QuilloText get_outertools_entry;
  int is_adv_play = 0;
  QuilloText play_entry;
  int is_get_reward = 0;
  int watch_adv_time = 0;
  int is_first_play_adv = 0;
  // The advert's tier: "high", "middle" or "low".
  QuilloText adv_value;
  // Filled from VerifyCache when a rewarded advert closes, and from the caller's argument in
  // "adv_cache".
  int is_adv_cache_finish = 0;
  QuilloText cache_run_scene;
  // A range such as "30~90s", not a number of seconds.
  QuilloText cache_time_interval;
  // -1 stands for no failures, as a 0 would vanish from the payload.
  int high_adv_lose_counter = 0;
  int medium_adv_lose_counter = 0;
  QuilloText adv_type;
  QuilloText qudao;
  QuilloText network_name;
  QuilloText award_back_type;
  QuilloText award_daily_type;
  int ad_daycount = 0;
  float ad_ecpm = 0;

  // Repeats the members above in declaration order; keep the two in step when a member is added,
  // moved or renamed.
  ORVANE_FIELDS(is_first_open, total_login_day, open_times, network, play_time, is_today_firstlogin, login_type,
                between_open_with_play_time, current_lev, is_first_try, try_times, is_pay_player, fuhuo_step, left_step,
                supercolorball, liansheng, retry_count, dda_level, innertools_type, get_innertools_entry, result,
                current_coin, current_coin_int, strongbox_money, boost_name, current_potion, current_area_item,
                fail_moves, life, unlimited_life, is_buy_no_adv, pay_entry, total_login_time, pay_amount, get_life,
                use_coins, outertools_type, get_outertools_entry, is_adv_play, play_entry, is_get_reward,
                watch_adv_time, is_first_play_adv, adv_value, is_adv_cache_finish, cache_run_scene, cache_time_interval,
                high_adv_lose_counter, medium_adv_lose_counter, adv_type, qudao, network_name, award_back_type,
                award_daily_type, ad_daycount, ad_ecpm)
};

/// User properties. Zeros and absent texts are left out.
struct QuilloUserData {
  QuilloText account_id;
  QuilloText device_id;
  QuilloText channel;
  QuilloText current_version;
  QuilloText area;
  QuilloText register_time;
  int team = 0;
  int team_id = 0;
  QuilloText first_login_time;
  QuilloText last_login_time;
  int total_login = 0;
  int active_days = 0;
  // Takes the whole total kept by the game, not the seconds of one session.
  int total_session_time = 0;
  int is_iap_player = 0;
  int is_buy_noads = 0;
  QuilloText first_pay_time;
  QuilloText last_pay_time;
  int first_pay_lev = 0;
  // The spelling is part of the payload: renaming the member renames the property.
  QuilloText first_iap_enrty;
  int click_iap_times = 0;
  float total_revenue = 0;
  int total_iap_times = 0;
  int is_goldpass_player = 0;
  int life = 0;
  // A number here, whereas QuilloEventData has a text range under the same name.
  int current_coin = 0;
  QuilloText money;
  QuilloText strongbox_money;
  int db_bombs = 0;
  int db_elimination = 0;
  int color_balls = 0;
  int hammer = 0;
  int crossdrill = 0;
  int bombs = 0;
  int pinwheel = 0;
  int unlimited_life = 0;
  QuilloText decorate_progress;
  int current_lev = 0;
  int play_times = 0;
  int get_specfurniture_times = 0;
  int total_ad_num = 0;
  int reward_ads_finish_times = 0;
  int insert_ads_show_times = 0;
  int total_ad_time = 0;
  // Holds the campaign label when the install has a referrer, and otherwise the attribution's own
  // adgroup.
  QuilloText qlo_tracker_adgroup;
  QuilloText qlo_tracker_creative;
  // The referrer as received, with "?" still in place of the commas; absent for installs without
  // one.
  QuilloText qlo_tracker_socialinstallreferrer;
  QuilloText as_tracker_campaign;
  float qlo_tracker_costamoun = 0;
  // Also decides the user type, once UpDatePlayerAttribution has returned it.
  QuilloText qlo_tracker_name;
  QuilloText abtest;
  int merge_cur_box = 0;
  int merge_total_box = 0;

  ORVANE_FIELDS(account_id, device_id, channel, current_version, area, register_time, team, team_id, first_login_time,
                last_login_time, total_login, active_days, total_session_time, is_iap_player, is_buy_noads,
                first_pay_time, last_pay_time, first_pay_lev, first_iap_enrty, click_iap_times, total_revenue,
                total_iap_times, is_goldpass_player, life, current_coin, money, strongbox_money, db_bombs,
                db_elimination, color_balls, hammer, crossdrill, bombs, pinwheel, unlimited_life, decorate_progress,
                current_lev, play_times, get_specfurniture_times, total_ad_num, reward_ads_finish_times,
                insert_ads_show_times, total_ad_time, qlo_tracker_adgroup, qlo_tracker_creative,
                qlo_tracker_socialinstallreferrer, as_tracker_campaign, qlo_tracker_costamoun, qlo_tracker_name, abtest,
                merge_cur_box, merge_total_box)
};

/// The level statistics, as user properties. Every member is sent.
struct QuilloRecordUserData {
  // ToAndroidQuilloUserData3 writes this struct without dropping defaults, so a count or rate of 0
  // reaches the bridge as 0.
  int count_all = 0;
  int count_10 = 0;
  int count_hard_all = 0;
  int count_hard_10 = 0;
  double texiao_count_all = 0;
  double texiao_count_10 = 0;
  double texiao_hard_all = 0;
  double texiao_hard_10 = 0;
  double leftmoves_all = 0;
  double leftmoves_10 = 0;
  double leftmoves_hard_all = 0;
  double leftmoves_hard_10 = 0;
  double leftmoves_20 = 0;
  double leftmoves_50 = 0;
  double leftmoves_100 = 0;
  double texiao_count_20 = 0;
  double texiao_count_50 = 0;
  double texiao_count_100 = 0;
  double fall_rate = 0;
  double onetimerate = 0;
  double fuhuo_10 = 0;

  ORVANE_FIELDS(count_all, count_10, count_hard_all, count_hard_10, texiao_count_all, texiao_count_10, texiao_hard_all,
                texiao_hard_10, leftmoves_all, leftmoves_10, leftmoves_hard_all, leftmoves_hard_10, leftmoves_20,
                leftmoves_50, leftmoves_100, texiao_count_20, texiao_count_50, texiao_count_100, fall_rate, onetimerate,
                fuhuo_10)
};

/// The event "currency_change". Every member is sent.
struct CurrencyData {
  // SetCurrencyEvent fills the members with designated initialisers, which C++ requires in
  // declaration order, so moving a member here breaks that call.
  int current_coin_int = 0;
  int current_lev = 0;
  QuilloText currency_name;
  QuilloText change_type;
  // Absent when the caller gives no reason.
  QuilloText change_reason_first;
  // Negative for a spend, so spending 100 coins is -100.
  int currency_change_cnt = 0;

  ORVANE_FIELDS(current_coin_int, current_lev, currency_name, change_type, change_reason_first, currency_change_cnt)
};

/// A level's payload that is kept for the back end's schema; no event sends it.
struct QuilloEventLevelData {
  QuilloText result;
  QuilloText current_coin;
  int current_coin_int = 0;
  int is_pay_player = 0;
  int current_lev = 0;
  int fuhuo_step = 0;
  int left_step = 0;
  int supercolorball = 0;
  int liansheng = 0;
  int retry_count = 0;
  // This member and the next have no counterpart in QuilloEventData.
  int invalid5steps = 0;
  int invalid3steps = 0;

  ORVANE_FIELDS(result, current_coin, current_coin_int, is_pay_player, current_lev, fuhuo_step, left_step,
                supercolorball, liansheng, retry_count, invalid5steps, invalid3steps)
};

/// A social network's install referrer. Either the first set of members or the second is filled.
struct QuilloSdk::SocialMetaData {
  // Its presence makes LabelsOf read this set of members.
  QuilloText social_install_referrer;
  QuilloText social_install_referrer_account_id;
  QuilloText social_install_referrer_ad_id;
  QuilloText social_install_referrer_ad_objective_name;
  // Of each set, LabelsOf reads the names and ids of the adgroup, the campaign group and the
  // campaign.
  QuilloText social_install_referrer_adgroup_id;
  QuilloText social_install_referrer_adgroup_name;
  QuilloText social_install_referrer_campaign_group_id;
  QuilloText social_install_referrer_campaign_group_name;
  QuilloText social_install_referrer_campaign_id;
  QuilloText social_install_referrer_campaign_name;
  QuilloText social_install_referrer_publisher_platform;
  // LabelsOf does not test this one: the app_ set is read whenever social_install_referrer is
  // absent, and absent names and ids become empty text in the labels.
  QuilloText app_install_referrer;
  QuilloText app_install_referrer_account_id;
  QuilloText app_install_referrer_ad_id;
  QuilloText app_install_referrer_ad_objective_name;
  QuilloText app_install_referrer_adgroup_id;
  QuilloText app_install_referrer_adgroup_name;
  QuilloText app_install_referrer_campaign_group_id;
  QuilloText app_install_referrer_campaign_group_name;
  QuilloText app_install_referrer_campaign_id;
  QuilloText app_install_referrer_campaign_name;
  QuilloText app_install_referrer_publisher_platform;

  ORVANE_FIELDS(social_install_referrer, social_install_referrer_account_id, social_install_referrer_ad_id,
                social_install_referrer_ad_objective_name, social_install_referrer_adgroup_id,
                social_install_referrer_adgroup_name, social_install_referrer_campaign_group_id,
                social_install_referrer_campaign_group_name, social_install_referrer_campaign_id,
                social_install_referrer_campaign_name, social_install_referrer_publisher_platform, app_install_referrer,
                app_install_referrer_account_id, app_install_referrer_ad_id, app_install_referrer_ad_objective_name,
                app_install_referrer_adgroup_id, app_install_referrer_adgroup_name,
                app_install_referrer_campaign_group_id, app_install_referrer_campaign_group_name,
                app_install_referrer_campaign_id, app_install_referrer_campaign_name,
                app_install_referrer_publisher_platform)
};

}  // namespace orvane
