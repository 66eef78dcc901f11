/*
 * Calls the reporting functions directly and compares the payloads that end up in the services'
 * journal. The fixture opens the save and the bridge's SDK for each test, and StartServices adds
 * the advert SDK and the other services for tests that look at those. Time is moved with Skip.
 * Payloads are mostly compared as whole texts, so the order of members and the ones left out count
 * as well.
 */
#include "engine/storage/preferences.h"
#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/analytics/quillo_buckets.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/hooks/level_stats_hook.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/engine_test.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

QuilloSdk& Quillo() { return QuilloSdk::Instance(); }
std::string Payload(std::string_view name) { return LastSent("bridge", name).ToText(); }

class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() { Open(); }

  // Restart undoes this, so a test that restarts calls it again unless it wants to see the state
  // before it. The saved data is loaded before the SDK starts.
  void Open() {
    Global();
    RmbUserManager::Instance().LoadGameData();
    Quillo().InitSDK();
  }
  void StartServices() {
    SDKApiToolClass::getInstance().initAdSDK();
    Wait(0.1);
  }
  // Moves the calendar only; no frames run, unlike with Wait.
  void Skip(double seconds) { app().calendar().Set(Now().AddSeconds(seconds)); }
};

TEST_F(AnalyticsTest, BucketsChangeAtTheirEdges) {
  // Upper edges belong to their range: 1000 is still in the first and 1001 opens the second. A
  // negative balance counts as the lowest.
  for (const auto& [coins, name] :
       {std::pair{-5, "0~1000"}, {1000, "0~1000"}, {1001, "1001~2000"}, {15000, "12001~15000"}, {15001, ">15000"}}) {
    EXPECT_EQ(GetStringCoinData(coins), name);
  }
  // 30.9 s still falls in the first range, and 31 in the next. The later edges work the other way:
  // 90 and 180 belong to the range they open.
  for (const auto& [seconds, name] :
       {std::pair{30.9, "0~30s"}, {31, "30~90s"}, {89, "30~90s"}, {90, "90~180s"}, {180, ">180s"}}) {
    EXPECT_EQ(GetTimeIntervalOfString(Now().AddSeconds(-seconds)), name);
  }
}

TEST_F(AnalyticsTest, OpeningCountsDaysAndMarksOnlyTheFirstStart) {
  // The times add up: the second start is an hour after the first, the third a day after the
  // second. Only the third falls on a new login day.
  const std::pair<int, const char*> starts[] = {
      {0, R"({"is_first_open":1,"total_login_day":1,"network":"WiFi"})"},
      {kSecondsPerHour, R"({"is_first_open":-1,"total_login_day":1,"network":"WiFi"})"},
      {kSecondsPerDay, R"({"is_first_open":-1,"total_login_day":2,"network":"WiFi"})"},
  };
  for (const auto& [seconds_away, payload] : starts) {
    Skip(seconds_away);
    Restart();
    Open();
    Quillo().SetFristLoginGameEvent();
    EXPECT_EQ(Payload("open_app"), payload);
  }
  // All three starts count here, though they fall on two days. The service is sent the step of 1,
  // not the total.
  EXPECT_EQ(Single().total_login_num, 3);
  EXPECT_EQ(Payload("QuilloUserAdd"), R"({"total_login":1})");
}

TEST_F(AnalyticsTest, ClosingAddsTheRunningTotalToTheSessionTime) {
  // The 20 s of this session are reported alone as play_time, and as 100 + 20 in
  // total_session_time.
  Single().total_login_time = 100;
  Skip(20);
  Quillo().SetEndGameEvent();
  EXPECT_EQ(Payload("close_app"), R"({"play_time":20,"current_lev":1})");
  EXPECT_EQ(Payload("QuilloUserAdd"), R"({"total_session_time":120})");
}

TEST_F(AnalyticsTest, ALevelsEndLeavesOutZerosAndClearsItsCounters) {
  Global().curLevel = 12;
  Global().left_step = 4;
  Quillo().SetLevelEndEvent("level_win");
  // Counters at zero are missing from the text, while flags that do not apply are sent as -1.
  EXPECT_EQ(Payload("level"),
            R"({"current_lev":12,"is_pay_player":-1,"left_step":4,"supercolorball":-1,)"
            R"("liansheng":-1,"result":"level_win","current_coin":"0~1000","current_coin_int":1000})");
  // Cleared by the report, so one level's steps cannot show up in the next level's event.
  EXPECT_EQ(Global().left_step, 0);
}

TEST_F(AnalyticsTest, ChampionRoundsReportOnlyTheirOutcomeToTheAnalyticsService) {
  StartServices();
  Wallet().isChampion = true;
  // Taken after the services have started, so that their own entries are not counted. Of the four
  // calls below only one may add an entry.
  const auto before = LocalServices::Instance().journal.Entries().size();
  Quillo().SetLevelStartEvent();
  UserEventSdk::StartLevel(3001);
  Quillo().SetLevelEndEvent("level_win");
  UserEventSdk::FinishLevel(3001);
  EXPECT_EQ(LocalServices::Instance().journal.Entries().size(), before + 1);
  EXPECT_EQ(LastSent("analytics", "level_win").ToText(), R"({"level":"3001"})");
}

TEST_F(AnalyticsTest, ACoinChangeCarriesEveryMember) {
  // Spends the whole opening balance without a reason. Unlike in the level event, the resulting 0
  // is sent, and the absent reason goes out as null.
  SaveManager::Instance().AddCoin(-1000, std::nullopt);
  EXPECT_EQ(Payload("currency_change"),
            R"({"current_coin_int":0,"current_lev":1,"currency_name":"coin",)"
            R"("change_type":"Use","change_reason_first":null,"currency_change_cnt":-1000})");
}

TEST_F(AnalyticsTest, APurchaseReachesEveryServiceAndOnlyTheFirstIsDated) {
  StartServices();
  ReportPurchase("gift1", 4.99f);
  const DateTime first = Now();
  Skip(60);
  ReportPurchase("gift2", 2.99f);

  EXPECT_EQ(LastSent("bridge", "pay")["pay_entry"].AsString(), "gift2");
  // The price is a float, and must not show the extra digits it would get when widened to a
  // double.
  EXPECT_EQ(LastSent("bridge", "pay")["pay_amount"].ToText(), "2.99");
  EXPECT_EQ(Payload("QuilloUserAdd"), R"({"total_revenue":2.99})");
  EXPECT_EQ(LastSent("attribution", "k3tuzr").ToText(), R"({"revenue":2.99,"currency":"USD"})");
  EXPECT_EQ(SentEvents("social", "purchase").size(), 2u);
  // In spite of its name the field keeps the time of the first purchase; the second, a minute
  // later, leaves it alone.
  EXPECT_EQ(Single().last_iap_time, first);
  EXPECT_EQ(RmbUserManager::Instance().rmbLevel, RmbUserManager::RmbLevel::middleR);
}

TEST_F(AnalyticsTest, BeforeTheServicesHaveStartedOnlyAttributionHearsAnything) {
  // Open and StartServices are deliberately not called after this, so the journal holds only what
  // gets through without them.
  Restart();
  UserEventSdk::Event("purchase", "gift1", 3);
  ReportPurchase("gift1", 9.99f);
  const auto entries = LocalServices::Instance().journal.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["service"].AsString(), "attribution");
}

TEST_F(AnalyticsTest, TheTrackersNameGivesTheUserType) {
  struct Case {
    const char* tracker;
    const char* referrer;
    const char* user_type;
    int look_ups;
  };
  // A name that settles the type sets the count to 10. Plain Unattributed is stored too, but only
  // raises it from 1 to 2. An empty name or an unreadable referrer changes neither. Roas_iap gives
  // IAP and Unattributed roas gives roas, so the more telling part of a name wins.
  const Case cases[] = {
      {"Organic", "", "install", 10},          {"roas_iap", "", "IAP", 10}, {"Unattributed roas", "", "roas", 10},
      {"Unattributed", "", "Unattributed", 2}, {"", "", "unchanged", 1},    {"IAP", "not json", "unchanged", 1},
  };
  for (const Case& test : cases) {
    Single().hasGetTracker = 1;
    Preferences::SetString("attrib_user_type", "unchanged");
    Quillo().UserTrackerUpdata({test.tracker, "group", "creative", test.referrer});
    EXPECT_EQ(Preferences::GetString("attrib_user_type"), test.user_type) << test.tracker;
    EXPECT_EQ(Single().hasGetTracker, test.look_ups) << test.tracker;
  }
}

TEST_F(AnalyticsTest, AReferrerNamesTheTrackerFromTheSetOfMembersItAnnounces) {
  // The members are separated by question marks where JSON has commas, and one of them is unknown;
  // neither may stop the reading.
  const std::string members = R"("app_install_referrer_campaign_name":"app"?"app_install_referrer_campaign_id":"1"?)"
                              R"("social_install_referrer_adgroup_name":"social"?"unknown":5})";
  // Each part is a name with its id in brackets. Without a social referrer the app members are
  // used, and the social name is left out.
  EXPECT_EQ(Quillo().UpDatePlayerAttribution({"x", "", "", "{" + members}), "sn-()::app(1)::()");
  EXPECT_EQ(LastSent("bridge", "QuilloUserUpdate")["qlo_tracker_adgroup"].AsString(), "app(1)");
  // The leading member, though empty, announces the social set, so now the app's campaign is
  // ignored. The social name has no id, hence the empty brackets.
  EXPECT_EQ(Quillo().UpDatePlayerAttribution({"x", "", "", R"({"social_install_referrer":""?)" + members}),
            "sn-()::()::social()");
}

TEST_F(AnalyticsTest, LevelStatisticsGoOutAsMeansWithoutDividingByZero) {
  LevelStatsHook::Instance().read = [] {
    // Effects are divided by levels played, 10 / 4 = 2.5, and remaining moves by levels won, 0.5 /
    // 2 = 0.25. The hard levels stay at zero, so their means would divide by zero.
    return LevelStatistics{.count_all = 4, .winLevelCount = 2, .texiao_count_all = 10, .AvgRemainingMovesPct_all = 0.5};
  };
  Quillo().UserRecordLevel();
  const JsonValue sent = LastSent("bridge", "QuilloUserUpdate");
  EXPECT_EQ(sent["texiao_count_all"].AsDouble(), 2.5);
  EXPECT_EQ(sent["leftmoves_all"].AsDouble(), 0.25);
  // The default of -1 shows that the 0 was really sent.
  EXPECT_EQ(sent["texiao_hard_all"].AsDouble(-1), 0);
  EXPECT_EQ(sent["leftmoves_hard_all"].AsDouble(-1), 0);
}

TEST_F(AnalyticsTest, EachDayAfterTheFirstUseReportsItsLevelOnce) {
  StartServices();
  UserEventSdk::UserLevelGame(1);
  // Half a day past the third, which still counts as day3. The first call set the starting day and
  // reported nothing, and the second one on this day is not sent either.
  Skip(3.5 * kSecondsPerDay);
  UserEventSdk::UserLevelGame(8);
  UserEventSdk::UserLevelGame(9);
  ASSERT_EQ(SentEvents("analytics", "level_user_start").size(), 1u);
  EXPECT_EQ(LastSent("analytics", "level_user_start").ToText(), R"({"day3":"8"})");
}

}  // namespace
}  // namespace orvane
