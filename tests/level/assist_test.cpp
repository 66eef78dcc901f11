/*
 * Checks what the game works out behind a level: the hinted move and its nudge, the place of a
 * tutorial's text, the aim of specials, the weights and score of a board, and the statistics kept
 * across levels. The board tests enter a small sketched level first, because the shared algorithm
 * objects answer for the board that is up. The statistics tests need no board and report wins and
 * losses straight to the record manager.
 */
#include "engine/scene/screen.h"
#include "engine/storage/preferences.h"
#include "foundation/guide/guide_ctrl.h"
#include "level/algorithm_ai.h"
#include "level/algorithm_dda.h"
#include "level/boosters/game_tool_ctrl.h"
#include "level/statistics/level_record_manager.h"
#include "tests/level/level_test.h"

namespace orvane {
namespace {

using AssistTest = LevelTest;

TEST_F(AssistTest, HintsPreferPairsOfSpecialsThenSpecialsThenMatches) {
  // All four boards begin with RRYR, whose match is the swap of columns 2 and 3. The first two
  // expect something better to win over it; in the last, the C at column 4 does not.
  const struct {
    LevelSketch sketch;
    TipElement move;
  } cases[] = {
      {{"RRYRTBG-F"}, {{7, 0}, {8, 0}}},
      {{"RRYRTB"}, {{4, 0}, {5, 0}}},
      {{"RRYR"}, {{2, 0}, {3, 0}}},
      {LevelSketch({"RRYRCB"}).Item(PieceKind::kBear, {5, 0}, 1, 1), {{2, 0}, {3, 0}}},
  };
  for (const auto& [sketch, move] : cases) {
    Enter(sketch);
    EXPECT_EQ(AlgorithmAi::Instance().FindBestMoves(), std::vector{move}) << Rows()[0];
  }
}

TEST_F(AssistTest, AnIdlePlayerIsNudgedAndThePieceComesBack) {
  Enter(LevelSketch({"RRYR"}));
  const Node& body = Piece({2, 0}).body();
  const auto nudged = [&] { return body.position().x > 13; };
  // This wait is meant to run out. With the next one it puts the first nudge between 3.9 and 5.4 s
  // after the start.
  EXPECT_FALSE(driver().WaitUntil(nudged, 3.9));
  EXPECT_TRUE(driver().WaitUntil(nudged, 1.5));
  // The nudge must leave no offset or scale behind, or repeated hints would push the piece out of
  // its cell.
  Wait(1);
  EXPECT_NEAR(body.position().x, 0, 0.01);
  EXPECT_EQ(body.scale(), Vec2(1, 1));
  EXPECT_TRUE(driver().WaitUntil(nudged, 5));
}

TEST_F(AssistTest, ATutorialsTextLeavesTheBoardInSight) {
  // The first two find room above the board; the sixth level's board is too tall for that. Level 102's board leaves
  // room only below it when the text also covers the boosters, which its dark panel holds anyway.
  for (const int level : {1, 3, 6, 102}) {
    SCOPED_TRACE(level);
    EnterLevel(driver(), level);
    Wait(0.5);
    const Rect frame = NodeAt("GuideMaskPanel").Get<GuideCtrl>().ui.m_kuangBg->canvas_rect();
    EXPECT_TRUE(frame.Intersection(board().m_elementRoot->canvas_rect()).empty());
    EXPECT_TRUE(frame.Intersection(board().m_targetBg->canvas_rect()).empty());
    // The canvas has its origin in the middle, so its lower edge lies at minus half the height.
    EXPECT_GE(frame.min.y, -CanvasSize().y / 2);
    if (level != 102) {
      EXPECT_TRUE(frame.Intersection(board().m_toolCtrl->button(0).canvas_rect()).empty());
    }
  }
}

TEST_F(AssistTest, CarriedSpecialsAimWhereMostIsLeft) {
  Enter(LevelSketch({"......w", "......w", "......w", ".......", ".......", "......."}).Cage({0, 0}).Cage({1, 0}));
  AlgorithmAi& ai = AlgorithmAi::Instance();
  // In a Cell r is the column and c the row, counted from the bottom left. So 6 is the column of
  // the three w, and row 0 is the sketch's last line, with the two cages.
  EXPECT_EQ(ai.SearchColTarget(false).r, 6);
  EXPECT_EQ(ai.SearchRowTarget(false).c, 0);
  const Cell centre = ai.SearchBombTarget(false);
  EXPECT_TRUE(centre.r <= 2 && centre.c <= 2);

  Enter(LevelSketch({"R:-", "Y:B"}));
  // Drawn repeatedly, as a single draw could hit an available cell by luck.
  for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(board().CheckAvail(ai.SearchColTarget(false)));
}

TEST_F(AssistTest, AChickWeighsTheObstaclesBelowItOrElseItsWholeWay) {
  Enter(
      LevelSketch({"..-", "RYB", "wBY"}).Item(PieceKind::kTraveller, {0, 2}, 1).Item(PieceKind::kTraveller, {1, 2}, 1));
  AlgorithmAi::Instance().InitWeightData(false);
  std::string weights;
  for (const Cell cell : board().cells(Scan::kRowsDown)) weights += std::to_string(board().Weight_Arr[cell]);
  // Three digits a row, from the top. Column 0 has an obstacle at the bottom, so only that cell
  // weighs 1. Column 1 has none, so both cells below the traveller do.
  EXPECT_EQ(weights, "000010110");
}

TEST_F(AssistTest, TheScoreFollowsWorkMovesSpecialsAndFailures) {
  AlgorithmDda& dda = AlgorithmDda::Instance();
  Enter(LevelSketch({"T..", "...", "w.s"}));
  EXPECT_FLOAT_EQ(dda.totalWeight, (1 + 3) / 2.f) << "a corner is part of two lines";
  EXPECT_EQ(dda.curDdaNum, 100 - 5 - 75 + 10);

  Single().createSpecialRate = 2;
  Single().newday_lv = 1;
  Single().newday_dda = 7;
  board().m_moveNum = 5;
  // Changing the fields does not move the score; it has to be worked out again.
  dda.SetWeidgtData();
  // The score goes from 30 to 122, so it is not capped at 100.
  EXPECT_EQ(dda.curDdaNum, 100 - 5 - 0 + 10 + 10 + 7);

  Enter(OneRedMatch().Target(TargetType::kRed, 9));
  EXPECT_EQ(dda.curDdaNum, 0) << "there is nothing to weigh";
}

TEST_F(AssistTest, TheScoreMakesPairsOfOneColourOrOfTwo) {
  Enter(OneRedMatch());
  DynamicData sequence;
  sequence.UpdateDda(0);
  EXPECT_EQ(sequence.length(), 20);
  for (const float score : {100, -100}) {
    sequence.UpdateDda(score);
    ASSERT_EQ(sequence.length(), 40);
    // Each call takes the next piece, so one pass reads a pair: 20 passes use up the 40 pieces. At
    // 100 both are of one colour, at -100 they differ.
    for (int run = 0; run < 20; ++run) EXPECT_EQ(sequence.GetCurType() == sequence.GetCurType(), score > 0);
  }
}

TEST_F(AssistTest, ASequenceReadToItsEndIsDrawnAgainAtItsScore) {
  Enter(OneRedMatch());
  DynamicData sequence;
  sequence.UpdateDda(100);
  const std::string first = sequence.codeString;
  // Uses up all 40 pieces, so the reads that follow need a new draw.
  for (int piece = 0; piece < sequence.length(); ++piece) sequence.GetCurType();
  EXPECT_TRUE(sequence.GetCurType() == sequence.GetCurType()) << "it still comes in pairs";
  EXPECT_FALSE(sequence.isClose);
  EXPECT_EQ(sequence.length(), 40);
  EXPECT_NE(sequence.codeString, first);
}

class StatisticsTest : public GameTest {
 protected:
  static LevelRecordManager& records() { return LevelRecordManager::Instance(); }
  static int Percent() { return Preferences::GetInt(LevelRecordManager::kPercentPreference); }

  // The loop counts with Global().curLevel itself, because GameWin is not told the level.
  // Afterwards it stands one past the last: WinLevels(10, 19) leaves 20, where the next loss is
  // then recorded.
  static void WinLevels(int first, int last, int moves_left) {
    for (Global().curLevel = first; Global().curLevel <= last; ++Global().curLevel) {
      records().GameWin(kNormalDifficulty, 2, moves_left, 20);
    }
  }
};

TEST_F(StatisticsTest, RetriesShareAnEntryAndTheLastTenLevelsAreKept) {
  Global().curLevel = 10;
  records().GameFuhuo(kNormalDifficulty);
  records().GameLose(kHardDifficulty, 4, 0, 20);
  EXPECT_EQ(records().GetRecordData().texiao_count_10, 0) << "a revive alone is no attempt to divide by";

  WinLevels(10, 19, 10);
  records().GameLose(kNormalDifficulty, 2, 0, 20);
  WinLevels(20, 20, 10);
  Run("restart");
  // Twelve attempts were made: a loss and a win at level 10, nine wins up to 19, and a loss and a
  // win at 20. Level 10 drops out of the last ten, which leaves 11. Nine of those ten levels were
  // won at once, hence 0.9, and each win kept 10 of 20 moves, hence 0.5.
  const LevelRecordData& data = records().GetRecordData();
  EXPECT_EQ(data.recordDicts.front().level, 11);
  EXPECT_EQ(data.count_all, 12);
  EXPECT_EQ(data.count_10, 11);
  EXPECT_EQ(data.count_hard_10, 1);
  EXPECT_DOUBLE_EQ(data.oneTimeRate_10, 0.9);
  EXPECT_DOUBLE_EQ(data.AvgRemainingMovesPct_10, 0.5);
  // Divided by the full 20 although only 11 levels were won.
  EXPECT_DOUBLE_EQ(data.leftmoves_20, 11 * 0.5 / 20);
}

TEST_F(StatisticsTest, ThePercentageMovesEveryTenthLevelWithTheMovesToSpare) {
  // Out of 20 moves, 7 left is 35 % and raises the percentage at levels 1 to 10 but not at 51 to
  // 60. Near level 1000 even 45 % lowers it. Starting at level 2 gives only nine levels, too few
  // for a change.
  const struct {
    int first, last, moves_left, percent;
  } cases[] = {{2, 10, 0, 0}, {1, 10, 7, 5}, {1, 10, 10, 0}, {1, 10, 15, -5}, {51, 60, 7, 0}, {1001, 1010, 9, -5}};
  for (const auto& [first, last, moves_left, percent] : cases) {
    // Both the records and the stored percentage are cleared, or one case would carry over into
    // the next.
    records().GetRecordData() = {};
    Preferences::DeleteKey(LevelRecordManager::kPercentPreference);
    WinLevels(first, last, moves_left);
    EXPECT_EQ(Percent(), percent) << first << " " << moves_left;
  }
}

}  // namespace
}  // namespace orvane
