/*
 * Tests the weekly book and drone event, from the rules that pick a phase by the clock to the
 * stage tables, the track screen, the rewards and the give-up warning. The rules are called
 * directly, while the game tests steer a running game with text commands to Run, such as taps,
 * clock changes, kills and restarts. Points go in through Global().bookScore and play_books, and
 * results are read from Books(), Wallet() and the nodes on screen. Expected numbers in BooksTest
 * mostly follow from the short tracks its fixture writes before the home screen appears.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/scene.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "events/album/paster_data.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/books/book_icon.h"
#include "home/books/book_item.h"
#include "home/books/book_manager.h"
#include "home/books/book_panel.h"
#include "home/books/book_rules.h"
#include "home/books/book_screens.h"
#include "home/books/lose_books.h"
#include "home/scene/home_features.h"
#include "tests/support/game_test.h"
#include "tests/support/resource_files.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

using Phase = BookData::TaskType;

// The cases sit on both sides of each switch: Monday 11:59 is still a drone phase ending that same
// noon, while 12:00 is already a book phase. A phase therefore includes its start and excludes its
// end, and a Sunday evening looks ahead to the next Monday.
TEST(BooksRulesTest, BooksRunFromMondayNoonToFridayNoonAndDronesTheRestOfTheWeek) {
  // 2026-03-02 is a Monday.
  const struct {
    DateTime now;
    Phase phase;
    DateTime end;
  } cases[] = {
      {{2026, 3, 2, 11, 59, 0}, Phase::drone, {2026, 3, 2, 12, 0, 0}},
      {{2026, 3, 2, 12, 0, 0}, Phase::book, {2026, 3, 6, 12, 0, 0}},
      {{2026, 3, 4, 8, 30, 15}, Phase::book, {2026, 3, 6, 12, 0, 0}},
      {{2026, 3, 6, 11, 59, 0}, Phase::book, {2026, 3, 6, 12, 0, 0}},
      {{2026, 3, 6, 12, 0, 0}, Phase::drone, {2026, 3, 9, 12, 0, 0}},
      {{2026, 3, 8, 20, 0, 0}, Phase::drone, {2026, 3, 9, 12, 0, 0}},
  };
  for (const auto& [now, phase, end] : cases) {
    const BookPhase found = BookPhaseAt(now);
    EXPECT_EQ(found.type, phase) << now.ToString();
    EXPECT_EQ(found.end.ToString(), end.ToString()) << now.ToString();
  }
}

// The second argument is the list's largest offset, which stages 0 and 1 return unchanged. Stage
// 10 rests 2960 above that, and by stage 25 there is no offset to give, so a caller must handle an
// empty result.
TEST(BooksRulesTest, TheTrackScrollsToTheCurrentStage) {
  EXPECT_EQ(BookLayer::ScrollFor(0, 7580), 7580);
  EXPECT_EQ(BookLayer::ScrollFor(1, 7580), 7580);
  EXPECT_EQ(BookLayer::ScrollFor(10, 7580), 4620);
  EXPECT_EQ(BookLayer::ScrollFor(25, 7580), std::nullopt);
}

/// The shipped tracks: their lengths fit the track screen's scroll, and the album's months only add stages.
class BookTablesTest : public GameTest {};

/// Begins on a Tuesday at noon, in the book phase, at a level that has the event, with short tracks of its own.
class BooksTest : public GameTest {
 protected:
  // The order matters: the tables and the level must be in place before the home screen, because
  // showing it is what starts the event. A track written later would leave the phase begun on
  // other stages.
  void SetUp() override {
    GameTest::SetUp();
    // The first stages need 20, 5 and 50 books, and pay 50 coins, a rocket and 100 coins.
    WriteResource("Configs/BookConfigs", R"({"list": [
        {"needs": 20, "list": [{"type": 8, "num": 50}]},
        {"needs": 5, "list": [{"type": 1, "num": 1}]},
        {"needs": 50, "list": [{"type": 8, "num": 100}]},
        {"needs": 60, "list": [{"type": 8, "num": 100}, {"type": 2, "num": 1}], "boxKind": 1}]})");
    WriteResource("Configs/DroneConfigs", R"({"list": [
        {"needs": 8, "list": [{"type": 8, "num": 50}]},
        {"needs": 10, "list": [{"type": 1, "num": 1}]},
        {"needs": 12, "list": [{"type": 8, "num": 100}]}]})");
    Wallet().curLevel = 30;
    SaveManager::Instance().SaveGameData();
    Run("home quiet");
  }

  /// How many stages the open track screen ticks.
  int Ticks() {
    int ticks = 0;
    std::istringstream tree{Run("tree")};
    // The comparison yields 0 or 1, so a line of the tree adds at most one tick.
    for (std::string line; std::getline(tree, line);) ticks += line.find(" tick [") != std::string::npos;
    return ticks;
  }

  /// Flies `points` in as the return from a won level does, and answers how often the sequence went on.
  int PlayPoints(int points, double seconds = 8) {
    // The points wait in the global until play_books takes them. A result of 0 means the sequence
    // was still running when the wait ended. Counting the calls, rather than noting that one came,
    // also exposes a callback that fires twice.
    Global().bookScore = points;
    int ended = 0;
    HomeFeatures::Instance().play_books([&ended] { ++ended; });
    Wait(seconds);
    return ended;
  }
};

// Progress is kept as a stage index plus points, so the needs must agree where the two tables
// overlap, or a player's progress would change meaning when the album opens or closes. For books
// that overlap is the first 26 stages, for drones the first 21.
TEST_F(BookTablesTest, TheTracksMatchWhereTheAlbumsMonthsOverlap) {
  for (const Phase phase : {Phase::book, Phase::drone}) {
    const auto& closed = BookStages(phase, false);
    const auto& open = BookStages(phase, true);
    for (size_t i = 0; i < std::min(closed.size(), open.size()); ++i) EXPECT_EQ(closed[i].needs, open[i].needs);
    for (const auto* stages : {&closed, &open}) {
      for (const BookStep& stage : *stages) {
        EXPECT_GT(stage.needs, 0);
        EXPECT_FALSE(stage.list.empty());
        // The pointer tells which table the stage came from: card packs may appear only on the
        // album's track, at most one to a stage.
        EXPECT_LE(std::ranges::count_if(stage.list, [](const RewardStep& r) { return IsCardPackReward(r.type); }),
                  stages == &open ? 1 : 0);
      }
    }
  }
  EXPECT_EQ(BookStages(Phase::book, false).size(), 26);
  EXPECT_EQ(BookStages(Phase::book, true).size(), 31);
  EXPECT_EQ(BookStages(Phase::drone, false).size(), 26);
  EXPECT_EQ(BookStages(Phase::drone, true).size(), 21);
}

TEST_F(BookTablesTest, TheTrackShowsItsCurrentStageFromItsFirstFrame) {
  Wallet().curLevel = 30;
  Run("home quiet");
  const struct {
    int level;
    bool at_bottom;
  } cases[] = {{0, true}, {10, false}};
  for (const auto& [level, at_bottom] : cases) {
    Books().level = level;
    // Opened inside a step, as a tap opens it: that step's frame is the first to show it.
    Handle<Node> track;
    SceneOwner().After(0, [&track] { track = Spawn(BookPanel::kTrackPath, Global().UIRoot2); });
    // One frame runs the spawn, and the offset is read straight after it. Finding the same offset
    // a second later shows that the list did not open elsewhere and then jump.
    driver().Frame();
    const ScrollView& view = track->FindDeep("list")->Get<ScrollView>();
    const float first = view.offset();
    Wait(1);
    EXPECT_EQ(first, view.offset()) << level;
    EXPECT_GT(first, 0) << level;
    EXPECT_EQ(first == view.max_offset(), at_bottom) << level;
    // The old track must be gone before the next level is tried, since a level is read when a
    // track opens.
    track->Destroy();
    Wait(0.1);
  }
}

TEST_F(BooksTest, TheFirstHomeScreenStartsTheBookPhaseAndQueuesTheIntro) {
  EXPECT_TRUE(Books().isOpen);
  EXPECT_EQ(Books().taskType, Phase::book);
  EXPECT_EQ(Books().endDate.ToString(), DateTime(2026, 3, 6, 12, 0, 0).ToString());
  EXPECT_TRUE(Global().isOpenBooks);
  Run("tap BookOfTreasure/bg\nuntil BookTreasure1\nexpect text:\"Books still to collect for this reward: 20\"");
}

// The count still to collect is as long as a line of the rules in some languages; it takes a second line rather
// than shrinking far below them.
TEST_F(BooksTest, TheCountStillToCollectKeepsItsSizeInEveryLanguage) {
  for (const char* language : {"en", "ru", "de", "ja"}) {
    Run(fmt::format("language {}\nhome quiet\ntap BookOfTreasure/bg\nuntil BookTreasure1\nrest", language));
    // The cast gives null when the node draws something other than a label, so the pointer is
    // checked before its sizes are compared.
    const auto* label = dynamic_cast<const Label*>(NodeAt("BookTreasure1/bg/paper/detail").graphic());
    ASSERT_NE(label, nullptr) << language;
    EXPECT_GE(label->shown_size() / label->style().size, 0.8f) << language;
    // The intro is closed so that the next language opens a new one.
    Run("tap BookTreasure1/bg/closeBtn\nrest");
  }
}

TEST_F(BooksTest, OneLevelCanClimbSeveralStagesAndEachPaysOnce) {
  Run("clock \"2026-03-04 10:00:00\"\nhome quiet");
  const int coins = Wallet().coin;
  const int rockets = SaveManager::Instance().GetTool(RewardType::Rocket).num;
  // The 30 points first fill stage 0 with 20, then stage 1 with 5, and the last 5 stay as progress
  // towards the 50 of stage 2. Hence level 2, score 5, 50 coins and one rocket, and the global is
  // emptied so that the same points cannot count again.
  EXPECT_EQ(PlayPoints(30), 1);
  EXPECT_EQ(std::tuple(Books().level, Books().score, Global().bookScore), std::tuple(2, 5, 0));
  EXPECT_EQ(Wallet().coin, coins + 50);
  EXPECT_EQ(SaveManager::Instance().GetTool(RewardType::Rocket).num, rockets + 1);
  const auto reports = SentEvents("analytics", "BookEvent");
  // One report goes out per stage climbed, not one per level won, and the last carries the new
  // stage count.
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(reports.back().ToText(), R"({"passLv":"2"})");
  Run("expect text:5/50\ntap BookOfTreasure/bg\nuntil BookTreasure2\nwait 1");
  EXPECT_EQ(Ticks(), 2);
  // The restart reads progress back from the save. Unchanged coins show that stages already passed
  // are not paid again on loading.
  Run("restart\nhome quiet");
  EXPECT_EQ(std::tuple(Books().level, Books().score), std::tuple(2, 5));
  EXPECT_EQ(Wallet().coin, coins + 50);

  // At Friday noon the drones take over, from stage 0, and their intro waits its turn.
  Run("clock \"2026-03-06 12:00:01\"\nhome\nwait 1");
  EXPECT_EQ(std::tuple(Books().taskType, Books().level, Books().score), std::tuple(Phase::drone, 0, 0));
  EXPECT_TRUE(UIPopManager::Instance().IsQueued(PopLayerName::BookStart) || Visible("BookTreasure1"));
  Run("expect text:0/8");
  Node& icon = SceneRoot().FindDeep("BookOfTreasure")->Child("icon");
  EXPECT_EQ(icon.Get<Image>().picture()->path, BookIcon::kDronePicture);
}

TEST_F(BooksTest, TheNextStagesRewardPopsInToTheIconsOwnScale) {
  Run("clock \"2026-03-04 10:00:00\"\nhome quiet");
  // The size on screen is measured before the points arrive. Stages 0 and 2 both pay coins, with a
  // rocket between them, so after two stages the icon must be back at the same width. A pop that
  // ended at scale 1 would fail here.
  const Node& icon = SceneRoot().FindDeep("BookOfTreasure")->Child("reward");
  const Vec2 shown = icon.size() * icon.scale();
  EXPECT_EQ(PlayPoints(30), 1);
  EXPECT_NEAR(icon.scale().x, 0.45f, 1e-4f);
  EXPECT_NEAR(icon.scale().y, 0.45f, 1e-4f);
  EXPECT_NEAR((icon.size() * icon.scale()).x, shown.x, 0.01f) << "it looks as it did before the stage";
}

TEST_F(BooksTest, ARowsBubbleHangsBelowItInTheUpperScreenAndStandsAboveItLower) {
  const struct {
    float world_y;
    float bubble_y;
    bool arrow_on_top;
  } cases[] = {{2, -150, true}, {-1, -150, true}, {-1.1f, 150, false}, {-3, 150, false}};
  // The switch lies just below a world height of -1: at -1 the bubble still hangs 150 below the
  // row with its arrow on top, and at -1.1 it stands 150 above. The row is named so that the tap
  // can find it.
  for (const auto& [world_y, bubble_y, arrow_on_top] : cases) {
    BookItem& row = AddBookRow(*Global().UIRoot);
    row.InitData(3, {RewardType::Coin, 50});
    row.node().SetName("probe");
    row.node().SetWorldPosition({0, world_y});
    Run("tap probe/card");
    const Handle<Node> bubble = row.node().FindDeep("showTextObj");
    ASSERT_TRUE(bubble) << world_y;
    EXPECT_EQ(bubble->local_position(), Vec2(70, bubble_y)) << world_y;
    EXPECT_EQ(bubble->FindDeep("jiantou1")->active(), arrow_on_top) << world_y;
    row.node().Destroy();
    Run("wait 0.5");
  }
}

TEST_F(BooksTest, AStageIsPaidWhenReachedSoThatAKillDuringItsShowLosesNothing) {
  const int coins = Wallet().coin;
  // The book lands after about 1.5 s; the stage's rewards are then on show for a second.
  EXPECT_EQ(PlayPoints(20, 1.9), 0);
  Run("kill\nhome quiet");
  // Stage and coins must be saved together: the stage alone would lose the 50 coins, and the coins
  // alone would let the stage pay twice.
  EXPECT_EQ(Books().level, 1);
  EXPECT_EQ(Wallet().coin, coins + 50);
}

TEST_F(BooksTest, PointsBelowTheNeedAreSavedAndAFinishedTrackTakesNoMore) {
  EXPECT_EQ(PlayPoints(7), 1);
  EXPECT_EQ(std::tuple(Books().level, Books().score), std::tuple(0, 7));
  // A level equal to the number of stages is one past the last index and marks the track as
  // finished. Even then the sequence must call back once, or the return home would stall, while
  // the score stays at 7.
  Books().level = static_cast<int>(BookManager::Instance().Stages().size());
  BookManager::Instance().SaveData();
  Run("home quiet");
  EXPECT_FALSE(Global().isOpenBooks);
  EXPECT_EQ(PlayPoints(30), 1);
  EXPECT_EQ(Books().score, 7);
  Run("expect text:Completed!");
}

TEST_F(BooksTest, ANewPhaseDropsTheOldPointsAndStartsTheTrackAgain) {
  EXPECT_EQ(PlayPoints(30), 1);
  ASSERT_EQ(Books().level, 2);
  // These 12 points were won for books but are still pending when three days pass, from Tuesday
  // noon to Friday noon. Carried over, they would finish the first drone stage, which needs 8, and
  // leave the level at 1 instead of 0.
  Global().bookScore = 12;
  Run("clock +3d\nhome\nwait 3");
  // The intro waits in the queue, which may have shown its share of popups since the last level.
  EXPECT_TRUE(UIPopManager::Instance().IsQueued(PopLayerName::BookStart) || Visible("BookTreasure1"));
  EXPECT_EQ(Books().taskType, Phase::drone);
  EXPECT_EQ(std::tuple(Books().level, Books().score, Global().bookScore), std::tuple(0, 0, 0));
}

TEST_F(BooksTest, TheFirstHomeScreenOfARunWithTheAlbumShowsTheAlbumsTrack) {
  // The short track without the album is complete; the album's track has stages to go.
  Books().level = 4;
  BookManager::Instance().SaveData();
  Wallet().curLevel = kAlbumFromLevel;
  SaveManager::Instance().SaveGameData();
  Run("restart\nhome quiet");
  EXPECT_TRUE(Global().isOpenBooks);
  // Level 4 is one past the end of the four-stage track but a valid index in the album's track, so
  // the icon shows the need of that fifth stage.
  Run(fmt::format("expect text:0/{}", BookStages(Phase::book, true)[4].needs));
}

TEST_F(BooksTest, AnUnreadableFileStartsTheEventAfreshAndHarmsNothingElse) {
  const int coins = Wallet().coin;
  // The game is stopped before its file is overwritten, so that it cannot save a good record over
  // the broken one.
  Run("kill");
  std::ofstream(Storage::Instance().folder() / "book-data.json") << "not a record";
  Run("restart\nhome quiet\nexpect text:0/20\nexpect startBtn");
  EXPECT_TRUE(Books().isOpen);
  EXPECT_EQ(Wallet().coin, coins);
  // The broken file is kept under another name instead of being lost.
  EXPECT_TRUE(std::filesystem::exists(Storage::Instance().folder() / "book-data.json.damaged"));
}

// The flags stand in a fixed order: the first two are the super ball and the lightning, then the
// win-streak gift, then the books or drones. With flags 0, 1 and 3 set, the sentence names the
// first two and leaves the books out. No flags give an empty sentence.
TEST_F(BooksTest, TheGiveUpWarningNamesTheFirstTwoLosses) {
  SingleData& single = Single();
  const auto sentence = [](std::array<bool, LoseBooks::kLosses> stakes, bool drones) {
    return LoseBooks::Sentence(stakes, drones);
  };
  EXPECT_EQ(sentence({false, false, false, true}, true), "If you give up, you will lose the drones you collected!");
  EXPECT_EQ(sentence({true, true, false, true}, false),
            "If you give up, you will lose the super ball and your lightning!");
  EXPECT_EQ(sentence({false, false, true, true}, false),
            "If you give up, you will lose your win-streak gift and the books you collected!");
  EXPECT_EQ(sentence({false, false, false, false}, false), "");
  // A streak sets the third flag and points not yet flown in set the fourth.
  single.winCount = 2;
  Global().bookScore = 9;
  EXPECT_EQ(LoseBooks::Stakes(), (std::array<bool, LoseBooks::kLosses>{false, false, true, true}));
}

TEST_F(BooksTest, TheGiveUpWarningOfAStreakBeyondTheLongestShowsTheLongestsBox) {
  // No play makes such a streak, but a damaged main save can hold one.
  Run("home quiet");
  // The box must be found by limiting the streak, not by using it as an index, which the largest
  // int would carry far out of range.
  for (const int streak : {4, INT32_MAX}) {
    Single().winCount = streak;
    Node& popup = Spawn(LoseBooks::kSamplePath, *Global().UIRoot);
    EXPECT_NE(popup.FindDeep("gift"), nullptr) << streak;
    popup.Destroy();
  }
}

}  // namespace
}  // namespace orvane
