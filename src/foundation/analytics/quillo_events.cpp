// The events of the game's own analytics.

#include <array>
#include <string>

#include "engine/storage/preferences.h"
#include "foundation/analytics/quillo_buckets.h"
#include "foundation/analytics/quillo_records.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "services/native_bridge.h"
#include "services/services.h"

namespace orvane {
namespace {

// Written at the first launch and kept in the preferences; with a different text, existing
// installs would count as new.
constexpr std::string_view kInstalledKey = "is_first_install";
// Its presence, not its value, marks that the first rewarded video has been reported.
constexpr std::string_view kSeenVideoKey = "fristvideo";
constexpr std::string_view kRewardedType = "reward_adv";

// Indexed by Global's advert indices, so 0 is "high", 1 is "middle" and 2 is "low".
constexpr std::array kAdTiers = {"high", "middle", "low"};
// The back end's reports are keyed on this spelling.
constexpr std::array kWelcomeTiers = {"one", "two", "trhee", "four"};

// A zero would be dropped from the payload, so an empty count goes out as -1, while 3 stays 3.
int CountOrNone(int count) { return count > 0 ? count : kQuilloNo; }

int SecondsInForeground() { return GetTimeIntervalOfNum(Global().life_login_time); }

std::string_view NetworkName(NetworkKind kind) {
  if (kind == NetworkKind::kCarrier) return "2G/3G/4G/5G";
  // Kinds other than carrier and local fall through to "No NetWork".
  return kind == NetworkKind::kLocal ? "WiFi" : "No NetWork";
}

// Takes the level from Global, while AtSavedLevel takes it from the wallet; the two cannot be
// swapped where those values differ.
QuilloEventData AtPlayedLevel() {
  QuilloEventData data;
  data.current_lev = Global().curLevel;
  return data;
}

QuilloEventData AtSavedLevel() {
  QuilloEventData data;
  data.current_lev = Wallet().curLevel;
  return data;
}

QuilloEventData WithPurse(QuilloEventData data) {
  data.is_pay_player = Single().is_IAP_player;
  // Sends the balance as a range and as a number: 1500 gives "1001~2000" and 1500. With 0 coins
  // the range "0~1000" still goes out, while the number is left out as a zero.
  data.current_coin = GetStringCoinData(Wallet().coin);
  data.current_coin_int = Wallet().coin;
  return data;
}

QuilloEventData WithLoyalty(QuilloEventData data) {
  data.is_pay_player = Single().is_IAP_player;
  data.total_login_day = Single().total_login_day;
  return data;
}

// The second call leaves `today_first_open` at -1 even on a new day, which is what saves have always held.
int LoginDays(QuilloSdk& sdk, bool count_login) {
  // The first call does the counting; the second passes false for is_add, so it reads the day
  // total without adding another login.
  return sdk.GetMaxDay(true, count_login) != 0 ? sdk.GetMaxDay(true, false) : kQuilloNo;
}

}  // namespace

int QuilloSdk::GetMaxDay(bool is_frist, bool is_add) {
  SingleData& counters = Single();
  const int today = Now().day_of_year();
  // Repeated calls on one day count it once, while total_login_num grows with every call that
  // passes is_add. With 4 days and 9 logins stored, the first counted call of a new day leaves 5
  // and 10, and the next one 5 and 11.
  const bool new_day = counters.is_open_app_day != today;
  counters.is_open_app_day = today;
  counters.today_first_open = QuilloFlag(new_day);
  if (new_day) ++counters.total_login_day;
  if (is_add) ++counters.total_login_num;
  SaveManager::Instance().SaveGameData();
  return is_frist ? counters.total_login_day : counters.total_login_num;
}

void QuilloSdk::SetFristLoginGameEvent() {
  // Read before the key is written, so that the first launch reports 1 and later ones report -1.
  const bool first_open = Preferences::GetInt(kInstalledKey) == 0;
  if (first_open) Preferences::SetInt(kInstalledKey, 1);

  QuilloEventData data;
  data.is_first_open = QuilloFlag(first_open);
  data.network = NetworkName(Services::Bridge().network());
  // Updates the counters and saves them before the user properties below go out.
  data.total_login_day = LoginDays(*this, true);
  QuilloEvent("open_app", data);

  UserDataSetOnce();
  AppDataUpdata();
  UserDataUpdata();
  UserDataAdd("total_login");
}

void QuilloSdk::SetEndGameEvent() {
  QuilloEventData data = AtSavedLevel();
  // Covers this stretch alone: with 600 seconds saved and 120 now, the event carries 120 and
  // total_session_time gets 720.
  data.play_time = SecondsInForeground();
  QuilloEvent("close_app", data);

  Single().total_login_time += data.play_time;
  SaveManager::Instance().SaveGameData();
  // The back end expects the running total here, and not this stretch of play.
  UserDataAdd("total_session_time", Single().total_login_time);
}

void QuilloSdk::SetLevelStartEvent() {
  // A champion's levels send neither "level_begin" nor "level".
  if (Wallet().isChampion) return;
  QuilloEventData data = AtSavedLevel();
  data.between_open_with_play_time = SecondsInForeground();
  QuilloEvent("level_begin", data);
}

void QuilloSdk::SetLevelEndEvent(std::string_view result) {
  if (Wallet().isChampion) return;
  QuilloEventData data = WithPurse(AtPlayedLevel());
  data.result = result;
  data.fuhuo_step = Global().fuhuo_step;
  data.left_step = Global().left_step;
  data.dda_level = Single().createSpecialRate;
  data.supercolorball = QuilloFlag(SavedProgress().superball_open);
  data.liansheng = CountOrNone(Single().winCount);
  QuilloEvent("level", data);

  // Cleared after the payload has copied them, so the next level does not report this one's steps.
  Global().fuhuo_step = 0;
  Global().left_step = 0;
  UserDataUpdata();
}

void QuilloSdk::UseBoostsEvent(std::string_view boost_name) {
  QuilloEventData data = AtSavedLevel();
  data.boost_name = boost_name;
  data.current_coin_int = Wallet().coin;
  QuilloEvent("use_boosts", data);
}

void QuilloSdk::SetPurchasingEvent(std::string_view IAP_entry, float price) {
  RmbUserManager::Instance().AddPurchaseDict(price);
  // Comes before the payload is built, so the first purchase already goes out with is_pay_player
  // at 1.
  SetPurchase();

  QuilloEventData data = WithPurse(AtSavedLevel());
  data.pay_entry = IAP_entry;
  data.pay_amount = price;
  data.is_buy_no_adv = Single().is_buy_noads;
  // Passes false because a purchase is not a login, though a new day is still counted here.
  data.total_login_day = LoginDays(*this, false);
  // The saved total lacks the current stretch until SetEndGameEvent adds it: 600 saved and 45
  // running give 645.
  data.total_login_time = Single().total_login_time + SecondsInForeground();
  data.dda_level = Single().createSpecialRate;
  QuilloEvent("pay", data);

  UserDataSetOnce(IAP_entry);
  UserDataUpdata();
  UserDataAdd("total_revenue", 0, price);
}

void QuilloSdk::SetPurchase() {
  if (Single().is_IAP_player == kQuilloYes) return;
  Single().last_iap_time = Now();
  Single().is_IAP_player = kQuilloYes;
  SaveManager::Instance().SaveGameData();
}

void QuilloSdk::SetRemoveAds() {
  if (Wallet().removeAds && Single().is_buy_noads == kQuilloYes) return;
  Single().is_buy_noads = kQuilloYes;
  SaveManager::Instance().SaveGameData();
}

void QuilloSdk::SetCurrencyEvent(std::string_view change_type, std::optional<std::string_view> reason, int count) {
  // Uses the form that keeps zeros and absent texts, so a balance of 0 or a missing reason does
  // not remove its member.
  QuilloEventNoNull("currency_change", {.current_coin_int = Wallet().coin,
                                        .current_lev = Wallet().curLevel,
                                        .currency_name = "coin",
                                        .change_type = QuilloText(change_type),
                                        .change_reason_first = QuilloText(reason),
                                        .currency_change_cnt = count});
}

void QuilloSdk::SetAreaItemEvent(std::string_view area_item) {
  QuilloEventData data = WithLoyalty(WithPurse(AtPlayedLevel()));
  data.current_area_item = area_item;
  data.current_potion = Wallet().potion;
  QuilloEvent("area", data);
}

void QuilloSdk::SetWelcomeGiftEvent(int welcometype) {
  QuilloEventData data = WithLoyalty(AtPlayedLevel());
  // Outside 0 to 3 the event still goes out, but without award_back_type; 1 gives "two".
  if (welcometype >= 0 && welcometype < std::ssize(kWelcomeTiers)) data.award_back_type = kWelcomeTiers[welcometype];
  QuilloEvent("award_back", data);
}

void QuilloSdk::SetDailyClaimEvent(int type) {
  QuilloEventData data = WithLoyalty(AtPlayedLevel());
  // As text, a type of 0 survives as "0", whereas the number would be dropped.
  data.award_daily_type = std::to_string(type);
  QuilloEvent("award_daily", data);
}

void QuilloSdk::SetMergeAuto() { SendMergeEvent("merge_auto"); }

void QuilloSdk::SetMergeDrag() { SendMergeEvent("merge_drag"); }

void QuilloSdk::SetMergeCompleteTask() { SendMergeEvent("merge_complete_task"); }

// Shared by the three merge actions, which differ only in the event's name; the balance goes out
// as a number without its range.
void QuilloSdk::SendMergeEvent(std::string_view name) {
  QuilloEventData data = AtSavedLevel();
  data.current_coin_int = Wallet().coin;
  QuilloEvent(name, data);
}

void QuilloSdk::SetClickRewardADSEvent(int is_ads_play, std::string_view reward_ads_entry) {
  QuilloEventData data = WithPurse(AtPlayedLevel());
  data.is_buy_no_adv = Single().is_buy_noads;
  data.is_adv_play = is_ads_play;
  data.adv_value = At(kAdTiers, Global().adIndexofReward);
  data.play_entry = reward_ads_entry;
  data.cache_time_interval = GetTimeIntervalOfString(Global().cache_time_reward);
  data.dda_level = Single().createSpecialRate;
  QuilloEvent("click_reward_adv", data);

  Global().cache_time_interval = Now();
  UserDataAdd("total_ad_num");
  // The extra first-play event needs an advert that played, and the key written next keeps it from
  // being sent again.
  if (is_ads_play != kQuilloYes || Preferences::HasKey(kSeenVideoKey)) return;
  Preferences::SetInt(kSeenVideoKey, 1);
  SetFristShowRewardADS();
}

void QuilloSdk::SetFristShowRewardADS() {
  QuilloEventData data;
  data.is_first_play_adv = kQuilloYes;
  QuilloEvent("reward_adv", data);
}

void QuilloSdk::SetCloseRewardADS(int is_get_reward) {
  QuilloEventData data;
  data.watch_adv_time = GetTimeIntervalOfNum(Global().watch_adv_time);
  data.is_get_reward = is_get_reward;
  data.is_adv_cache_finish = VerifyCache();
  QuilloEvent("close_adv", data);
  // The event reports the time watched in either case, but total_ad_time is touched only when the
  // reward was earned.
  if (is_get_reward == kQuilloYes) UserDataAdd("total_ad_time", data.watch_adv_time);
}

void QuilloSdk::SetInterstitialEvent(int is_ads_play) {
  QuilloEventData data = AtPlayedLevel();
  data.is_adv_play = is_ads_play;
  QuilloEvent("insert_adv", data);
}

void QuilloSdk::SetBannerEvent(int is_ads_play) {
  QuilloEventData data = AtPlayedLevel();
  data.is_adv_play = is_ads_play;
  data.adv_value = At(kAdTiers, Global().adIndexofBanner);
  QuilloEvent("banner_adv", data);
}

void QuilloSdk::SetAdEcpmData(float ecpm, std::string_view adType, std::string_view qudao,
                              std::string_view network_name) {
  // Counted before the payload is filled, so this advert is included: a stored 4 goes out as 5.
  ++Single().ad_daycount;
  SaveManager::Instance().SaveGameData();

  QuilloEventData data = AtPlayedLevel();
  data.ad_daycount = Single().ad_daycount;
  data.ad_ecpm = ecpm;
  data.retry_count = SavedProgress().levelFailCount;
  data.adv_type = adType;
  data.qudao = qudao;
  data.network_name = network_name;
  QuilloEvent("ad_ecpm", data);
}

void QuilloSdk::ADSCacheEvent(int is_cache_finish, std::string_view cache_run_scene, int highads_fail,
                              int mediumads_fail, std::string_view ads_type) {
  // Rewarded adverts have their own tier index; other types use adIndexofInter, and their medium
  // failures are fixed at -1.
  const bool rewarded = ads_type == kRewardedType;
  QuilloEventData data;
  data.is_adv_cache_finish = is_cache_finish;
  data.cache_run_scene = cache_run_scene;
  data.adv_value = At(kAdTiers, rewarded ? Global().adIndexofReward : Global().adIndexofInter);
  data.high_adv_lose_counter = CountOrNone(highads_fail);
  data.medium_adv_lose_counter = rewarded ? CountOrNone(mediumads_fail) : kQuilloNo;
  data.adv_type = ads_type;
  QuilloEvent("adv_cache", data);
}

int QuilloSdk::VerifyCache() const {
  const auto& cached = Global().is_adv_cache_finish;
  return QuilloFlag(cached[1] == kQuilloYes || cached[2] == kQuilloYes);
}

}  // namespace orvane
