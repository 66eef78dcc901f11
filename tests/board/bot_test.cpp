/*
 * Checks how the bot chooses moves, follows tutorials and reports the end of a level. The first
 * test asks for a single move directly; the others let the bot play on until it wins, runs out of
 * moves or finds the board stuck. Stalls are provoked by disturbing the board's state by hand.
 */
#include "dev/bot/bot.h"

#include "board/model/level_text.h"
#include "dev/bot/move_choice.h"
#include "foundation/guide/guide_config.h"
#include "level/algorithm_guide.h"
#include "tests/support/board_test.h"
#include "tests/support/resource_files.h"

namespace orvane {
namespace {

using BotTest = BoardTest;

TEST_F(BotTest, PrefersTheMoveThatServesATarget) {
  const Letters rows = {"YYBY#RRBR", "#########", "RRYR#BBYB"};
  // The rows offer several matches, and only the target, with what is put on the board for it,
  // differs. The cell is the left one of the pair that the right move swaps.
  const std::pair<LevelSketch, Cell> cases[] = {
      {LevelSketch(rows).Target(TargetType::kYellow, 9), {2, 2}},
      {LevelSketch(rows).Target(TargetType::kBlue, 9), {7, 0}},
      {LevelSketch(rows).Put({4, 2}, 'w').Target(TargetType::kWoodenBox, 1), {7, 2}},
      {LevelSketch(rows).Floor(FloorEntry::kGrass, {0, 0}).Target(TargetType::kGrassFloor, 1), {2, 0}},
  };
  Random random(1);
  for (const auto& [sketch, completed] : cases) {
    Enter(sketch);
    const BotMove move = ChooseMove(board(), random).value();
    // Ordering both pairs makes the check accept the swap in either direction.
    EXPECT_EQ(std::minmax(move.from, move.to), std::minmax(completed, completed.right()));
  }
}

TEST_F(BotTest, BuildsSpecialsForWhatOnlyTheyBreak) {
  LevelSketch sketch = LevelSketch::Filled(8, 8).Moves(40).Target(TargetType::kStone, 4);
  for (const Cell cell : CellRange({2, 0}, 4, 1)) sketch.Put(cell, 's');
  Enter(sketch);
  EXPECT_EQ(Run("autoplay"), "won");
}

TEST_F(BotTest, FollowsEverySortOfTutorial) {
  const GuideStep text{.guideText = "Hammer"};
  const GuideStep tap{.guideText = "Hammer", .isShowTap = true};
  const GuideStep swap{.guideText = "Hammer", .swapPoints = {{3, 0}, {2, 0}}, .direction = HandDirection::Left};
  const GuideStep aim{.guideText = "Hammer", .swapPoints = {{4, 2}}, .direction = HandDirection::Click};
  // Two moves are enough for the tutorial, after which the bot must go on and use up the rest.
  const LevelSketch sketch = LevelSketch({"??????", "??????", "??????", "??????", "RRYRB?"}).Moves(2);
  for (const GuideConfig& guide : {GuideConfig{2, {swap}}, {3, {tap}}, {8, {text, aim}}, {19, {text}}}) {
    SCOPED_TRACE(guide.level);
    // Map and guide are written as resources, because the level command loads them by number.
    WriteResource(fmt::format("maps/map{}", guide.level), LevelToText(sketch.Build()));
    WriteResource(fmt::format("guide/level{}", guide.level), ToJsonText(guide));
    Run(fmt::format("level {}", guide.level));
    EXPECT_TRUE(AlgorithmGuide::Instance().GuideSwitch);
    EXPECT_EQ(Run("autoplay"), "out of moves");
  }
}

TEST_F(BotTest, TellsALossFromAStall) {
  Enter(LevelSketch::Filled(7, 7).Moves(3));
  const BotResult lost = Bot(driver(), 1).PlayLevel();
  EXPECT_EQ(lost.outcome, BotResult::Outcome::kOutOfMoves);
  EXPECT_EQ(lost.moves_made, 3);

  Enter(LevelSketch::Filled(7, 7));
  // Nothing will ever bring this count down again, so the board cannot settle, and the failure
  // must name the counter.
  ++board().m_flyNum;
  EXPECT_NE(FailureOf("autoplay").find("m_flyNum is 1"), std::string::npos);

  Enter(LevelSketch::Filled(7, 7));
  // A piece left beside its cell is the other sort of stall, reported by its position.
  Piece({3, 3}).node().SetX(7);
  EXPECT_NE(FailureOf("autoplay").find("off its centre"), std::string::npos);
}

}  // namespace
}  // namespace orvane
