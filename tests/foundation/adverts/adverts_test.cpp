/*
 * Shows rewarded videos and interstitials from the local advert service and checks the rewards,
 * the reports and the counters. Settings named adverts.* make the service close early, have no
 * advert or answer from another thread. Each reward leaves a thread id in rewards_, so one list
 * shows both how often and where the callback ran.
 */
#include <thread>
#include <vector>

#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/adverts/sdk_tool.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/game_test.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

// The extra 0.1 s lets the card run out and its callback arrive.
constexpr double kWholeAdvert = LocalAdverts::kCardSeconds + 0.1;

class AdvertsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Run("home quiet");
  }

  void AskForVideo() {
    SDKApiToolClass::getInstance().showRewardedAds([this] { rewards_.push_back(std::this_thread::get_id()); }, "test");
  }

  std::vector<std::thread::id> rewards_;
};

TEST_F(AdvertsTest, AWatchedVideoRewardsOnceOnTheMainThreadEvenWithAdvertsRemoved) {
  Set("adverts.other_thread", true);
  Wallet().removeAds = true;
  for (std::size_t watched = 1; watched <= 2; ++watched) {
    AskForVideo();
    Wait(1);
    EXPECT_TRUE(Visible("text:Advertisement"));
    Wait(kWholeAdvert);
    // Compares count and thread together: after the second video the list must hold the main
    // thread's id exactly twice.
    EXPECT_EQ(rewards_, std::vector(watched, std::this_thread::get_id()));
  }
  EXPECT_FALSE(Visible("AdvertCard"));
  EXPECT_EQ(SentEvents("attribution", "h7pqaw").size(), 2u);
  // Two videos were watched, but the bridge hears of a reward only once, while attribution hears
  // of both.
  EXPECT_EQ(SentEvents("bridge", "reward_adv").size(), 1u);
  EXPECT_EQ(LastSent("bridge", "ad_ecpm")["adv_type"].AsString(), "rewardAd");
}

TEST_F(AdvertsTest, AVideoClosedEarlyCallsNothingThenOrLater) {
  AskForVideo();
  Run("tap AdvertCard/bg/closeBtn");
  Wait(kWholeAdvert);
  Set("adverts.close_early", true);
  AskForVideo();
  Wait(kWholeAdvert);
  EXPECT_TRUE(rewards_.empty());

  // A full video after the two closed ones must bring exactly one reward; a callback left over
  // from them would make it more.
  Set("adverts.close_early", false);
  AskForVideo();
  Wait(kWholeAdvert);
  EXPECT_EQ(rewards_.size(), 1u);
}

TEST_F(AdvertsTest, WithoutAnAdvertThePlayerIsToldAndTheRequestIsReported) {
  // Set when the game is already running, so it takes effect with StartAfresh. The first pass has
  // no advert to show; the second has one, but the service does not start it.
  options.prepare = [] { LocalServices::Instance().adverts.behaviour.starts = false; };
  for (const bool service_failed : {false, true}) {
    if (service_failed) {
      StartAfresh();
      Run("home quiet");
    }
    Set("adverts.has_ad", service_failed);
    SdkTool::Instance().ShowInsertAd();
    AskForVideo();
    Run(R"(until "text:Ads is loading!" 1)");
    Wait(kWholeAdvert);

    EXPECT_TRUE(rewards_.empty());
    // -1 stands for an advert that was asked for and not played, 1 for one that was.
    EXPECT_EQ(LastSent("bridge", "click_reward_adv")["is_adv_play"].AsInt(), -1);
    EXPECT_EQ(LastSent("bridge", "insert_adv")["is_adv_play"].AsInt(), -1);
    EXPECT_EQ(Global().isShowInters, 0);
  }
}

TEST_F(AdvertsTest, InterstitialsAreCountedUntilAdvertsAreRemoved) {
  Global().curLevel = 12;
  SdkTool::Instance().ShowInsertAd();
  Wallet().removeAds = true;
  // With adverts removed this call leaves no trace: the reports and counters below still stand at
  // one.
  SdkTool::Instance().ShowInsertAd();

  ASSERT_EQ(SentEvents("bridge", "insert_adv").size(), 1u);
  EXPECT_EQ(LastSent("bridge", "insert_adv").ToText(), R"({"current_lev":12,"is_adv_play":1})");
  EXPECT_EQ(SentEvents("attribution", "w8ybgf").size(), 1u);
  EXPECT_EQ(Global().isShowInters, 1);
  EXPECT_EQ(Single().insert_all_accumulate_num, 1);
}

}  // namespace
}  // namespace orvane
