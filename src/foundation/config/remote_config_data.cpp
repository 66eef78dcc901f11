/*
 * Holds the built-in advert pacing and answers whether an advert may be offered now. Each gate
 * compares the current pacing values with live state (level, payer tier, saved counters) on every
 * call and stores nothing, so overwriting a pacing value takes effect at the next question.
 */
#include "foundation/config/remote_config_data.h"

#include "engine/storage/table.h"
#include "foundation/config/rmb_video_config.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr int kOpen = 1;
constexpr int kNoDayLimit = 999;

// Designated initialisers must follow the order in which AdvertPacing declares its fields.
constexpr AdvertPacing kBuiltInPacing{
    .ad_insert_open = kOpen,
    .ad_insert_day = 1,
    .ad_insert_lv = 15,
    .ad_insert_step = 2,
    .ad_insert_day_limit = kNoDayLimit,
    .ad_video_open = kOpen,
    .ad_video_lv = 15,
    .ad_video_day = 1,
    .ad_video_day_limit = kNoDayLimit,
    .ad_video_fuhuo = 3,
    .ad_video_fuhuo_day_limit = kNoDayLimit,
    .ad_video_double_day_limit = kNoDayLimit,
    .ad_video_openboosts_lv = 11,
    .ad_video_open_add3_lv = 31,
    .ad_video_fuhuo_lv = 11,
    .ad_video_double_lv = 11,
};

using RmbLevel = RmbUserManager::RmbLevel;

}  // namespace

RemoteConfigData::RemoteConfigData() : AdvertPacing(kBuiltInPacing) { LoadLocalRmbConfig(); }

void RemoteConfigData::LoadLocalRmbConfig() {
  // Keeps a pointer to the table, not a copy, and a repeated call leaves a pointer that is already
  // set.
  if (!rmb_video_config) rmb_video_config = &Table<RmbVideoConfig>("Configs/rmb_configs");
}

bool RemoteConfigData::IsOpenRewardAds() const {
  // The tier test relies on the order of RmbLevel's values; adverts between levels stop at a
  // different tier, smallR.
  return ad_video_open == kOpen && Global().curLevel >= ad_video_lv &&
         RmbUserManager::Instance().rmbLevel <= RmbLevel::middleR &&
         Single().video_all_accumulate_num < ad_video_day_limit && Single().total_activity_day >= ad_video_day;
}

bool RemoteConfigData::IsOpenInsertAds() const {
  return ad_insert_open == kOpen && Global().curLevel >= ad_insert_lv &&
         RmbUserManager::Instance().rmbLevel <= RmbLevel::smallR &&
         Single().insert_all_accumulate_num < ad_insert_day_limit && Single().total_activity_day >= ad_insert_day;
}

bool RemoteConfigData::IsFuhuoRewardAds(int m_videoNum) const {
  // Both limits are exclusive: with the built-in 3, counts 0 to 2 pass and 3 fails.
  return m_videoNum < ad_video_fuhuo && Single().video_fuhuo_accumulate_num < ad_video_fuhuo_day_limit;
}

bool RemoteConfigData::IsDoubleRewardAds() const {
  return Single().video_win_accumulate_num < ad_video_double_day_limit;
}

}  // namespace orvane
