/*
 * Covers the rooms behind the home screen and the panel that downloads the next one. The room
 * cases compare the room table with the scene, the room list and the start button's reveal. The
 * download cases give BuildLevelPreloader a fake source whose size answer and transfer the test
 * changes: the size is set before the panel opens, later writes to the shared transfer act as
 * progress or an ending, and a short Wait lets the panel pick them up before its text is read.
 */
#include <set>

#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/preferences.h"
#include "engine/text/paragraph.h"
#include "engine/ui/label.h"
#include "foundation/language/language_manager.h"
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
    // Room numbers start at 1, the config list and GetRoomSprite's index at 0. A room begins
    // exactly at its unlockLv; one level below gives the room before it, which is 0 for room 1.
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
  // The entries hold references, so the characters are declared above the table and outlive it.
  // The reversed role swaps the odds: leaving clip 0 is certain, leaving clip 1 happens 4 times in
  // 9.
  const struct {
    const RoomCharacter& character;
    int from, to;
    double odds;
  } turns[] = {{role, 0, 1, 4 / 9.0}, {role, 1, 0, 1},   {reversed, 0, 1, 1}, {reversed, 1, 0, 4 / 9.0},
               {bowler, 0, 1, 0.3},   {bowler, 1, 2, 1}, {bowler, 2, 0, 0.4}};
  // With 5000 draws the spread at odds of 4/9 is about 0.007, so a margin of 0.025 is some three
  // and a half times that: a right character very rarely fails, and odds wrong by 0.05 nearly
  // always show.
  constexpr int kDraws = 5000;
  for (const auto& turn : turns) {
    int hits = 0;
    for (int draw = 0; draw < kDraws; ++draw) hits += turn.character.NextIndex(turn.from) == turn.to;
    EXPECT_NEAR(1.0 * hits / kDraws, turn.odds, 0.025) << "turn " << &turn - turns;
  }
}

TEST_F(RoomsTest, TheListScrollsToTheRoomReached) {
  Wallet().curLevel = 101;
  // Level 101 lies in scene 5, which shows its logo without a passed mark or lock, while scene 4
  // is already passed.
  Run("home quiet\ntap roomsBtn\nwait 0.5\nexpect scene4/passed\nexpect scene5/logo\nexpect no scene5/passed");
  Run("expect no scene5/lock\nexpect no scene1/logo");
  Wallet().curLevel = 900;
  Run("home quiet\ntap roomsBtn\nwait 0.5\nexpect \"text:Scene 8\"");
}

TEST_F(RoomsTest, WinningLevelTwentyUnlocksARoomThatTheStartButtonReveals) {
  Set("GameConfig.walletData.curLevel", 20);
  Run("level tests/fixtures/levels/crates.json\nautoplay\nuntil \"text:Tap to continue\" 60\nwait 1\ntap at:360,700");
  Run("until UIRoot/coin 5");
  // A coin lives for several frames and the coins need not appear together, so the set collects
  // distinct nodes over 60 frames instead of counting one frame.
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

  // At 7.3 seconds the new room stands but the buttons are still hidden; a second later the
  // settings button is back, and the next tap opens level 21.
  Run("tap startBtn\nwait 7.3\nexpect room2\nexpect no settingBtn\nexpect no decorBtn\nwait 1\nexpect settingBtn");
  Run("expect no newScene/tag\nexpect no StartLayer\ntap startBtn\nuntil \"text:Level 21\" 1");
}

// Answers the size question within the call and hands every caller the same transfer, so a test
// controls a running download through one object.
class FakeRoomSource : public RoomSource {
 public:
  void AskDownloadSize(const std::string& key, SizeCallback on_answer) override {
    asked = key;
    on_answer(size);
  }
  std::shared_ptr<RoomTransfer> Download(const std::string&) override { return ++downloads, transfer; }
  std::shared_ptr<RoomTransfer> EnterScene(const std::string&) override { return transfer; }

  // 3,670,016 bytes are 3.5 x 1,048,576, shown as 3.50 MB. An empty value means that the check
  // failed.
  std::optional<int64_t> size = 3'670'016;
  std::shared_ptr<RoomTransfer> transfer = std::make_shared<RoomTransfer>();
  // Stays empty as long as no size is asked for, which the last-room case relies on.
  std::string asked;
  int downloads = 0;
};

class RoomDownloadTest : public GameTest {
 protected:
  // Sets the level in Global(), not in the wallet, and does so before the panel is built. The half
  // second gives the panel time to show the size answer.
  void OpenAt(int level) {
    Run("home quiet");
    Global().curLevel = level;
    Build(Global().UIRoot, "panel", [this](Node& root) { BuildLevelPreloader(root, source); });
    Wait(0.5);
  }
  /// As the player reads it, without the phrase marks that only guide the line breaks of Chinese and Japanese.
  std::string Status() { return WithoutPhraseBoundaries(NodeAt("paper/status").Get<Label>().text()); }

  std::shared_ptr<FakeRoomSource> source = std::make_shared<FakeRoomSource>();
};

TEST_F(RoomDownloadTest, FetchesTheNextRoomAndOffersARetryOnlyAfterAFailure) {
  Run("language zh-Hans");
  source->size.reset();
  OpenAt(41);
  EXPECT_EQ(source->asked, "room4");
  EXPECT_EQ(Status(), "检查缓存失败，请检查网络或地址");
  Run("expect retryBtn\nexpect okBtn");

  source->size = 3'670'016;
  Run("tap retryBtn\nexpect no retryBtn");
  EXPECT_EQ(Status(), "需要下载 3.50 MB，是否开始预加载？");
  source->transfer->fraction = 0.125f;
  Wait(2);
  EXPECT_EQ(Status(), "下载进度：12.5%");
  EXPECT_EQ(source->downloads, 1);
  // While it runs the panel can only be closed, with its one button in the middle.
  Run("expect no retryBtn\nexpect okBtn");
  EXPECT_NEAR(NodeAt("okBtn").position().x, 0, 0.5);
  *source->transfer = {.state = RoomTransfer::State::kFailed,
                       .reason = RoomTransfer::Failure::kTimeout,
                       .failure = "Operation timed out after 30001 milliseconds"};
  Wait(0.1);
  EXPECT_EQ(Status(), "服务器响应超时。请点击“重试”再试一次。");
  EXPECT_NE(Preferences::GetInt("cache_room_index"), 4);
  Run("expect retryBtn");
  EXPECT_GT(NodeAt("okBtn").position().x, 100);

  // The fake returns the same object on retry, so its state is set to succeeded before the tap;
  // the panel then closes and records room 4.
  source->transfer->state = RoomTransfer::State::kSucceeded;
  Run("tap retryBtn\nwait 1.2\nexpect no paper/status\nexpect pref.cache_room_index == 4");
}

TEST_F(RoomDownloadTest, SaysHowTheDownloadGoesInThePlayersLanguage) {
  // The texts are compared exactly, so an ordinary space where a no-break space is expected fails
  // the case.
  const std::string nbsp = "\u00a0";
  const struct {
    std::string language, needed, progress, offline, unchecked;
  } cases[] = {
      {"en", "Need to download 3.50" + nbsp + "MB, start preloading?", "Download progress: 60.0%",
       "No internet connection. Check your connection, then tap Retry.",
       "The next scene could not be checked. Check your connection, then tap Retry."},
      {"ru", "Нужно загрузить 3,50" + nbsp + "МБ. Начать предзагрузку?", "Ход загрузки: 60,0" + nbsp + "%",
       "Нет подключения к интернету. Проверьте связь и нажмите «Повторить».",
       "Не удалось проверить следующую сцену. Проверьте связь и нажмите «Повторить»."},
      {"de", "3,50" + nbsp + "MB müssen heruntergeladen werden. Vorladen starten?",
       "Download-Fortschritt: 60,0" + nbsp + "%",
       "Keine Internetverbindung. Prüf deine Verbindung und tippe dann auf „Nochmal“.",
       "Die nächste Szene konnte nicht geprüft werden. Prüf deine Verbindung und tippe dann auf „Nochmal“."},
      {"fr", "3,50" + nbsp + "Mo à télécharger. Lancer le préchargement" + nbsp + "?",
       "Progression du téléchargement" + nbsp + ": 60,0" + nbsp + "%",
       "Pas de connexion Internet. Vérifie ta connexion, puis touche «" + nbsp + "Réessayer" + nbsp + "».",
       "Impossible de vérifier la scène suivante. Vérifie ta connexion, puis touche «" + nbsp + "Réessayer" + nbsp +
           "»."},
      {"ja", "3.50 MBのダウンロードが必要です。プリロードを開始しますか？", "ダウンロード進行状況：60.0%",
       "インターネットに接続されていません。接続を確認してから「再試行」をタップしてください。",
       "次のシーンを確認できませんでした。接続を確認してから「再試行」をタップしてください。"},
      {"zh-Hans", "需要下载 3.50 MB，是否开始预加载？", "下载进度：60.0%", "没有网络连接。请检查网络，然后点击“重试”。",
       "检查缓存失败，请检查网络或地址"},
  };
  // A round ends with an empty size and a failed transfer, so both are set afresh before the next
  // panel opens.
  for (const auto& [language, needed, progress, offline, unchecked] : cases) {
    SCOPED_TRACE(language);
    Run("language " + language);
    *source->transfer = {};
    source->size = 3'670'016;
    OpenAt(41);
    EXPECT_EQ(Status(), needed);
    source->transfer->fraction = 0.6f;
    // The size text is shown first; after 1.2 seconds the progress has taken its place.
    Wait(1.2);
    EXPECT_EQ(Status(), progress);
    // The source's own words are for the log: the player reads a text of the game's.
    *source->transfer = {.state = RoomTransfer::State::kFailed,
                         .reason = RoomTransfer::Failure::kNoConnection,
                         .failure = "Could not resolve host"};
    Wait(0.1);
    EXPECT_EQ(Status(), offline);
    Run("tap okBtn");
    // Nor does a player read of the cache: only that the scene could not be checked, and what to do.
    source->size.reset();
    OpenAt(41);
    EXPECT_EQ(Status(), unchecked);
    Run("tap okBtn");
  }
}

TEST_F(RoomDownloadTest, EveryKindOfFailureHasATextOfItsOwn) {
  using enum RoomTransfer::Failure;
  const std::pair<RoomTransfer::Failure, std::string> cases[] = {
      {kUnknown, "The download did not finish. Tap Retry to try again."},
      {kNoConnection, "No internet connection. Check your connection, then tap Retry."},
      {kTimeout, "The server took too long to answer. Tap Retry to try again."},
      {kNotFound, "This scene is not available yet. Please try again later."},
      {kDiskFull, "Not enough free space on this device. Free up some space, then tap Retry."},
      {kBadData, "The download arrived damaged. Tap Retry to fetch it again."},
  };
  // The transfer has already failed when the panel opens, and "errno 28" is the same in each case,
  // so a text that differs has to come from the reason.
  for (const auto& [reason, text] : cases) {
    SCOPED_TRACE(text);
    *source->transfer = {.state = RoomTransfer::State::kFailed, .reason = reason, .failure = "errno 28"};
    OpenAt(41);
    Wait(1.2);
    EXPECT_EQ(Status(), text);
    Run("tap okBtn");
  }
}

// The longest of them, four lines in Russian, still has room at the panel's full type size.
TEST_F(RoomDownloadTest, EveryFailuresTextKeepsItsFullSizeInEveryLanguage) {
  for (const GameLanguage& language : kGameLanguages) {
    Run(fmt::format("language {}", language.tag));
    // Casting counts through the enum's values up to kBadData; a kind declared after it would need
    // this bound moved.
    for (int reason = 0; reason <= static_cast<int>(RoomTransfer::Failure::kBadData); ++reason) {
      *source->transfer = {.state = RoomTransfer::State::kFailed, .reason = RoomTransfer::Failure(reason)};
      OpenAt(41);
      Wait(1.2);
      const Label& status = NodeAt("paper/status").Get<Label>();
      // A text shrunk to fit would be shown below its style's size.
      EXPECT_FLOAT_EQ(status.shown_size(), status.style().size) << language.tag << ": " << Status();
      Run("tap okBtn");
    }
  }
}

TEST_F(RoomDownloadTest, ClosesAtOnceForShippedRoomsAndInTheLastRoom) {
  OpenAt(3000);
  Run("expect no paper/status\nexpect pref.cache_room_index == 2");
  // An empty key means that the panel closed without asking for a size.
  EXPECT_EQ(source->asked, "");
}

}  // namespace
}  // namespace orvane
