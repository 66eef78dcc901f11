#pragma once

#include "engine/core/singleton.h"
#include "foundation/config/advert_pacing.h"

namespace orvane {

struct RmbVideoConfig;

/// The game's tuning values and the gates that decide whether an advert may be offered. Every value has a built-in
/// default; the advert profile in force (AdSwitchConfig) and the remote fetch (InsightSdk) overwrite some of them.
class RemoteConfigData : public Singleton<RemoteConfigData>, public AdvertPacing {
 public:
  RemoteConfigData();
  void LoadLocalRmbConfig();

  bool IsOpenRewardAds() const;
  bool IsOpenInsertAds() const;
  /// `m_videoNum` is the number of revive videos already watched in this level.
  bool IsFuhuoRewardAds(int m_videoNum) const;
  bool IsDoubleRewardAds() const;

  // Coins for a won level, by its difficulty.
  int win_coin_nomal = 10;
  int win_coin_hard = 100;
  int win_coin_super = 150;

  /// From this many failed attempts at a level on, a revive adds more than 5 moves.
  int fail_max_num = 4;
  int hundred_level_coin = 500;

  // Each tier of the welcome-back gift needs more than this many days away, plus one.
  int award_back_quit_time1 = 2;
  int award_back_quit_time2 = 5;
  int award_back_quit_time3 = 10;
  int award_back_quit_time4 = 20;

  // Only logged, or shown by the debug panel.
  int fuhuo_video_day_limit_num = 15;
  int win_video_day_limit_num = 10;
  int ad_banner_open = 1;
  int ad_banner_lv = 11;
  int ad_banner_day = 1;
  int dda_open = 1;
  int dda_lv = 100;
  int dda_coin = 1000;

  // The difficulty assist's weights, from the advert profiles.
  int dda_hard = 5;
  int dda_hard_move = 5;
  int dda_moves = 5;
  int dda_degree = 10;
  int dda_iap = 0;

  /// Hours after the first start from which the two held-back advert revenue sums are reported.
  int user_login_hour = 24;
  // The assist's strength and its number of levels, on a new day and after a purchase.
  int newday_dda = 5;
  int newday_lv = 5;
  int purchase_dda = 5;
  int purchase_lv = 10;

  const RmbVideoConfig* rmb_video_config = nullptr;

  // Values with a default that nothing reads.
  float game_rate = 1;
  int ad_banner_refresh_time = 30;
  int win_double_lv = 21;
  int free_bring_lv = 13;
  int win_coin_pvp = 200;
  int hundred_level_reward = 500;
  int award_daily_quit_lv = 20;
  int ad_inters_ge_num = 2;
  int ad_inters_start_lv = 15;
  int fuhuo_video_max_num = 1;
  bool change_fall_rate = true;
  int game_opening_moves_switch = 0;
  int game_opening_items_switch = 0;
  int all_video_switch = 0;
  int ad_video_start_lv = 50;
  int all_video_day_limit_num = 999;
  int ad_banner_refresh = 30;
  int dda_liansheng = 5;
  int dda_supercolor = 5;
};

}  // namespace orvane
