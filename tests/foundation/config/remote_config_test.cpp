/*
 * Checks when adverts are open and how fetched values reach RemoteConfigData. A test writes remote
 * text to the file that the local service reads, starts the fetch through InsightSdk and looks at
 * the resulting fields. AdSwitchConfig holds a profile for each band of player levels, and the one
 * in force is copied over the built-in values. The player's level and type therefore have to be
 * set before the fetch. Everything lives in singletons, so cases are kept apart by Kill() or
 * Restart().
 */
#include <fstream>
#include <functional>

#include "engine/storage/preferences.h"
#include "foundation/analytics/insight_sdk.h"
#include "foundation/config/ad_switch_config.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/engine_test.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

// Asks for the instance on each use, so no reference is held across a Kill() or Restart().
RemoteConfigData& Config() { return RemoteConfigData::Instance(); }

class RemoteConfigTest : public EngineTest {
 protected:
  // The file has to be complete before initInsight() starts the fetch. The wait then lets the
  // result arrive, so callers can check the values right away.
  void Fetch(std::string_view remote_values) {
    std::ofstream(data_folder() / LocalRemoteConfig::kFileName) << remote_values;
    InsightSdk::Instance().initInsight();
    Wait(0.2);
  }
};

TEST_F(RemoteConfigTest, EachConditionClosesOnlyItsOwnAdvertGate) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool rewarded;
    bool interstitial;
  };
  // The first case changes nothing and proves that both gates start open. Each later one changes a
  // single thing, so a gate that closes does so for that reason alone. Purchases go in three
  // steps: tier 1 closes nothing, tier 2 the interstitials and tier 3 both.
  const Case cases[] = {
      {"nothing", [] {}, true, true},
      {"level 14", [] { Global().curLevel = 14; }, false, false},
      {"no active day", [] { Single().total_activity_day = 0; }, false, false},
      {"tier 1", [] { RmbUserManager::Instance().AddPurchaseDict(0.99f); }, true, true},
      {"tier 2", [] { RmbUserManager::Instance().AddPurchaseDict(7.99f); }, true, false},
      {"tier 3", [] { RmbUserManager::Instance().AddPurchaseDict(35); }, false, false},
      {"video limit", [] { Single().video_all_accumulate_num = 999; }, false, true},
      {"interstitial limit", [] { Single().insert_all_accumulate_num = 999; }, true, false},
      {"videos off", [] { Config().ad_video_open = 0; }, false, true},
      {"interstitials off", [] { Config().ad_insert_open = 0; }, true, false},
  };
  for (const Case& test : cases) {
    // Drops the counters, switches and level that the case before changed.
    Kill();
    RmbUserManager::Instance().LoadGameData();
    // Just enough for both gates: level 14 and day 0 appear among the cases, and each closes both.
    Global().curLevel = 15;
    Single().total_activity_day = 1;
    // Runs after the common values are set, as some cases overwrite them.
    test.change();
    EXPECT_EQ(Config().IsOpenRewardAds(), test.rewarded) << test.what;
    EXPECT_EQ(Config().IsOpenInsertAds(), test.interstitial) << test.what;
  }
}

TEST_F(RemoteConfigTest, ReviveAndDoubleVideosHaveTheirOwnLimits) {
  EXPECT_TRUE(Config().IsFuhuoRewardAds(2));
  // The argument has a limit of its own: 2 passes and 3 does not.
  EXPECT_FALSE(Config().IsFuhuoRewardAds(3));
  Single().video_fuhuo_accumulate_num = 999;
  // The argument is now 0, so it is the accumulated count that closes the gate.
  EXPECT_FALSE(Config().IsFuhuoRewardAds(0));
  EXPECT_TRUE(Config().IsDoubleRewardAds());
  Single().video_win_accumulate_num = 999;
  EXPECT_FALSE(Config().IsDoubleRewardAds());
}

TEST_F(RemoteConfigTest, TheBandsProfileAppliesChangesOnlyOnABandsFirstLevelAndSurvivesARestart) {
  Wallet().curLevel = 200;
  // A profile may come as an object or as a string that holds JSON, and here one of each is sent.
  // Level 200 falls in the band of the third.
  Fetch(R"({"dda_ad_switch_3": {"ad_insert_lv": 3}, "dda_ad_switch_4": "{\"ad_insert_lv\": 4}"})");
  EXPECT_EQ(Config().ad_insert_lv, 3);
  // A field that the profile leaves out gets the profile's own default instead of keeping the
  // built-in value, which is 2 for this one.
  EXPECT_EQ(Config().ad_insert_step, 0);
  EXPECT_EQ(Config().dda_hard_move, 3);

  // 202 is inside a band, and 501 begins one that has no profile.
  for (const auto& [level, expected] : {std::pair{202, 3}, {201, 4}, {501, 4}}) {
    // The order matters. 202 comes first, while the third profile is in force, and changes
    // nothing. 201 opens the fourth band and gives 4, which 501 then leaves in place.
    Wallet().curLevel = level;
    AdSwitchConfig::Instance().UpdateCurAdSwitch();
    EXPECT_EQ(Config().ad_insert_lv, expected) << level;
  }

  // No fetch follows, so the 4 can only come from what was saved.
  Restart();
  AdSwitchConfig::Instance().LoadGameData();
  EXPECT_EQ(Config().ad_insert_lv, 4);
}

TEST_F(RemoteConfigTest, ACampaignProfileGivesTheAdvertValuesButNeedsTheBandsProfile) {
  Preferences::SetString(kUserTypePreference, "IAP");
  Fetch(R"({"dda_ad_switch_2": {"ad_video_lv": 2, "dda_hard": 22},
            "dda_ad_switch_iap": {"ad_video_lv": 7, "dda_hard": 77, "dda_iap": 9}})");
  // The player is still below the second band and the first has no profile, so the campaign's 7 is
  // not used and the built-in 15 stays.
  EXPECT_EQ(Config().ad_video_lv, 15);

  // The first level of the second band, whose profile was sent.
  Wallet().curLevel = 51;
  AdSwitchConfig::Instance().UpdateCurAdSwitch();
  // Both profiles have this field, and the campaign's 7 wins over the band's 2. dda_hard goes the
  // other way: the band's 22 stays and the campaign's 77 is ignored.
  EXPECT_EQ(Config().ad_video_lv, 7);
  EXPECT_EQ(Config().dda_iap, 9);
  EXPECT_EQ(Config().dda_hard, 22);
}

TEST_F(RemoteConfigTest, ABadValueCountsAsAbsentAndTheCopyGoesOn) {
  Wallet().curLevel = 101;
  // The first profile is a string that does not parse and the second has text for a number, so
  // both are dropped whole. The third is sound, and level 101 uses it.
  Fetch(R"({"dda_ad_switch_1": "{oops", "dda_ad_switch_2": {"ad_insert_lv": "x"},
            "dda_ad_switch_3": {"ad_insert_lv": 3}, "user_login_hour": "36.9",
            "newday_dda": "many", "newday_lv": 1e30, "purchase_dda": -2.7})");
  EXPECT_FALSE(AdSwitchConfig::Instance().dda_ad_switch_1);
  EXPECT_FALSE(AdSwitchConfig::Instance().dda_ad_switch_2);
  EXPECT_EQ(Config().ad_insert_lv, 3);
  // Text that holds a number is read and cut to a whole one, so "36.9" gives 36.
  EXPECT_EQ(Config().user_login_hour, 36);
  EXPECT_EQ(Config().newday_dda, 5);
  // 1e30 does not fit an int and counts as absent, as does the "many" above, so both fields keep
  // 5.
  EXPECT_EQ(Config().newday_lv, 5);
  // Cut towards zero: rounding down would give -3.
  EXPECT_EQ(Config().purchase_dda, -2);
  EXPECT_EQ(Config().purchase_lv, 10);
}

TEST_F(RemoteConfigTest, TheBuiltInValuesStayWhenAnythingFails) {
  // Cut to 20 characters, the text ends inside its second key, after the 9 is already complete.
  // Were the start of it used, newday_lv would be 9. The empty profile would show too, by turning
  // ad_insert_step from 2 into 0.
  constexpr std::string_view kValues = R"({"newday_lv": 9, "dda_ad_switch_1": {}})";
  const std::function<void()> failures[] = {
      [&] { Fetch(kValues.substr(0, 20)); },
      [&] { LocalServices::Instance().analytics.available = false, Fetch(kValues); },
      [&] { LocalServices::Instance().remote_config.outcome = RemoteFetchStatus::kFailure, Fetch(kValues); },
      [&] { LocalServices::Instance().remote_config.outcome = RemoteFetchStatus::kPending, Fetch(kValues); },
      [&] {
        // This failure lies in the saved profile and not in the fetch, so nothing is fetched at
        // all.
        std::ofstream(data_folder() / "AdSwitchConfig.save") << "garbage";
        AdSwitchConfig::Instance().LoadGameData();
      },
  };
  for (const auto& fail : failures) {
    Restart();
    fail();
    EXPECT_EQ(Config().newday_lv, 5);
    EXPECT_EQ(Config().ad_insert_step, 2);
  }
}

}  // namespace
}  // namespace orvane
