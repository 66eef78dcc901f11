/*
 * Opens the gift popups and the video popup on a quiet home scene and checks what each adds to the
 * wallet, and when.
 */
#include "app/gifts/gift_reveal.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using GiftsTest = GameTest;

TEST_F(GiftsTest, TheMilestoneGrantsTheTunedCoinsAndWaitsForItsReveal) {
  Run("home quiet");
  RemoteConfigData::Instance().hundred_level_coin = 700;
  OpenPopup(HunderdLevel::kPath);
  Run("wait 0.5\ntap at:20,700\nexpect HunderdLevel");
  // The 700 coins are there while the popup still stands, so closing it early could not lose them;
  // the check after it closes shows that they are not paid twice.
  EXPECT_EQ(Wallet().coin, 1700);
  EXPECT_EQ(Wallet().tool_game_1.num, 1);
  Run("wait 2\nexpect text:700\ntap at:20,700\nwait 4\nexpect no HunderdLevel");
  EXPECT_EQ(Wallet().coin, 1700);
}

TEST_F(GiftsTest, TheWelcomeGiftGoesByItsBand) {
  Run("home quiet");
  OpenPopup(WelcomeGift::kPath);
  // No band has been set yet, so the popup leaves by itself and pays nothing.
  Run("wait 0.1\nexpect no WelcomeGift");
  EXPECT_EQ(Wallet().coin, 1000);

  Global().WelcomeType = 1;
  OpenPopup(WelcomeGift::kPath);
  Run("wait 2\ntap claimBtn\nexpect no WelcomeGift");
  EXPECT_EQ(Wallet().coin, 1100);
  EXPECT_TRUE(Wallet().tool_bring_3.isUnlimit);
}

TEST_F(GiftsTest, EveryVideoPaysAndTheFirstThirdAndFifthOpenAChest) {
  int coins = Wallet().coin;
  for (const int minutes_of_lives : {15, 0, 15, 0, 15, 0}) {
    // Clearing the time left by the last video lets each pass measure its own; 15 minutes should
    // read 900 seconds, give or take 10.
    LifeManager::Instance().ResetUnlimit();
    Run("open UI/layer/VideoLayer\ntap videoBtn\nwait 6\nexpect no VideoLayer");
    EXPECT_EQ(Wallet().coin, coins += 100);
    EXPECT_NEAR(std::max(0, LifeManager::Instance().UnlimitedSecondsLeft()), minutes_of_lives * 60, 10) << coins;
  }
  EXPECT_TRUE(Wallet().tool_bring_3.isUnlimit);
}

}  // namespace

}  // namespace orvane
