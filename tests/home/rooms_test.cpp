#include <set>

#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/preferences.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/rooms/level_preloader.h"
#include "home/rooms/room_characters.h"
#include "home/rooms/room_manager.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using RoomsTest = GameTest;

TEST_F(RoomsTest, EveryRoomHasAPictureACharacterAndARevealThatEndsInTime) {
  Run("home quiet");
  RoomManager& rooms = RoomManager::Instance();
  ASSERT_GE(rooms.MaxRoomCount(), 8);
  for (int number = 1; number <= rooms.MaxRoomCount(); ++number) {
    SCOPED_TRACE(number);
    const int level = rooms.GetRoomConfig().config[number - 1].unlockLv;
    EXPECT_EQ(rooms.GetRoomIndexBy(level), number);
    EXPECT_EQ(rooms.GetRoomIndexBy(level - 1), number - 1);
    EXPECT_TRUE(Catalog::Instance().FindPicture(rooms.GetRoomSprite(number - 1)));
    Node& room = Spawn(RoomKey(number), Global().UIRoot);
    EXPECT_LE(room.AllBelow<Rig>().front()->Length(kRoomRevealClip), 6.5);
    EXPECT_EQ(room.AllBelow<RoomCharacter>().size(), 1);
  }
  Wait(10);  // The characters go through their clips.
}

TEST_F(RoomsTest, CharactersChooseTheirNextClipWithTheRightOdds) {
  const RoleAniCtrl role({}, false);
  const RoleAniCtrl reversed({}, true);
  const BaolingQiuAniCtrl bowler(std::vector<std::string>{});
  const struct {
    const RoomCharacter& character;
    int from, to;
    double odds;
  } turns[] = {{role, 0, 1, 4 / 9.0}, {role, 1, 0, 1},   {reversed, 0, 1, 1}, {reversed, 1, 0, 4 / 9.0},
               {bowler, 0, 1, 0.3},   {bowler, 1, 2, 1}, {bowler, 2, 0, 0.4}};
  constexpr int kDraws = 5000;
  for (const auto& turn : turns) {
    int hits = 0;
    for (int draw = 0; draw < kDraws; ++draw) hits += turn.character.NextIndex(turn.from) == turn.to;
    EXPECT_NEAR(1.0 * hits / kDraws, turn.odds, 0.025) << "turn " << &turn - turns;
  }
}

TEST_F(RoomsTest, TheListScrollsToTheRoomReached) {
  Wallet().curLevel = 101;
  Run("home quiet\ntap roomsBtn\nwait 0.5\nexpect scene4/passed\nexpect scene5/logo\nexpect no scene5/passed");
  Run("expect no scene5/lock\nexpect no scene1/logo");
  Wallet().curLevel = 900;
  Run("home quiet\ntap roomsBtn\nwait 0.5\nexpect \"text:Scene 8\"");
}

TEST_F(RoomsTest, WinningLevelTwentyUnlocksARoomThatTheStartButtonReveals) {
  Set("GameConfig.walletData.curLevel", 20);
  Run("level tests/fixtures/levels/crates.json\nautoplay\nuntil \"text:Tap to continue\" 60\nwait 1\ntap at:360,700");
  Run("until UIRoot/coin 5");
  std::set<Node*> coins;
  for (int frame = 0; frame < 60; ++frame, driver().Frame()) {
    for (Node* flyer : Global().UIRoot->children()) {
      if (flyer->name() == "coin") coins.insert(flyer);
    }
  }
  EXPECT_EQ(coins.size(), 8);
  Wait(8);
  driver().close_popups();
  EXPECT_EQ(NodeAt("diamondBar").AllBelow<Label>().front()->text(), "10");
  Run("expect room1\nexpect newScene/tag\ntap roomsBtn\nexpect scene2/lock\nexpect no scene1/passed\ntap closeBtn");

  Run("tap startBtn\nwait 7.3\nexpect room2\nexpect no settingBtn\nexpect no decorBtn\nwait 1\nexpect settingBtn");
  Run("expect no newScene/tag\nexpect no StartLayer\ntap startBtn\nuntil \"text:Level 21\" 1");
}

class FakeRoomSource : public RoomSource {
 public:
  void AskDownloadSize(const std::string& key, SizeCallback on_answer) override {
    asked = key;
    on_answer(size);
  }
  std::shared_ptr<RoomTransfer> Download(const std::string&) override { return ++downloads, transfer; }
  std::shared_ptr<RoomTransfer> EnterScene(const std::string&) override { return transfer; }

  std::optional<int64_t> size = 3'670'016;
  std::shared_ptr<RoomTransfer> transfer = std::make_shared<RoomTransfer>();
  std::string asked;
  int downloads = 0;
};

class RoomDownloadTest : public GameTest {
 protected:
  void OpenAt(int level) {
    Run("home quiet");
    Global().curLevel = level;
    Build(Global().UIRoot, "panel", [this](Node& root) { BuildLevelPreloader(root, source); });
    Wait(0.5);
  }
  /// As the player reads it, without the phrase marks that only guide the line breaks of Chinese and Japanese.
  std::string Status() {
    std::string text = NodeAt("paper/status").Get<Label>().text();
    for (size_t mark; (mark = text.find("\u200b")) != std::string::npos;) text.erase(mark, 3);
    return text;
  }

  std::shared_ptr<FakeRoomSource> source = std::make_shared<FakeRoomSource>();
};

TEST_F(RoomDownloadTest, FetchesTheNextRoomAndStaysOpenAfterAFailure) {
  Run("language zh-Hans");
  source->size.reset();
  OpenAt(41);
  EXPECT_EQ(source->asked, "room4");
  EXPECT_EQ(Status(), "检查缓存失败，请检查网络或地址");

  source->size = 3'670'016;
  Run("tap retryBtn\ntap retryBtn");
  EXPECT_EQ(Status(), "需要下载 3.50 MB，是否开始预加载？");
  source->transfer->fraction = 0.125f;
  Wait(2);
  EXPECT_EQ(Status(), "下载进度: 12.5%");
  EXPECT_EQ(source->downloads, 1);
  *source->transfer = {.state = RoomTransfer::State::kFailed, .failure = "timeout"};
  Wait(0.1);
  EXPECT_EQ(Status(), "下载失败: timeout");
  EXPECT_NE(Preferences::GetInt("cache_room_index"), 4);

  source->transfer->state = RoomTransfer::State::kSucceeded;
  Run("tap retryBtn\nwait 1.2\nexpect no paper/status\nexpect pref.cache_room_index == 4");
}

TEST_F(RoomDownloadTest, SaysHowTheDownloadGoesInThePlayersLanguage) {
  const struct {
    const char* language;
    const char* needed;
    const char* progress;
    const char* failed;
  } cases[] = {
      {"en", "Need to download 3.50\u00a0MB, start preloading?", "Download progress: 60.0%",
       "Download failed: timeout"},
      {"ru", "Нужно загрузить 3.50\u00a0МБ. Начать предзагрузку?", "Ход загрузки: 60.0%", "Ошибка загрузки: timeout"},
      {"de", "3.50\u00a0MB müssen heruntergeladen werden. Vorladen starten?", "Download-Fortschritt: 60.0%",
       "Download fehlgeschlagen: timeout"},
      {"ja", "3.50 MBのダウンロードが必要です。プリロードを開始しますか？", "ダウンロード進行状況: 60.0%",
       "ダウンロード失敗: timeout"},
      {"zh-Hans", "需要下载 3.50 MB，是否开始预加载？", "下载进度: 60.0%", "下载失败: timeout"},
  };
  for (const auto& [language, needed, progress, failed] : cases) {
    SCOPED_TRACE(language);
    Run(fmt::format("language {}", language));
    *source->transfer = {};
    source->size = 3'670'016;
    OpenAt(41);
    EXPECT_EQ(Status(), needed);
    source->transfer->fraction = 0.6f;
    Wait(1.2);
    EXPECT_EQ(Status(), progress);
    *source->transfer = {.state = RoomTransfer::State::kFailed, .failure = "timeout"};
    Wait(0.1);
    EXPECT_EQ(Status(), failed);
    Run("tap okBtn");
  }
  // An operation that reports no reason leaves nothing after the colon.
  *source->transfer = {.state = RoomTransfer::State::kFailed};
  OpenAt(41);
  Wait(1.2);
  EXPECT_EQ(Status(), "下载失败: ");
}

TEST_F(RoomDownloadTest, ClosesAtOnceForShippedRoomsAndInTheLastRoom) {
  OpenAt(3000);
  Run("expect no paper/status\nexpect pref.cache_room_index == 2");
  EXPECT_EQ(source->asked, "");
}

}  // namespace
}  // namespace orvane
