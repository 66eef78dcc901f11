// The user properties of the game's own analytics.

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/quillo_records.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/hooks/level_stats_hook.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"

namespace orvane {
namespace {

// The stored running total depends on this exact text: under another key the count would start
// again from nothing.
constexpr std::string_view kOpenedBoxesKey = "merge_total_num";

// The statistics hold the whole game's figures as sums, which are reported as means.
QuilloRecordUserData Summarise(const LevelStatistics& stats) {
  // The whole-game texiao sums become means here, while the _10, _20, _50 and _100 figures pass
  // through as they are. The divisor is at least 1, so a player without any counted level causes
  // no division by zero. A sum of 30 over 10 levels is reported as 3.
  QuilloRecordUserData data{
      .count_all = stats.count_all,
      .count_10 = stats.count_10,
      .count_hard_all = stats.count_hard_all,
      .count_hard_10 = stats.count_hard_10,
      .texiao_count_all = stats.texiao_count_all / std::max(stats.count_all, 1),
      .texiao_count_10 = stats.texiao_count_10,
      .texiao_hard_all = stats.texiao_hard_all / std::max(stats.count_hard_all, 1),
      .texiao_hard_10 = stats.texiao_hard_10,
      .leftmoves_20 = stats.leftmoves_20,
      .leftmoves_50 = stats.leftmoves_50,
      .leftmoves_100 = stats.leftmoves_100,
      .texiao_count_20 = stats.texiao_count_20,
      .texiao_count_50 = stats.texiao_count_50,
      .texiao_count_100 = stats.texiao_count_100,
      .onetimerate = stats.oneTimeRate_10,
      .fuhuo_10 = stats.fuhuo_10,
  };
  // Despite its name, AvgRemainingMovesPct_all is a running sum, and it is divided by the levels
  // won, not by those counted: 120 over 4 wins gives 30. Without a win both fields keep their
  // defaults.
  if (stats.winLevelCount > 0) {
    data.leftmoves_all = stats.AvgRemainingMovesPct_all / stats.winLevelCount;
    data.leftmoves_10 = stats.AvgRemainingMovesPct_10;
  }
  // Hard levels need their own check, since a player can have wins without a single hard one among
  // them.
  if (stats.winHardLevelCount > 0) {
    data.leftmoves_hard_all = stats.AvgRemainingMovesPct_hard_all / stats.winHardLevelCount;
    data.leftmoves_hard_10 = stats.AvgRemainingMovesPct_hard_10;
  }
  return data;
}

}  // namespace

// Nothing here remembers whether this was sent before. Keeping the first login time on a repeated
// call is left entirely to the kSetOnce operation.
void QuilloSdk::UserDataSetOnce() {
  QuilloUserData data;
  data.account_id = UserManager::Instance().GetUserInfo().loginId;
  data.device_id = Device::Instance().identifier;
  data.first_login_time = Now().ToString();
  data.channel = "store";
  data.area = Device::Instance().region;
  ToAndroidQuilloUserData(data, UserOperation::kSetOnce);
}

// The argument only selects this overload; its text is not sent. The record carries the payment
// time and the level alone.
void QuilloSdk::UserDataSetOnce(std::string_view /*IAP_entry*/) {
  QuilloUserData data;
  data.first_pay_time = Now().ToString();
  data.first_pay_lev = Wallet().curLevel;
  ToAndroidQuilloUserData(data, UserOperation::kSetOnce);
}

void QuilloSdk::AppDataUpdata() {
  QuilloUserData data;
  data.current_version = Device::Instance().app_version;
  ToAndroidQuilloUserData(data, UserOperation::kUpdate);
}

void QuilloSdk::UserDataUpdata() {
  const int team_id = UserManager::Instance().GetUserInfo().teamId;
  QuilloUserData data;
  data.last_login_time = Global().life_login_time.ToString();
  data.last_pay_time = Single().last_iap_time.ToString();
  data.team = QuilloFlag(team_id != 0);
  // Team id 0 means no team. Both fields then say so: the flag is false and kQuilloNo takes the
  // place of the id.
  data.team_id = team_id != 0 ? team_id : kQuilloNo;
  data.current_coin = Wallet().coin;
  data.current_lev = Wallet().curLevel;
  data.is_iap_player = Single().is_IAP_player;
  ToAndroidQuilloUserData(data, UserOperation::kUpdate);
}

// The values are amounts to add, not new totals. Logins and adverts count 1 per call whatever
// `num` says, the two times take `num`, and only revenue takes `price`. A name that matches none
// of these still sends a record, with no field filled in.
void QuilloSdk::UserDataAdd(std::string_view dataname, int num, float price) {
  QuilloUserData data;
  if (dataname == "total_login") data.total_login = 1;
  if (dataname == "total_ad_num") data.total_ad_num = 1;
  if (dataname == "total_ad_time") data.total_ad_time = num;
  if (dataname == "total_session_time") data.total_session_time = num;
  if (dataname == "total_revenue") data.total_revenue = price;
  ToAndroidQuilloUserData(data, UserOperation::kAdd);
}

void QuilloSdk::UserRecordLevel() {
  QuilloRecordUserData data = Summarise(LevelStatsHook::Instance().read());
  // This one value comes from the preferences, not from the level statistics, so it is filled in
  // after the summary.
  data.fall_rate = Preferences::GetInt("dda_percent_new");
  ToAndroidQuilloUserData3(data, UserOperation::kUpdate);
}

void QuilloSdk::UserTatalMergeBox() {
  QuilloUserData data;
  data.merge_cur_box = Preferences::GetInt("merge_box_num");
  // Each call counts one more box, so call it once per box: a stored 7 becomes 8, which is both
  // saved and sent. The current box above is only read.
  data.merge_total_box = Preferences::GetInt(kOpenedBoxesKey) + 1;
  Preferences::SetInt(kOpenedBoxesKey, data.merge_total_box);
  ToAndroidQuilloUserData(data, UserOperation::kUpdate);
}

void QuilloSdk::UserLevelAbTest(std::string_view abtest) {
  QuilloUserData data;
  data.abtest = abtest;
  ToAndroidQuilloUserData(data, UserOperation::kUpdate);
}

}  // namespace orvane
