/*
 * Describes the table of video limits that RemoteConfigData loads from "Configs/rmb_configs", one
 * record per payer tier.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace orvane {

/// The video limits of one payer tier.
struct RmbVideoData {
  std::string rmb_level;
  float rmb_start_price = 0;
  int fuhuo_video_day_limit_num = 0;
  int fuhuo_video_max_num = 0;
  int win_video_day_limit_num = 0;
  int game_opening_moves_switch = 0;
  int game_opening_items_switch = 0;
  int all_video_switch = 0;
  int all_video_day_limit_num = 0;

  // Names the members again, so a renamed or removed one must be changed here as well.
  ORVANE_FIELDS(rmb_level, rmb_start_price, fuhuo_video_day_limit_num, fuhuo_video_max_num, win_video_day_limit_num,
                game_opening_moves_switch, game_opening_items_switch, all_video_switch, all_video_day_limit_num)
};

// The root of the table; RemoteConfigData points at it without owning it.
struct RmbVideoConfig {
  std::vector<RmbVideoData> rmb_configs;

  ORVANE_FIELDS(rmb_configs)
};

}  // namespace orvane
