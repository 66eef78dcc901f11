#include "board/board_hooks.h"
#include "board/rules/algorithm_down.h"
#include "engine/audio/audio.h"
#include "engine/scene/app.h"
#include "level/algorithm_validate.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

class GravityTest : public BoardTest {
 protected:
  /// A rocket in a pocket of its own gives the board a move, so that it is never shuffled.
  static LevelSketch WithSpareMove(Letters rows) {
    for (std::string& row : rows) row += &row == &rows.back() ? "#-" : "##";
    return rows;
  }
  static Letters Shown() {
    Letters rows = Rows();
    for (std::string& row : rows) row.resize(row.size() - 2);
    return rows;
  }
  void Remove(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) Piece(cell).Clear(0);
    Settle();
  }
};

TEST_F(GravityTest, PiecesFindTheirWayDown) {
  // The bottom cell of column 1 is cleared, and new pieces are pink.
  const struct {
    const char* what;
    Letters before, after;
  } cases[] = {
      {"across a gap", {"#Y#", "#B#", "#:#", "#R#"}, {"#P#", "#Y#", "#:#", "#B#"}},
      {"across two gaps", {"#B#", "#:#", "#:#", "#Y#", "#R#"}, {"#P#", "#:#", "#:#", "#B#", "#Y#"}},
      {"from under a masked hole", {"#Y#", "#^#", "#B#", "#R#"}, {"#Y#", "#^#", "#P#", "#B#"}},
      {"straight down first", {"YBG", "#R#"}, {"YPG", "#B#"}},
      {"from the upper left", {"Y#G", "#R#"}, {"P#G", "#Y#"}},
      {"from the upper right", {"#wG", "#R#"}, {"#wP", "#G#"}},
      {"a special slides too", {"T#G", "#R#"}, {"P#G", "#T#"}},
      {"on down the sheltered column", {"Y##", "#B#", "#R#"}, {"P##", "#Y#", "#B#"}},
  };
  for (const auto& [what, before, after] : cases) {
    Enter(WithSpareMove(before).Creators({{CreatorCode::kPink, 1}}));
    Remove({{1, 0}});
    EXPECT_EQ(Shown(), after) << what;
  }
}

TEST_F(GravityTest, ANewPieceIsSeenOnlyOnceItPassesUnderTheFrame) {
  Enter(WithSpareMove({"#Y#", "#B#", "#R#"}));
  const Cell entry{1, 2};
  Piece({1, 0}).Clear(0);
  const float top = board().m_elementRoot->to_canvas().Apply(board().GetPoint(entry) + Vec2(0, kCellSize / 2)).y;
  bool seen_coming_in = false;
  for (int frame = 0; frame < 120 && !seen_coming_in; ++frame) {
    Wait(1.0 / 60);
    const Handle<Element> piece = board().Element_Arr[entry];
    if (!piece || !piece->isNew || piece->node().canvas_rect().max.y <= top + 1) continue;
    seen_coming_in = true;
    // It lies partly above the board, where the window that holds it cuts it off.
    const Node* window = &piece->node().parent();
    while (window && !window->clips()) window = window->parent_or_null();
    ASSERT_NE(window, nullptr) << "nothing cuts it off";
    EXPECT_FLOAT_EQ(window->canvas_rect().max.y, top);
    EXPECT_LE(window->canvas_rect().min.x, piece->node().canvas_rect().min.x + 0.01f);
    EXPECT_GE(window->canvas_rect().max.x, piece->node().canvas_rect().max.x - 0.01f);
    EXPECT_EQ(piece->node().alpha(), 1);
  }
  EXPECT_TRUE(seen_coming_in);
  Settle();
  EXPECT_EQ(&Piece(entry).node().parent(), &*board().m_elementRoot);
}

TEST_F(GravityTest, ItemsAndLockedPiecesDoNotSlide) {
  const auto level = [] { return WithSpareMove({"Y#G", "#R#"}); };
  for (const LevelSketch& sketch :
       {level().Item(PieceKind::kTrinket, {0, 1}).Cage({2, 1}), level().Cage({0, 1}).Item(PieceKind::kTrinket, {2, 1}),
        level().Curtain({0, 1}, {3, 1}, "BLUE", 5)}) {
    Enter(sketch);
    Remove({{1, 0}});
    EXPECT_EQ(LetterAt({1, 0}), '_');
  }
}

TEST_F(GravityTest, APieceAtRestInAGapMovesOnWhenThereIsRoom) {
  Enter(WithSpareMove({"Y", ":", ":", "R"}).Creators({{CreatorCode::kPink, 1}}));
  board().CreateElement({0, 2}, PieceColor::kBlue);
  Remove({{0, 0}});
  EXPECT_EQ(Shown(), (Letters{"Y", ":", ":", "B"}));
}

TEST_F(GravityTest, NothingEntersACellThatIsTakenOrReserved) {
  Enter(WithSpareMove({"Y#G", "#R#"}));
  board().Jump_Arr[{1, 0}] = Reservation::kDuck;
  Piece({2, 1}).Discard();
  board().CreateMogu({2, 1});
  AlgorithmDown::Instance().EmptyGridEventDelay({2, 1});
  Remove({{1, 0}});
  EXPECT_EQ(Shown(), (Letters{"Y#o", "#_#"}));
}

TEST_F(GravityTest, AFallDuringTheLandingBounceEndsOnTheCentre) {
  Enter(WithSpareMove({"Y", "B", "R", "G"}));
  const Handle<Element> faller = Piece({0, 2});
  Piece({0, 1}).Clear(0);
  Wait(0.2);
  ASSERT_TRUE(driver().WaitUntil([&] { return faller->IsIdleStatus(); }, 1));
  Piece({0, 0}).Clear(0);
  Settle();
  Wait(0.5);
  EXPECT_EQ(faller->node().position(), board().GetPoint({0, 0}));
  EXPECT_EQ(faller->node().scale(), Vec2(1));
}

TEST_F(GravityTest, TheLastMoveEndsThoughNothingCanFall) {
  double banner_time = 0;
  double revive_time = 0;
  LevelScreens::Instance().show_out_of_moves = [&] { banner_time = GameTime(); };
  LevelScreens::Instance().show_revive = [&](const ReviveOffer&) { revive_time = GameTime(); };
  Enter(LevelSketch({"####", "RRYR"}).Moves(1).Target(TargetType::kRed, 10));
  Swap({3, 0}, {2, 0});
  Wait(4);
  EXPECT_GT(banner_time, 0);
  EXPECT_NEAR(revive_time - banner_time, 2.5, 0.02);
}

// However often the gate is called, the out-of-moves sequence starts once, with one sound and one banner.
TEST_F(GravityTest, AGateCalledOnEveryFrameRunsOutOfMovesOnce) {
  int banners = 0;
  LevelScreens::Instance().show_out_of_moves = [&] { ++banners; };
  Enter(LevelSketch({"####", "RRYR"}).Moves(1).Target(TargetType::kRed, 10));
  const auto sounds = [] { return std::ranges::count(AudioOutput::Instance().history(), "Audios/ui_fuhuo"); };
  const auto before = sounds();
  Swap({3, 0}, {2, 0});
  driver().WaitUntil([] { return AlgorithmValidate::Instance().CheckFallEnd(), false; }, 4);
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(sounds() - before, 1);
}

TEST_F(GravityTest, AChickThatLandsLastStillWinsTheLastMove) {
  LevelSketch sketch({"####", "?###", "RRYR"});
  Enter(sketch.Item(PieceKind::kTraveller, {0, 1}, 1).Exit({0, 0}).Moves(1).Target(TargetType::kChick, 1));
  Swap({3, 0}, {2, 0});
  Wait(2);
  EXPECT_TRUE(board().m_isComplete);
  EXPECT_FALSE(board().m_isShow);
}

class RefillTest : public GravityTest {
 protected:
  /// A column of that height whose top cell is {0, height - 1}; the creators give only pink.
  static LevelSketch Column(int height) {
    Letters rows;
    for (int c = 0; c < height; ++c) rows.emplace_back(c % 2 == 0 ? "R" : "Y");
    return WithSpareMove(rows).Creators({{CreatorCode::kPink, 1}});
  }
  /// Clears the column, and gives its new content from the bottom.
  std::string Refilled() {
    std::vector<Cell> column;
    for (int c = 0; c < board().Col_InMap; ++c) column.push_back({0, c});
    Remove(column);
    std::string letters;
    for (const Cell cell : column) letters += LetterAt(cell);
    return letters;
  }
};

TEST_F(RefillTest, FollowsSequencesSpawnersAndQuotas) {
  const Cell top{0, 3};
  const auto claws = [&](const char* allowance, int wanted) {
    return Column(4).Spawner(SpawnerCode::kClaw, top, allowance).Target(TargetType::kClaw, wanted);
  };
  const std::pair<LevelSketch, std::string> cases[] = {
      {Column(4).Sequence(top, "132").Spawner(SpawnerCode::kCoin, top), "RBYR"},
      {claws("3", 9), "iiiP"},
      {claws("0", 9), "iiii"},
      {claws("", 2), "iiPP"},
      {Column(2).Spawner(SpawnerCode::kClaw, {0, 1}), "PP"},
      {Column(4).Spawner(SpawnerCode::kCoin, top, "1"), "iiii"},
      {Column(2).Spawner(SpawnerCode::kChoice, {0, 1}, "50300"), "BB"},
      {Column(4).Spawner(SpawnerCode::kSpecial, top, "3"), "TTTT"},
      {Column(4).Creators({{CreatorCode::kPink, 1}, {CreatorCode::kVase, 9999}}).Target(TargetType::kVase, 3), "iiiP"},
      {Column(2).Spawner(SpawnerCode::kShell, {0, 1}).Target(TargetType::kShell, 5), "PP"},
      {Column(2).Spawner(SpawnerCode::kShell, {0, 1}).Curtain({2, 1}, {1, 1}, "bottle", 1), "iP"},
  };
  for (int index = 0; const auto& [sketch, expected] : cases) {
    Enter(sketch);
    EXPECT_EQ(Refilled(), expected) << "case " << index++;
  }
}

// Three reds in a column of three match as they land, so a sequence of three reds that started over would feed the
// same match for ever, and the turn would never end.
TEST_F(RefillTest, ASteeredColumnThatMatchesEveryRoundComesToRest) {
  const std::vector<Creator> colours = {{CreatorCode::kRed, 1}, {CreatorCode::kYellow, 1}, {CreatorCode::kBlue, 1}};
  Enter(Column(3).Creators(colours).Target(TargetType::kRed, 99));
  std::optional<DynamicData>& steered = board().DynamicData_Arr[{0, 2}];
  ASSERT_TRUE(steered);
  steered->Init("111");
  const int reds = Left(TargetType::kRed);
  Refilled();
  EXPECT_LE(Left(TargetType::kRed), reds - 3) << "the three reds that it was given matched";
}

// A sequence, spawner or colour list that only ever makes lines would feed the cascade for ever. In time every cell
// draws from all five colours.
TEST_F(RefillTest, ACascadeThatTheRefillWouldKeepGoingForEverComesToRest) {
  const Cell top{0, 2};
  const std::vector<Creator> pink_and_blue = {{CreatorCode::kPink, 1}, {CreatorCode::kBlue, 1}};
  const std::pair<const char*, LevelSketch> cases[] = {
      {"a two-colour sequence", Column(3).Sequence(top, "111222").Creators(pink_and_blue)},
      {"a sequence of one colour, and one colour to draw", Column(3).Sequence(top, "1")},
      {"a choice of one colour", Column(3).Spawner(SpawnerCode::kChoice, top, "1")},
      {"one colour to draw", Column(3)},
  };
  for (const auto& [what, sketch] : cases) {
    SCOPED_TRACE(what);
    Enter(sketch);
    Remove({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_GE(board().m_combo, 20) << "the cascade ran for a while first";
  }
}

// Long before that, a cell that has brought in many pieces in one turn gives up its fixed sequence for the creators.
TEST_F(RefillTest, ACellThatHasBroughtInManyPiecesLeavesItsSequence) {
  const Cell top{0, 3};
  const struct {
    int brought_in;
    const char* refilled;
  } cases[] = {{0, "RBYR"}, {147, "RBYP"}};
  for (const auto& [brought_in, refilled] : cases) {
    Enter(Column(4).Sequence(top, "132"));
    board().m_refillsAt[top] = brought_in;
    EXPECT_EQ(Refilled(), refilled) << brought_in;
  }
}

// On a board of one colour every piece that comes in matches. A low board brings in one piece a cell each round, and
// a tall one takes long over its rounds: either way the turn comes to rest within seconds.
TEST_F(RefillTest, ATurnOnABoardOfOneColourComesToRestInTime) {
  const struct {
    int width, height;
  } boards[] = {{9, 1}, {1, 11}, {4, 4}, {7, 7}, {8, 11}};
  for (const auto [width, height] : boards) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    Enter(LevelSketch::Filled(width, height, 'R').Creators({{CreatorCode::kRed, 1}}));
    const double start = GameTime();
    Swap({0, 0}, width > 1 ? Cell{1, 0} : Cell{0, 1});
    ASSERT_TRUE(driver().WaitUntil([] { return board().m_refillingSince.has_value(); }, 2));
    ASSERT_TRUE(driver().WaitUntil([] { return !board().m_refillingSince; }, 60));
    EXPECT_LT(GameTime() - start, 20);
    EXPECT_GE(board().m_combo, 20) << "the cascade ran for a while first";
  }
}

TEST_F(RefillTest, BringsChicksUntilEnoughHaveLeft) {
  Enter(Column(2).Item(PieceKind::kTraveller, {0, 1}, 1).Exit({0, 0}).Target(TargetType::kChick, 3));
  for (int round = 0; round < 40 && !board().m_isWin; ++round) {
    Remove({{0, 0}});
    EXPECT_LE(AlgorithmDown::Instance().GetElementCountByBroad(ItemForm::kChick), 1);
  }
  EXPECT_EQ(Left(TargetType::kChick), 0);
  EXPECT_EQ(AlgorithmDown::Instance().GetElementCountByBroad(ItemForm::kChick), 0);
}

}  // namespace
}  // namespace orvane
