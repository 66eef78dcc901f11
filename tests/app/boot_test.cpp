#include <filesystem>

#include "app/boot/start_scene.h"
#include "engine/animation/rig.h"
#include "engine/storage/storage.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/game_test.h"
#include "tests/support/hostile_files.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

using BootTest = GameTest;

TEST_F(BootTest, AStartLogsInTakesTheServersDateAndKeepsOnlyTheFirst) {
  Wait(0.5);
  EXPECT_TRUE(Get("UserConfig.firstLogin").AsBool());
  EXPECT_EQ(LastSent("bridge", "open_app")["is_first_open"].AsInt(), 1);
  EXPECT_TRUE(Global().IsNetTime);

  Run("clock +3d\nrestart\nwait 0.5");
  EXPECT_EQ(Global().NetTime.date(), DateTime(2026, 3, 6));
  EXPECT_EQ(SavedProgress().Last_Login_time.date(), DateTime(2026, 3, 3));
}

TEST_F(BootTest, TheRigsMaterialIsBoundToItsProgramOnEveryStart) {
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(RigUiMaterial().shader, FindShader(kRigUiShader)) << start;
    Run("restart");
  }
}

TEST_F(BootTest, WithoutAReadableDateThereIsNoServerTime) {
  options.offline = true;
  StartAfresh();
  Wait(0.5);
  for (const char* reply : {"", "[]", R"({"data": 5})", R"({"data": "2026-13-45 00:00:00"})"}) {
    StartScene::GetNetDateAction(reply);
  }
  EXPECT_FALSE(Global().IsNetTime);
  EXPECT_EQ(LastSent("bridge", "open_app")["network"].AsString(), "No NetWork");
}

TEST_F(BootTest, TheChampionFlagSurvivesOnlyFromTheLastLevelOn) {
  for (const auto& [level, stays] : {std::pair{3000, true}, {2999, false}}) {
    Set("GameConfig.walletData.curLevel", level);
    Set("GameConfig.walletData.isChampion", true);
    Run("restart");
    EXPECT_EQ(Wallet().isChampion, stays) << level;
  }
}

TEST_F(BootTest, AnUnattributedInstallIsAskedAboutOnThreeStarts) {
  options.prepare = [] { LocalServices::Instance().attribution.install.tracker_name = "Unattributed"; };
  StartAfresh();
  for (int start = 0; start < 4; ++start) Run("wait 2.2\nrestart");
  EXPECT_EQ(SentEvents("attribution", "request_attribution").size(), 3u);
  EXPECT_EQ(Single().hasGetTracker, 3);
}

TEST_F(BootTest, LeavingIsReportedAndSavedOnlyWhileTheTitleShows) {
  Run("clock +40s");
  App::Current().on_focus().Emit(false);
  Run("wait 0.02\nkill");
  EXPECT_EQ(Single().total_login_time, 40);

  Run("restart\nhome");
  App::Current().on_focus().Emit(false);
  Run("restart");
  EXPECT_EQ(SentEvents("bridge", "close_app").size(), 2u);
}

TEST_F(BootTest, TheWelcomeGiftGrowsWithTheDaysAway) {
  Wait(0.5);
  Wallet().curLevel = 8;
  for (const auto& [days, tier] : {std::pair{3.0, -1}, {3.1, 0}, {6.1, 1}, {21, 2}, {21.1, 3}}) {
    SavedProgress().Last_Login_time = Now().AddDays(-days);
    StartScene::GetLocalDate();
    EXPECT_EQ(Global().WelcomeType, tier) << days;
    EXPECT_EQ(UIPopManager::Instance().IsQueued(PopLayerName::WelcomeGift), tier >= 0) << days;
    EXPECT_EQ(SavedProgress().Last_Login_time, Now());
  }
}

TEST_F(BootTest, AFolderThatTakesNoSaveSaysSoOnceAndNamesIt) {
  Run("home quiet");
  const std::filesystem::path folder = Storage::Instance().folder();
  const std::string notice =
      fmt::format("expect text:\"Your progress will not be kept: nothing can be saved in {}\"", folder.string());
  BlockWritesOf(folder, "GameConfig.save");
  EXPECT_FALSE(Visible("GuidePanel"));
  // A change, as a save of the bytes that the file holds already writes nothing.
  Wallet().coin += 1;
  SaveManager::Instance().SaveGameData();
  Run("wait 0.5");
  EXPECT_TRUE(Storage::Instance().cannot_write());
  Run(notice);
  // A screen that goes before the player has tapped it takes the toast along; the next one shows it again.
  Run("level 1\nwait 0.5");
  Run(notice);

  Run("tap GuidePanel\nwait 0.5\nexpect no GuidePanel\nlanguage ru");
  Wallet().coin += 1;
  SaveManager::Instance().SaveGameData();
  Run("wait 0.5\nexpect no GuidePanel\nhome quiet\nwait 0.5\nexpect no GuidePanel");
}

// A file that stands where the data folder or a folder on the way to it should be ended the game at its start.
TEST_F(BootTest, ADataFolderThatCannotBeOpenedIsPlayedFromFirstRunValuesAndThePlayerIsTold) {
  options.data_folder = "/dev/null/orvane";
  StartAfresh();
  Run("home\nwait 1");
  Run("expect text:\"Your progress will not be kept: nothing can be saved in /dev/null/orvane\"");
  EXPECT_EQ(Wallet().coin, 1000);
  Wallet().coin = 5;
  SaveManager::Instance().SaveDataFile();
  Run("tap GuidePanel\nlevel 1\nwait 0.5\nexpect no GuidePanel\nrestart\nhome quiet\nwait 0.5");
  EXPECT_EQ(Wallet().coin, 1000);
}

// The player's progress that the game may not read right now is neither set aside nor written over, and the player is
// told as for a folder that takes no save; once it can be read again, it is all there.
TEST_F(BootTest, AMainSaveThatCannotBeReadNowIsKeptAndThePlayerIsTold) {
  Run("home quiet");
  Wallet().coin = 4321;
  SaveManager::Instance().SaveDataFile();
  const std::filesystem::path folder = Storage::Instance().folder();
  const std::filesystem::path save = folder / "GameConfig.save";
  std::filesystem::permissions(save, std::filesystem::perms::none);

  // Root stays itself, so that the game still reaches its content in a clone under root's own home.
  const ModesBindRoot player;
  Run("restart\nwait 1");
  Run(fmt::format("expect text:\"Your progress will not be kept: nothing can be saved in {}\"", folder.string()));
  EXPECT_EQ(Wallet().coin, 1000);
  Wallet().coin = 5;
  SaveManager::Instance().SaveDataFile();
  EXPECT_FALSE(std::filesystem::exists(folder / "GameConfig.save.damaged"));

  std::filesystem::permissions(save, std::filesystem::perms(0600));
  Run("restart\nhome quiet\nwait 0.5");
  EXPECT_EQ(Wallet().coin, 4321);
  EXPECT_FALSE(Visible("GuidePanel"));
}

}  // namespace
}  // namespace orvane
