#pragma once

namespace orvane {

/// When adverts may be shown: the values that an advert profile replaces as a block. An `_open` switch is on at 1,
/// an `_lv` is a level, a `_day` counts the player's active days and a `_day_limit` the adverts of one day.
struct AdvertPacing {
  int ad_insert_open = 0;
  int ad_insert_day = 0;
  int ad_insert_lv = 0;
  /// An interstitial follows a level when the run's play count modulo this is 1. It can be 0.
  int ad_insert_step = 0;
  int ad_insert_day_limit = 0;
  int ad_video_open = 0;
  int ad_video_lv = 0;
  int ad_video_day = 0;
  int ad_video_day_limit = 0;
  /// Revive videos in one level.
  int ad_video_fuhuo = 0;
  int ad_video_fuhuo_day_limit = 0;
  int ad_video_double_day_limit = 0;
  // Each of these videos is offered above its level.
  int ad_video_openboosts_lv = 0;
  int ad_video_open_add3_lv = 0;
  int ad_video_fuhuo_lv = 0;
  int ad_video_double_lv = 0;
};

}  // namespace orvane
