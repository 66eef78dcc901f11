/*
 * Plays small boards to a win, a loss, a revive or a shuffle and checks what each leaves behind in
 * coins, moves, records and pieces. The fixture's helpers bring a board to its end, and the test
 * then drives time, taps and the gate itself. Popups only leave a count or a stored offer, whose
 * callbacks the test calls in place of the player's buttons. Many tests go on polling the gate
 * after the end, so that an ending paid or reported twice shows in the counters.
 */
#include "engine/ui/label.h"
#include "foundation/config/remote_config_data.h"
#include "level/outcome/revive_rules.h"
#include "level/statistics/level_record_manager.h"
#include "tests/level/level_test.h"

namespace orvane {
namespace {

class OutcomeTest : public LevelTest {
 protected:
  // The match itself spends a move, so the level gets one more than should be left: 4 left means a
  // budget of 5. It returns as soon as the board is complete, before the bonus has run and before
  // the win screen has been asked for.
  void WinWithMovesLeft(int moves, int difficulty = kNormalDifficulty) {
    MapData level = OneRedMatch().Moves(moves + 1).Target(TargetType::kRed, 3).Build();
    level.difficulty = difficulty;
    Enter(level);
    MatchRed();
    WaitFor([] { return board().m_isComplete; });
  }

  void RunOutOfMoves() {
    // An offer kept from an earlier call would end the wait below at once, and the test would then
    // use stale callbacks.
    offer.reset();
    board().m_moveNum = 0;
    gate().CheckFallEnd();
    WaitFor([this] { return offer.has_value(); });
  }
};

TEST_F(OutcomeTest, ATapOnTheLogoPaysTheWinOnceWithACoinForEachMoveLeft) {
  Wallet().energy = 3;
  WinWithMovesLeft(4);
  EXPECT_EQ(Wallet().curLevel, 2);
  EXPECT_EQ(Wallet().coin, 1000);

  // The gate is polled both before and after the tap, so a second payment would show in the totals
  // below.
  CallGateFor(1);
  Run("tap TouchPanel");
  CallGateFor(5);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Wallet().curLevel, 2);
  EXPECT_EQ(Wallet().energy, 4);
  // 1000 before the payout, 10 for a normal level and 1 for each of the 4 moves left.
  EXPECT_EQ(Wallet().coin, 1014);
  // 4 of the level's 5 moves were left, which is 0.8.
  EXPECT_NEAR(LevelRecordManager::Instance().GetRecordData().AvgRemainingMovesPct_all, 0.8, 1e-6);
}

TEST_F(OutcomeTest, TheBonusTurnsMovesIntoSpecialsAndEndsByItself) {
  WinWithMovesLeft(4);
  // The two short waits pin the moment this trail appears: not yet at 3.2 s, but there by 3.35 s.
  Wait(3.2);
  EXPECT_FALSE(board().m_ActionRoot->Find("Trail_3"));
  Wait(0.15);
  EXPECT_TRUE(board().m_ActionRoot->Find("Trail_3"));
  Wait(0.9);
  EXPECT_EQ(Moves(), 0);
  EXPECT_GE(Specials().size(), 4u);

  // The first to fire is the leftmost special of the highest row.
  const Element* first = nullptr;
  // Canvas y grows upwards, so the greater y is the higher row; x decides only within a row.
  const auto higher_or_lefter = [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; };
  for (const Cell cell : board().cells()) {
    const Element* piece = board().PieceAt(cell);
    if (!piece || !piece->IsArmed()) continue;
    if (!first || higher_or_lefter(piece->node().canvas_position(), first->node().canvas_position())) first = piece;
  }
  // The counter stood at 0 once the moves had become specials. Its drop below 0 marks the first
  // shot, the one moment when a single special should be clearing.
  WaitFor([this] { return Moves() < 0; });
  for (const Cell cell : board().cells()) {
    if (const Element* piece = board().PieceAt(cell); piece && piece->IsArmed()) {
      EXPECT_EQ(piece->IsClearing(), piece == first) << cell.r << "," << cell.c;
    }
  }

  WaitFor([this] { return wins > 0; });
  EXPECT_EQ(Specials(), "");
  EXPECT_GE(Global().coinNum, 14);
}

TEST_F(OutcomeTest, ABonusWithNothingLeftToFireWaitsWithTheSkipHintForATap) {
  // A win on the last move has no flight; thirty moves outlast the plain pieces of a 5 by 4 board.
  for (const int moves_left : {0, 30}) {
    SCOPED_TRACE(moves_left);
    // The fixture lives through both rounds, so the first round's win has to be forgotten.
    wins = 0;
    WinWithMovesLeft(moves_left);
    Wait(12);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(board().m_skipObj->shown());
    Run("expect text:\"Tap to skip\"\ntap TouchPanel");
    // The win screen must come between 0.2 and 0.4 s after the tap, not at once.
    Wait(0.2);
    EXPECT_EQ(wins, 0);
    Wait(0.2);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(board().m_skipObj->shown());
    EXPECT_GE(Global().coinNum, moves_left > 0 ? 1 : 0);
  }
}

TEST_F(OutcomeTest, NothingCountsAfterASkipHasPaidTheWin) {
  Wallet().curLevel = 30;
  Global().isOpenBooks = true;
  int duel_hits = 0;
  BoardHooks::Instance().duel_running = [] { return true; };
  BoardHooks::Instance().add_duel_hits = [&](int hits) { duel_hits += hits; };
  WinWithMovesLeft(4, kHardDifficulty);
  // Waits for a trail in the air, so that the skip pays while the bonus is still under way.
  WaitFor([] { return static_cast<bool>(board().m_ActionRoot->Find("Trail_3")); });
  gate().OnSkipPanelClick();
  // Leaves time for anything still in flight to land and be counted a second time.
  Wait(3);
  EXPECT_EQ(Global().coinNum, 104);
  // Each of the 4 moves counts 5, and the hard level's multiplier of 3 makes 60. The duel hits
  // below take no multiplier and stay at 20.
  EXPECT_EQ(Global().bookScore, 4 * 5 * 3);
  EXPECT_EQ(duel_hits, 4 * 5);
}

TEST_F(OutcomeTest, ACoinLevelIsWonWithItsLastMoveAndPaysWhatItCollected) {
  // A coin target of 0 must not count as met on entry. What was collected is written in by hand as
  // 7, and the payout is exactly that, with no coins added for the difficulty.
  Enter(OneRedMatch().Moves(1).Target(TargetType::kCoin, 0));
  EXPECT_FALSE(board().m_isWin);
  board().m_targetCounts[0] = 7;
  MatchRed();
  WaitFor([this] { return wins > 0; });
  EXPECT_EQ(Global().coinNum, 7);
  EXPECT_EQ(banners, 0);
}

TEST_F(OutcomeTest, RunningOutOfMovesShutsTheLevelUntilItIsLostOnce) {
  Wallet().curLevel = 8;
  // The single move fills the red target and leaves the blue one open, which is why the loss
  // reports true, then false.
  Enter(OneRedMatch().Moves(1).Target(TargetType::kRed, 3).Target(TargetType::kBlue, 9));
  MatchRed();
  WaitFor([] { return board().m_isShow; });
  Run("tap toolBtn1\nexpect no toolPanel\ntap settingBtn\nwait 0.6\ntap quitBtn");
  CallGateFor(3);
  EXPECT_EQ(quit_questions, 0);
  EXPECT_EQ(banners, 1);

  // Only the first answer to the offer may count. The second close must not add a loss, and the
  // late payment must not bring moves back.
  offer.value().on_close();
  offer->on_close();
  offer->on_paid();
  CallGateFor(3);
  EXPECT_EQ(losses, (std::vector<std::vector<bool>>{{true, false}}));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(LevelRecordManager::Instance().GetRecordData().playCount, 1);
}

TEST_F(OutcomeTest, AQuitCannotBeWonAndAWinCannotBeQuit) {
  Enter(OneRedMatch().Target(TargetType::kRed, 3));
  MatchRed();
  // The quit comes while the match is still clearing. The red target does reach 0 afterwards, yet
  // the level number stays at 1 because the level was already given up.
  gate().OnShowLose();
  Wait(8);
  EXPECT_EQ(Left(TargetType::kRed), 0);
  EXPECT_EQ(Wallet().curLevel, 1);

  WinWithMovesLeft(1);
  EXPECT_FALSE(gate().CanQuit());
  gate().OnShowLose();
  // The one loss is from the quit above; the call after the win adds none.
  EXPECT_EQ(losses.size(), 1u);
}

TEST_F(OutcomeTest, PaidRevivesBringEverBetterSpecials) {
  Enter(LevelSketch::Filled(6, 6, '.'));
  // Specials stay on the board from one revive to the next, so each string holds all those before
  // it, sorted by letter. The first revive adds none, the second a rocket, the third a rocket and
  // a T, the fourth a C and a T, and the last two add two C each.
  const char* const on_the_board[] = {"", "-", "--T", "--CTT", "--CCCTT", "--CCCCCTT"};
  for (const char* specials : on_the_board) {
    RunOutOfMoves();
    offer->on_paid();
    Wait(1.3);
    EXPECT_EQ(board().m_moveText->text(), "5");
    EXPECT_EQ(Specials(), specials);
  }
  RunOutOfMoves();
  // Six revives have been paid by now, so the number in the offer is not a plain total.
  EXPECT_EQ(offer->paid_revives, 4);
  offer->on_video();
  EXPECT_EQ(Moves(), 3);
}

TEST_F(OutcomeTest, AReviveOnADeadBoardShufflesIt) {
  Enter(LevelSketch({"RRYR"}).Moves(1));
  // The board has to open with a possible move, or the gate would shuffle it at once. Turning the
  // last red blue makes it RRYB, which has none.
  Piece({3, 0}).Init({3, 0}, PieceColor::kBlue);
  RunOutOfMoves();
  offer->on_video();
  Run("expect sound m_exchange");
}

TEST_F(OutcomeTest, RandomTouchesNeverStallALevelOrEndItTwice) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    Wallet().curLevel = 20;
    for (Booster* held : {&Wallet().tool_game_1, &Wallet().tool_game_2, &Wallet().tool_game_3, &Wallet().tool_game_4}) {
      held->num = 50;
    }
    wins = 0;
    banners = 0;
    Enter(LevelSketch::Filled(7, 7).Moves(6).Target(TargetType::kRed, 25));
    Run("monkey 40");
    WaitFor([] { return board().m_isShow || IsSettled(board()); });
    Wait(1);
    // A shown ending must be exactly one win or one loss banner; a board that merely settled must
    // have had neither.
    EXPECT_EQ(wins + banners, board().m_isShow ? 1 : 0);
  }
}

TEST_F(OutcomeTest, EachDifficultyWinsItsCoinsAndMultiplier) {
  const struct {
    int difficulty, coins, multiple;
  } cases[] = {{kNormalDifficulty, 10, 1}, {kHardDifficulty, 100, 3}, {kSuperHardDifficulty, 150, 5}};
  for (const auto& [difficulty, coins, multiple] : cases) {
    SCOPED_TRACE(difficulty);
    // With no moves left there is no bonus to add to the coins, so the difficulty's own reward is
    // seen alone.
    WinWithMovesLeft(0, difficulty);
    EXPECT_EQ(board().m_coinNum, coins);
    EXPECT_EQ(board().m_multiple, multiple);
  }
}

TEST(ReviveRulesTest, MovesGrowWithTheFailures) {
  // Below the threshold a revive gives 5 moves. At the threshold it gives 10, and each further
  // failure adds 5 up to 30: 8 failures against 4 make 10 + 4 * 5 = 30, and 20 failures still make
  // 30.
  const struct {
    int failures, threshold, moves;
  } cases[] = {{3, 4, 5}, {4, 4, 10}, {5, 4, 15}, {8, 4, 30}, {20, 4, 30}, {2, 2, 10}, {5, 6, 5}};
  for (const auto& [failures, threshold, moves] : cases) EXPECT_EQ(PaidReviveMoves(failures, threshold), moves);
}

TEST_F(OutcomeTest, TheGateSweepsUpAStandingMatchWithoutBuilding) {
  Enter(LevelSketch({".....", "RR.R."}).Target(TargetType::kRed, 9).CalmRefill());
  // Completes a row of four reds without a swap. All four count at once, 9 - 4 = 5, but no special
  // comes of them.
  Piece({2, 0}).Init({2, 0}, PieceColor::kRed);
  gate().CheckFallEnd();
  EXPECT_EQ(Left(TargetType::kRed), 5);
  Wait(0.45);
  EXPECT_EQ(Specials(), "");
  Settle();
}

TEST_F(OutcomeTest, KnowsAPossibleMove) {
  // The caged and the roofed sketch each repeat an earlier one that has a move, so their false is
  // due to the obstacle alone.
  const struct {
    const char* name;
    LevelSketch sketch;
    bool possible;
  } cases[] = {
      {"a swap", {"RRYR"}, true},
      {"no swap", {"RRYB"}, false},
      {"a rocket", {"R-Y"}, true},
      {"a lone colour ball", {"RCY"}, false},
      {"two colour balls", {"RCC"}, true},
      {"a move into an empty cell", {"R_RR"}, true},
      {"a caged piece", LevelSketch({"RRYR"}).Cage({3, 0}), false},
      {"an upward swap", {"YRR", "RBG"}, true},
      {"an upward swap beside a roof", LevelSketch({"YRR", "RBG"}).Cover(CoverEntry::kRoof, {1, 0}), false},
  };
  for (const auto& [name, sketch, possible] : cases) {
    Enter(sketch);
    // The gate has just asked, and shuffles exactly when there is no move.
    EXPECT_EQ(board().IsQuiet(), possible) << name;
  }
}

TEST_F(OutcomeTest, AHopelessBoardGetsOnePropellerOrIsLeftToTheBoosters) {
  Enter(LevelSketch({"RYB"}));
  CallGateFor(13);
  EXPECT_EQ(Specials(), "");
  CallGateFor(2);
  EXPECT_EQ(Specials(), "F");
  Settle();

  // Here no propeller is expected: the board must come to rest instead of shuffling on, and the
  // player must still be able to quit.
  Enter(LevelSketch({"wCw"}));
  Settle();
  EXPECT_TRUE(gate().CanQuit());
}

// A shuffle that finds only a match of its own counts on, as that match clears into a board as dead as before.
TEST_F(OutcomeTest, ShufflesThatOnlyMakeMatchesStillEndInAPropeller) {
  Enter(LevelSketch({"RYB"}).CalmRefill());
  // Five shuffles in vain, the last of whose pieces have just arrived.
  Wait(5.9);
  for (const Cell cell : board().cells()) Piece(cell).Init(cell, PieceColor::kRed);
  // The sixth finds three reds, which clear into green and pink, which have no move. A count started afresh would
  // take 13 s more.
  CallGateFor(10);
  EXPECT_EQ(Specials(), "F");
}

TEST_F(OutcomeTest, ABoardWhosePiecesAreAllUnderJamFreesOneAsThePropeller) {
  LevelSketch sketch({"RYB"});
  for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}}) sketch.Cover(CoverEntry::kJam, cell);
  Enter(sketch.Target(TargetType::kJam, 3));
  CallGateFor(15);
  EXPECT_EQ(Specials(), "F");
  // Only one of the three jams is gone, the one over the piece that became the propeller.
  EXPECT_EQ(Left(TargetType::kJam), 2);
  Settle();
}

TEST_F(OutcomeTest, AShuffleRefusesMovesAndLeavesLockedPiecesAlone) {
  Enter(LevelSketch({"-....", ".....", "RR.RB"}).Cage({4, 0}).Item(PieceKind::kBear, {2, 1}, 1, 1));
  // Handles follow the pieces themselves, so the rocket can be tapped wherever the shuffle has put
  // it.
  const Handle<Element> caged = Piece({4, 0});
  const Handle<Element> bear = Piece({2, 1});
  const Handle<Element> rocket = Piece({0, 2});
  gate().ExchangeBox();
  EXPECT_EQ(caged->cell(), (Cell{4, 0}));
  EXPECT_EQ(bear->cell(), (Cell{2, 1}));
  Wait(0.5);
  // Half a second in, the pieces are still travelling, so the tap must neither fire the rocket nor
  // cost one of the 20 moves.
  Tap(rocket->cell());
  Settle();
  EXPECT_EQ(Moves(), 20);
}

// The pieces are in their new cells at once, and only their pictures travel. A swipe taken during the flight would move
// a piece that is not where the player sees it, and its match would clear pieces in mid-air; one taken once they have
// arrived is played.
TEST_F(OutcomeTest, AShuffledBoardTakesSwipesOnceItsPiecesHaveArrived) {
  const auto swap_that_matches = [] {
    for (const Cell cell : board().cells()) {
      // Looking right and up is enough, as the left and lower neighbours were the starting cell of
      // the same pair.
      for (const Cell to : {cell.right(), cell.above()}) {
        if (board().PieceAt(cell) && board().PieceAt(to) && gate().CheckSwap(Piece(cell), to)) {
          return std::pair(cell, to);
        }
      }
    }
    // A fatal assertion cannot be used in a lambda that returns a value, so this records the
    // failure and hands back a dummy pair.
    ADD_FAILURE() << "no swap makes a match";
    return std::pair(Cell{}, Cell{});
  };
  // The first two delays fall within the flight and the last just after it, hence 20 moves left
  // for those and 19 for the last.
  for (const double after : {0.5, 0.7, 1.05}) {
    SCOPED_TRACE(after);
    Enter(LevelSketch::Filled(7, 7).Moves(20).Target(TargetType::kRed, 99));
    Settle();
    gate().ExchangeBox();
    Wait(after);
    const auto [from, to] = swap_that_matches();
    Swap(from, to);
    int cleared_in_flight = 0;
    for (int frame = 0; frame < 60; ++frame, driver().Frame()) {
      for (const Cell cell : board().cells()) {
        const Element* piece = board().PieceAt(cell);
        // A body more than 1 away from its node's origin is still on its way to its cell.
        if (piece && piece->IsClearing() && glm::length(piece->body().position()) > 1) ++cleared_in_flight;
      }
    }
    Settle();
    EXPECT_EQ(cleared_in_flight, 0);
    EXPECT_EQ(Moves(), after < 1 ? 20 : 19);
  }
}

}  // namespace
}  // namespace orvane
