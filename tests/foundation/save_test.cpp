/*
 * Checks how the player's state survives: when the main save reaches storage, what rewards and
 * purchases do to the state, and how damaged content is read back. SaveGameData asks for a write
 * that a later step carries out, while SaveDataFile is followed directly by a load that sees its
 * result. Tests then use Kill or Restart to look at what a new run loads; Kill leaves out the
 * saving that a quit does, so what survives it was already stored. JsonDataService, which keeps
 * separate data files, is tested by itself.
 */
#include <gmock/gmock.h>

#include "engine/storage/cipher.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/events/events.h"
#include "foundation/hooks/coin_hook.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/json_data_service.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/video_manager.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class SaveTest : public EngineTest {
 protected:
  static SaveManager& saves() { return SaveManager::Instance(); }
  // Jumps the calendar without a Wait, so no frames run for the time skipped.
  void MoveClock(double seconds) { app().calendar().Set(Now().AddSeconds(seconds)); }
};

TEST_F(SaveTest, ANewPlayerHasNoFileUntilABurstOfSavesWritesOnce) {
  EXPECT_EQ(Wallet().coin, 1000);
  EXPECT_EQ(Wallet().energy, 5);
  Wait(1);
  EXPECT_FALSE(saves().file().Exists());

  // Each pass asks for a save and runs one frame. None may write yet: the requests merge into the
  // single write counted a second later.
  for (int level = 2; level <= 5; ++level) {
    Wallet().curLevel = level;
    saves().SaveGameData();
    Frame();
  }
  EXPECT_EQ(Storage::Instance().files_written(), 0);
  Wait(1);
  EXPECT_EQ(Storage::Instance().files_written(), 1);

  // Compared again after the new start, to show that loading does not alter the file.
  const JsonValue before = saves().file().Snapshot();
  Kill();
  EXPECT_EQ(Wallet().curLevel, 5);
  EXPECT_EQ(saves().file().Snapshot(), before);
}

TEST_F(SaveTest, APendingSaveGoesWithAFeaturesFileAndWithAQuit) {
  saves().SaveRewardData({{RewardType::Coin, 100}}, "daily");
  --VideoManager::Instance().GetVideoData().freeCoinData.count;
  VideoManager::Instance().SaveData();
  // One frame is too short for the delayed save by itself, so the coins survive only because
  // SaveData took the pending main save along.
  Frame();
  Kill();
  EXPECT_EQ(Wallet().coin, 1100);
  EXPECT_EQ(VideoManager::Instance().GetVideoData().freeCoinData.count, 4);

  saves().SaveRewardData({{RewardType::Coin, 1}}, "daily");
  // No frame runs before the quit, so the quit has to write the pending save itself.
  Restart();
  EXPECT_EQ(Wallet().coin, 1101);
}

TEST_F(SaveTest, WhatAFocusListenerSavesIsWrittenInTheNextStep) {
  Wallet().potion = 3;
  app().on_focus().Add(AppOwner(), [](bool) { saves().SaveGameData(); });
  app().on_focus().Emit(false);
  // A single frame must be enough here, unlike for an ordinary delayed save, since the system may
  // end an app that has lost focus.
  Frame();
  Kill();
  EXPECT_EQ(Wallet().potion, 3);
}

TEST_F(SaveTest, EachKindOfRewardReachesItsOwnPlace) {
  std::vector<int> gains;
  int coin_events = 0;
  CoinHook::Instance().on_gained = [&](int coins) { gains.push_back(coins); };
  EventManager::AddEventListener(events::kChangeCoin, AppOwner(), [&] { ++coin_events; });

  using enum RewardType;
  // A positive count adds pieces and a negative one grants that many minutes without limit, so
  // limitLife -30 becomes 1800 seconds. Coins differ: their sign is a plain gain or loss.
  saves().SaveRewardData({{Rocket, 1}, {TNT, 2}, {Lightball, 3}, {Hammer, 4}, {Glove, 5}, {Cannon, 6}, {Dice, 7}}, "x");
  saves().SaveRewardData({{Coin, 50}, {Coin, 0}, {Coin, -20}, {limitLife, -30}, {limitDbReward, -10}}, "x");
  saves().SaveRewardData({{limitDbReward, 3}, {limitDbBook, -4}, {cardPack_2, 1}, {cardPack_6, 0}}, "x");

  const WalletData& wallet = Wallet();
  EXPECT_EQ((std::array{wallet.tool_bring_1.num, wallet.tool_bring_2.num, wallet.tool_bring_3.num,
                        wallet.tool_game_1.num, wallet.tool_game_2.num, wallet.tool_game_3.num, wallet.tool_game_4.num,
                        wallet.tool_double_reward.num}),
            (std::array{1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_FALSE(wallet.tool_bring_1.isUnlimit);
  // 1000 + 50 + 0 - 20 = 1030. The hook hears only of the gain of 50, while the change event fires
  // for all three coin entries, the zero included.
  EXPECT_EQ(wallet.coin, 1030);
  EXPECT_EQ(gains, std::vector{50});
  EXPECT_EQ(coin_events, 3);
  // The later entry of +3 neither adds pieces nor touches the ten-minute window.
  EXPECT_EQ(wallet.tool_double_reward.UnlimitedSecondsLeft(), 600);
  EXPECT_EQ(LifeManager::Instance().UnlimitedSecondsLeft(), 1800);
}

TEST_F(SaveTest, ARunningBoosterWindowGrowsAndASpentOneStartsAfresh) {
  const Booster& tnt = Wallet().tool_bring_2;
  const auto grant = [] { saves().SaveRewardData({{RewardType::TNT, -15}}, "x"); };
  grant();
  MoveClock(100);
  grant();
  // 900 - 100 = 800 seconds were left, and the second grant adds another 900.
  EXPECT_EQ(tnt.UnlimitedSecondsLeft(), 1700);

  // This is well past the window's end, but nothing has closed the window, so isUnlimit is still
  // set and UseTool takes no piece. The next grant must count from now and not from the old end.
  MoveClock(5000);
  saves().UseTool(RewardType::TNT, 1);
  EXPECT_EQ(tnt.num, 0) << "use is free until a display clears the flag";
  grant();
  EXPECT_EQ(tnt.UnlimitedSecondsLeft(), 900);
}

TEST_F(SaveTest, ABoosterWindowIsClosedOnlyOnceItIsSpent) {
  Booster& tnt = Wallet().tool_bring_2;
  saves().SaveRewardData({{RewardType::TNT, -1}}, "x");
  MoveClock(59);
  // CloseSpentWindow returns the seconds left and clears the flag only at 0, so one second before
  // the end the booster stays unlimited.
  EXPECT_EQ(tnt.CloseSpentWindow(), 1);
  EXPECT_TRUE(tnt.isUnlimit);
  MoveClock(1);
  EXPECT_EQ(tnt.CloseSpentWindow(), 0);
  EXPECT_FALSE(tnt.isUnlimit);
}

TEST_F(SaveTest, ThePayerTierFollowsThirtyCalendarDaysOfPurchases) {
  using enum RmbUserManager::RmbLevel;
  const auto tier_after_buying = [](float price) {
    RmbUserManager::Instance().AddPurchaseDict(price);
    return RmbUserManager::Instance().rmbLevel;
  };
  const auto tier_at_start_on = [&](DateTime moment) {
    app().calendar().Set(moment);
    Restart();
    // Works the tier out again from the stored purchases, for the date just set.
    RmbUserManager::Instance().LoadGameData();
    return RmbUserManager::Instance().rmbLevel;
  };

  RemoteConfigData::Instance().purchase_lv = 11;
  EXPECT_EQ(tier_after_buying(4.99f), smallR);
  EXPECT_EQ(Single().newday_lv, 11);
  // The running totals are 4.99, 7.98, 34.99 and 35.00, so the last cent alone lifts the tier from
  // middleR to bigR.
  EXPECT_EQ(tier_after_buying(2.99f), middleR);
  EXPECT_EQ(tier_after_buying(27.01f), middleR);
  EXPECT_EQ(tier_after_buying(0.01f), bigR);
  EXPECT_EQ(tier_at_start_on(DateTime(2026, 4, 2, 23, 59)), bigR);
  // Only two minutes after the previous moment the tier is gone: purchases age by calendar date,
  // not by hours elapsed.
  EXPECT_EQ(tier_at_start_on(DateTime(2026, 4, 3, 0, 1)), feiR);
}

TEST_F(SaveTest, DataFilesComeBackWholeAndOnlyTheWayTheyWereSaved) {
  IDataService& service = JsonDataService::Instance();
  const RewardConfig pack{.title = "Größe 大", .coin = 7};
  for (const bool encrypted : {false, true}) {
    ASSERT_TRUE(service.SaveData("data/pack.json", pack, encrypted));
    EXPECT_EQ(service.LoadData<RewardConfig>("data/pack.json", encrypted).title, pack.title);
    // The flag must match the one used for saving. A mismatch in either direction throws instead
    // of giving back default data.
    EXPECT_THROW(service.LoadData<RewardConfig>("data/pack.json", !encrypted), DataLoadError);
  }
  EXPECT_THROW(service.LoadData<RewardConfig>("absent.json", false), DataLoadError);
  // A path that climbs out of the storage folder is refused with false, not with an exception.
  EXPECT_FALSE(service.SaveData("../outside.json", pack, false));
}

TEST_F(SaveTest, AnEncryptedFileHoldsEscapesAndItsTextIsNeverLogged) {
  IDataService& service = JsonDataService::Instance();
  ASSERT_TRUE(service.SaveData("data/pack.json", RewardConfig{.title = "Größe 大"}, true));
  const AesKey key{.key = DecodeBase64(Settings::Get("data_cipher_key")).value_or(""),
                   .iv = DecodeBase64(Settings::Get("data_cipher_iv")).value_or("")};
  const auto plain = AesDecrypt(Storage::Instance().Read("data/pack.json").value_or(""), key);
  ASSERT_TRUE(plain);
  EXPECT_THAT(*plain, testing::HasSubstr(R"(Gr\u00f6\u00dfe \u5927)"));

  SetLogLevel(LogLevel::kInfo);
  testing::internal::CaptureStderr();
  EXPECT_EQ(service.LoadData<RewardConfig>("data/pack.json", true).title, "Größe 大");
  // "Gr" is plain ASCII in the escaped and the unescaped title alike, so one check catches both
  // forms.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("Gr")));
}

TEST_F(SaveTest, ImpossibleCountsInTheMainSaveAreReadAsZeroWithAWarning) {
  Wallet().coin = -1'000'000;
  Wallet().potion = -7;
  Wallet().energy = -1;
  Wallet().tool_game_1.num = -3;
  Wallet().tool_bring_2.num = 4;
  Wallet().exp = -2;  // No count of anything the player spends.
  saves().SaveDataFile();

  SetLogLevel(LogLevel::kWarning);
  testing::internal::CaptureStderr();
  saves().LoadGameData();
  const std::string log = testing::internal::GetCapturedStderr();
  for (const char* name : {"coin", "potion", "energy", "tool_game_1"}) {
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("of {}, which cannot be", name)));
  }
  EXPECT_EQ((std::vector{Wallet().coin, Wallet().potion, Wallet().energy, Wallet().tool_game_1.num}),
            (std::vector{0, 0, 0, 0}));
  EXPECT_EQ(Wallet().tool_bring_2.num, 4);
  EXPECT_EQ(Wallet().exp, -2);
  // Impossible counts are mended one by one; they do not make the whole file count as damaged.
  EXPECT_FALSE(Storage::Instance().Exists("GameConfig.save.damaged"));
}

TEST_F(SaveTest, ACurrentLevelBelowTheFirstIsReadAsTheFirst) {
  // The home screen would offer "Level -42", whose Play finds no level.
  for (const int level : {0, -42, INT32_MIN}) {
    Wallet().curLevel = level;
    saves().SaveDataFile();
    saves().LoadGameData();
    EXPECT_EQ(Wallet().curLevel, 1) << level;
  }
  // A valid level must come back unchanged, which a loader that reset the level on each load would
  // fail.
  Wallet().curLevel = 37;
  saves().SaveDataFile();
  saves().LoadGameData();
  EXPECT_EQ(Wallet().curLevel, 37);
}

TEST_F(SaveTest, AMainSaveThatHoldsNoneOfItsRecordsIsSetAsideAsDamaged) {
  const auto wallet = [](int coin) { return JsonValue::Object({{"coin", coin}}); };
  // The loader knows neither of these keys, so the 5 coins are ignored and the default 1000 come
  // in. Below, the one known key walletData is enough for the file to be kept.
  const std::string strangers = JsonValue::Object({{"wallet", wallet(5)}, {"level", 40}}).ToCbor();
  const std::string one_of_three = JsonValue::Object({{"walletData", wallet(7)}, {"level", 40}}).ToCbor();
  for (const std::string& bytes : {strangers, JsonValue::Object().ToCbor()}) {
    Storage::Instance().WriteNow("GameConfig.save", bytes);
    saves().LoadGameData();
    EXPECT_EQ(Wallet().coin, 1000);
    EXPECT_EQ(Storage::Instance().Read("GameConfig.save.damaged"), bytes);
    // Without this, the last check, that no copy was made, would find the one left by the loop.
    Storage::Instance().Remove("GameConfig.save.damaged");
  }
  Storage::Instance().WriteNow("GameConfig.save", one_of_three);
  saves().LoadGameData();
  EXPECT_EQ(Wallet().coin, 7);
  EXPECT_FALSE(Storage::Instance().Exists("GameConfig.save.damaged"));
}

}  // namespace
}  // namespace orvane
