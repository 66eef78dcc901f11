/*
 * Plays the ice cream merge board from prepared saves and checks cells, waiting list, wallet and
 * stored file after the moves. Most cases build a save with Board(highest level, cloud order,
 * items, waiting items), open it, drag or tap nodes named ice_row_col, wait for the animation and
 * then read the scene and Saved(). Items that find no cell go to the waiting list. A new highest
 * level from 5 on raises the cloud order, which uncovers cells and later scrolls the lowest
 * columns out of play. An id such as "203" is level 3 under two locks.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "foundation/kit/controls.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "merge/icecream/icecream_layout.h"
#include "merge/icecream/icecream_shop.h"
#include "merge/icecream/icecream_target.h"
#include "tests/icecream/icecream_test.h"

namespace orvane {
namespace {

using IceCreamBoard = IceCreamBoardTest;

TEST_F(IceCreamBoard, ABrokenOrStaleSaveGivesTheInitialMap) {
  // Three ways to fail: version 5, text that does not parse, and version 6 with a cloud order of
  // 10. Each gives the initial map, known by a "1" at row 0, column 1 and an empty cell beside it.
  for (const std::string text : {"{\"version\":5}", "{not json", R"({"version":6,"currentCloudOrder":10})"}) {
    StartAfresh();
    Storage::Instance().WriteNow(IceCreamBoardSaveData::BoardSaveFileName, text);
    IceCreamScene& board = OpenAsSaved();
    EXPECT_EQ(IdAt(board, 0, 1), "1") << text;
    EXPECT_EQ(IdAt(board, 0, 0), "") << text;
    EXPECT_TRUE(icecream::IsValidBoardSave(Saved())) << text;
  }
}

// As any other save: what stands in the board's place that is no regular file would keep the board from being saved.
TEST_F(IceCreamBoard, AFolderInTheSavesPlaceIsMovedAsideOnceAndTheBoardIsSaved) {
  const std::filesystem::path save = Storage::Instance().folder() / IceCreamBoardSaveData::BoardSaveFileName;
  std::filesystem::create_directory(save);
  std::ofstream(save / "inside") << "kept";
  testing::internal::CaptureStderr();
  IceCreamScene& board = OpenAsSaved();
  // Writes still pending are forced out before the log is read, so that messages from saving are
  // captured as well.
  Storage::Instance().Flush();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_THAT(log, testing::HasSubstr("IceCreamBoard.save is a folder and counts as missing; it is kept as "
                                      "IceCreamBoard.save.damaged"));
  // symlink_status does not follow links, so a link to a regular file would not pass.
  EXPECT_EQ(std::filesystem::symlink_status(save).type(), std::filesystem::file_type::regular);
  EXPECT_EQ(Storage::Instance().Read("IceCreamBoard.save.damaged/inside"), "kept");
  EXPECT_EQ(IdAt(board, 0, 1), "1");
  EXPECT_TRUE(icecream::IsValidBoardSave(Saved()));
}

TEST_F(IceCreamBoard, ASaveOwedAHigherCloudOrderIsRaisedAndWrittenAtOnce) {
  // In these cases the cloud order due from level 5 on is the highest level minus 3: level 8 needs
  // order 5, but the save holds 3. The file has to hold 5 before any move is made.
  IceCreamScene& board = Open(Board(8, 3, {At(0, 0, "9"), At(2, 1, "203")}, {Element::Waiting("coin_1")}));
  EXPECT_EQ(board.CurrentCloudOrder(), 5);
  EXPECT_EQ(Saved().currentCloudOrder, 5);
  EXPECT_EQ(IdAt(board, 2, 1), "203");
  EXPECT_EQ(WaitingIds(board), std::vector<std::string>{"coin_1"});
  EXPECT_FALSE(Visible("IceCreamShop"));  // Loading shows no advance.
}

TEST_F(IceCreamBoard, DropsMergeMoveSwapOrGlideBack) {
  // Order 1 opens columns 0 to 2, so each item starts uncovered and cloud_4_3 stands in the first
  // covered column.
  IceCreamScene& board = Open(Board(
      4, 1,
      {At(0, 0, "3"), At(1, 0, "103"), At(0, 1, "3"), At(2, 1, "203"), At(1, 1, "202"), At(3, 1, "2"), At(4, 0, "5")}));
  Run("drag ice_0_0 ice_1_0");  // Onto one lock layer: a free level 4.
  Wait(0.5);
  EXPECT_EQ(IdAt(board, 1, 0), "4");
  EXPECT_EQ(IdAt(board, 0, 0), "");
  EXPECT_EQ(IdAt(board, 1, 1), "102");  // The neighbour with two layers loses one.
  EXPECT_EQ(IdAt(board, 2, 1), "203");  // A diagonal one keeps them.

  Run("drag ice_0_1 ice_2_1");  // A free item onto a locked one of another level glides back.
  Wait(0.5);
  EXPECT_EQ(IdAt(board, 0, 1), "3");
  EXPECT_EQ(IdAt(board, 2, 1), "203");

  Run("drag ice_0_1 ice_3_1");  // Onto a free one of another level: they swap, and the file follows.
  Wait(0.5);
  EXPECT_EQ(IdAt(board, 3, 1), "3");
  EXPECT_EQ(IdAt(board, 0, 1), "2");
  const auto saved = Saved();
  EXPECT_TRUE(
      std::ranges::any_of(saved.elements, [](const Element& e) { return e.row == 3 && e.col == 1 && e.id == "3"; }));

  Run("drag ice_4_0 cloud_4_3");  // Under a cloud: back it goes.
  Wait(0.5);
  EXPECT_EQ(IdAt(board, 4, 0), "5");
  EXPECT_EQ(board.HighestMergedLevel(), 4);
}

TEST_F(IceCreamBoard, AutomaticMergePairsTheLowestLevelLockedTargetsFirst) {
  IceCreamScene& board =
      Open(Board(2, 1, {At(0, 0, "1"), At(1, 0, "101"), At(2, 0, "1"), At(3, 0, "1"), At(0, 2, "2"), At(1, 2, "2")}));
  // One press handles both pairs of level 1, and a merge onto a locked item removes its lock: "1"
  // on "101" gives "2".
  Run("tap autoBtn\nwait 0.5");
  // The first free level 1 goes onto the locked one; the other two merge together.
  EXPECT_EQ(IdAt(board, 1, 0), "2");
  EXPECT_EQ(IdAt(board, 0, 0), "");
  EXPECT_EQ(IdAt(board, 2, 0), "");
  EXPECT_EQ(IdAt(board, 3, 0), "2");
  EXPECT_EQ(IdAt(board, 0, 2), "2");  // A higher level waits for the next press.
}

TEST_F(IceCreamBoard, MilkFillsFreeCellsAndSendsTheRestToTheWaitingList) {
  std::vector<Element> full;
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 7; ++row) {
      // Leaves rows 5 and 6 of column 2 free. The formula gives "101" where row + column is even
      // and "102" where it is odd, so no two side by side are equal.
      if (!(col == 2 && row >= 5)) full.push_back(At(row, col, std::to_string(1 + (row + col) % 2 + 100)));
    }
  }
  IceCreamBoardSaveData save = Board(1, 1, full);
  // One milk now yields three ice creams: two take the free cells and the third goes to the
  // waiting list, while the milk falls by one, from 4 to 3.
  save.seedSpawnCount = 3;
  IceCreamScene& board = Open(save);
  Set("pack-data.icecream_milk_count", 4);
  Run("tap seedBtn\nwait 1");
  EXPECT_EQ(Get("pack-data.icecream_milk_count").AsInt(), 3);
  EXPECT_EQ(IdAt(board, 5, 2), "1");
  EXPECT_EQ(IdAt(board, 6, 2), "1");
  EXPECT_EQ(WaitingIds(board), std::vector<std::string>{"1"});
  Run("expect removeListBtn\nexpect text:1");
  EXPECT_EQ(Saved().removedElements.size(), 1u);

  Run("tap seedBtn\nwait 1");  // No room at all: nothing is spent.
  EXPECT_EQ(Get("pack-data.icecream_milk_count").AsInt(), 3);
  Run("tap removeListBtn\nwait 1");  // Nor for the waiting one.
  EXPECT_EQ(board.RemovedElements().size(), 1u);
}

TEST_F(IceCreamBoard, WithoutMilkTheTapOffersLevelsAndWritesNothing) {
  Open(Board(1, 1, {}));
  Set("pack-data.icecream_milk_count", 0);
  // With the file gone after opening, a later write would bring it back and be noticed.
  Storage::Instance().Remove(IceCreamBoardSaveData::BoardSaveFileName);
  Run("tap seedBtn\nuntil MergeGuide1 2");
  EXPECT_FALSE(Storage::Instance().Read(IceCreamBoardSaveData::BoardSaveFileName).has_value());
  EXPECT_EQ(Get("pack-data.icecream_milk_count").AsInt(), 0);
}

TEST_F(IceCreamBoard, TheWaitingListComesBackOldestFirstWithItsLocks) {
  // The first entry is the oldest: one tap takes out "202" and leaves "coin_2" waiting.
  IceCreamScene& board = Open(Board(1, 1, {}, {Element::Waiting("202"), Element::Waiting("coin_2")}));
  Run("tap removeListBtn\nwait 1");
  EXPECT_EQ(WaitingIds(board), std::vector<std::string>{"coin_2"});
  // The test does not rely on a particular cell, so the open 21 are searched; finding the full id
  // shows that both locks were kept.
  int locked = 0;
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 7; ++row) locked += IdAt(board, row, col) == "202";
  }
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(Saved().removedElements.size(), 1u);
}

TEST_F(IceCreamBoard, HighMergesDropToolsAndCoins) {
  struct Case {
    const char* pair;
    std::vector<std::string> drops;
  };
  const Case cases[] = {
      {"6", {"tool_1", "coin_1"}}, {"8", {"tool_2", "coin_1"}}, {"10", {"tool_2", "coin_2"}}, {"coin_1", {}}};
  for (const Case& c : cases) {
    StartAfresh();
    // A new board for each pair, with order 9 so that column 8 is in play. Apart from the merge
    // target at row 1, column 8, the cells searched below then hold just the drops.
    IceCreamScene& board = Open(Board(12, 9, {At(0, 8, c.pair), At(1, 8, c.pair)}));
    Run("drag ice_0_8 ice_1_8\nwait 1");
    std::vector<std::string> found;
    for (int col = 8; col < 15; ++col) {
      for (int row = 0; row < 7; ++row) {
        if (!(row == 1 && col == 8) && !IdAt(board, row, col).empty()) found.push_back(IdAt(board, row, col));
      }
    }
    std::vector<std::string> drops = c.drops;
    std::ranges::sort(found);
    std::ranges::sort(drops);
    EXPECT_EQ(found, drops) << c.pair;
  }
}

TEST_F(IceCreamBoard, ANewLevelFiveSendsAKeyThatOpensTheFirstBand) {
  IceCreamScene& board = Open(Board(4, 1, {At(0, 2, "4"), At(1, 2, "4")}));
  Run("drag ice_0_2 ice_1_2\nwait 0.8");  // The strip scrolls, and then the key flies.
  EXPECT_TRUE(Visible("temporary_unlock_key"));
  // The order rises when the key lands, not at the merge: still 1 at 0.8 seconds, 2 after another
  // 1.5.
  EXPECT_EQ(board.CurrentCloudOrder(), 1);
  Wait(1.5);
  EXPECT_EQ(board.CurrentCloudOrder(), 2);
  EXPECT_FALSE(board.IsCloudCovered(0, 3));
  // A band need not cover a whole column: in column 3, order 2 opens row 0 and leaves row 2
  // covered.
  EXPECT_TRUE(board.IsCloudCovered(2, 3));
  EXPECT_EQ(Saved().currentCloudOrder, 2);
  EXPECT_FALSE(Visible("IceCreamShop"));  // Order 2 is even.
  Run("expect sound merge/unlock");
  EXPECT_EQ(Get("pack-data.icecream_total_score").AsInt(), 5);
}

TEST_F(IceCreamBoard, ANewLevelSixAlsoOpensTheTrack) {
  Open(Board(5, 2, {At(0, 2, "5"), At(1, 2, "5")}));
  Run("drag ice_0_2 ice_1_2\nuntil IceCreamShop 3");
}

TEST_F(IceCreamBoard, ANewLevelNineScrollsTheBoardAndArchivesTheBottomCols) {
  // Level 9 raises the order from 5 to 6, which takes columns 0 and 1 out of play. The items
  // there, "205" and "coin_2", must each turn up once in the waiting list and no longer on the
  // board.
  IceCreamScene& board = Open(Board(8, 5, {At(0, 2, "8"), At(1, 2, "8"), At(3, 0, "205"), At(4, 1, "coin_2")}));
  const float start = NodeAt("boradRoot").position().y;
  Run("drag ice_0_2 ice_1_2\nwait 3");
  EXPECT_EQ(board.CurrentCloudOrder(), 6);
  EXPECT_FLOAT_EQ(NodeAt("boradRoot").position().y, start - 286);
  EXPECT_EQ(board.GetItem(3, 0), nullptr);
  const auto waiting = WaitingIds(board);
  EXPECT_TRUE(std::ranges::count(waiting, "205") == 1 && std::ranges::count(waiting, "coin_2") == 1);
  const auto saved = Saved();
  EXPECT_TRUE(icecream::IsValidBoardSave(saved));
  EXPECT_TRUE(std::ranges::none_of(saved.elements, [](const Element& e) { return e.col < 2; }));
  EXPECT_TRUE(Visible("IceCreamShop") == false);  // Order 6 is even.
}

TEST_F(IceCreamBoard, ClosingDuringTheStripScrollSavesTheAdvanceAndOpensNothing) {
  IceCreamScene& board = Open(Board(5, 2, {At(0, 2, "5"), At(1, 2, "5")}));
  (void)board;
  // At 0.2 seconds the strip is still scrolling and no key has landed. Closing must store the
  // order that the new level is due, 6 - 3 = 3, and must not open the track afterwards.
  Run("drag ice_0_2 ice_1_2\nwait 0.2\ntap closeBtn\nwait 2");
  EXPECT_EQ(IceCreamScene::Instance(), nullptr);
  EXPECT_FALSE(Visible("IceCreamShop"));
  EXPECT_EQ(Saved().currentCloudOrder, 3);
  EXPECT_EQ(Saved().highestMergedLevel, 6);
}

TEST_F(IceCreamBoard, TheFinalIceCreamPaysOnceWhenItsPopupOpens) {
  EXPECT_EQ(ProfileOffers("avatar11", "banner4"), 0);
  // Two pairs of level 12: the first makes the paid ice cream, the second is kept for after the
  // restart.
  Open(Board(12, 9, {At(0, 8, "12"), At(1, 8, "12"), At(2, 8, "12"), At(3, 8, "12")}));
  const int coins = Wallet().coin;
  Run("drag ice_0_8 ice_1_8\nuntil Reward 3");
  EXPECT_EQ(Wallet().coin, coins + 2000);  // Before the popup is closed.
  EXPECT_EQ(Get("pref.merge_avatar_2").AsInt(), 1);
  EXPECT_EQ(Get("pref.merge_banner_2").AsInt(), 1);
  Run("wait 2\ntap Reward\nuntil reward_banner_avatar 4");  // Closing it only shows the avatar and the banner.
  EXPECT_EQ(ProfileOffers("avatar11", "banner4"), 2);
  EXPECT_EQ(Wallet().coin, coins + 2000);
  // Ending the game and opening the saved board must not pay again, nor may a second level 13 pay.
  Run("kill");
  EXPECT_EQ(Wallet().coin, coins + 2000);
  IceCreamScene& board = OpenAsSaved();
  Run("drag ice_2_8 ice_3_8\nwait 2");
  EXPECT_EQ(IdAt(board, 3, 8), "13");
  EXPECT_EQ(Wallet().coin, coins + 2000);
}

TEST_F(IceCreamBoard, TapsCashInSpecialItems) {
  IceCreamScene& board = Open(Board(1, 1,
                                    {At(0, 0, "seed"), At(1, 0, "pig_1"), At(2, 0, "coin_3"), At(3, 0, "tool_3"),
                                     At(4, 0, "tool_2"), At(5, 0, "box_2"), At(6, 0, "1")}));
  // The popup is closed first; after that the seed has raised the count to 2 on the board, in the
  // icons and in the file.
  Run("tap ice_0_0\nuntil show_icecream 2\nwait 1\ntap show_icecream\nwait 0.5");
  EXPECT_EQ(board.SeedSpawnCount(), 2);
  EXPECT_EQ(NodeAt("icons").child_count(), 2);
  EXPECT_EQ(Saved().seedSpawnCount, 2);

  Run("tap ice_1_0\nwait 1");
  // Counting coin_1 and coin_2 leaves out the coin_3 placed at row 2, so the five are the pig's
  // own.
  int coins_on_board = 0;
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 7; ++row)
      coins_on_board += IdAt(board, row, col).starts_with("coin_1") || IdAt(board, row, col).starts_with("coin_2");
  }
  EXPECT_EQ(coins_on_board, 5);

  const int coins = Wallet().coin;
  Run("tap ice_2_0\nwait 0.3");
  EXPECT_EQ(Wallet().coin, coins + 100);

  // Adds up three boosters. One that is unlimited counts as 100, so a reward given as time rather
  // than number also raises the total.
  auto boosters = [] {
    int total = 0;
    for (const RewardType type : {RewardType::Rocket, RewardType::TNT, RewardType::Lightball}) {
      const Booster& booster = SaveManager::Instance().GetTool(type);
      total += booster.num + (booster.isUnlimit ? 100 : 0);
    }
    return total;
  };
  const int before = boosters();
  Run("tap ice_4_0\nwait 0.3");  // Below its top level a tool does nothing.
  EXPECT_EQ(IdAt(board, 4, 0), "tool_2");
  Run("tap ice_3_0\nwait 0.3");
  EXPECT_EQ(IdAt(board, 3, 0), "");
  EXPECT_GE(boosters() - before, 2);

  const int coins_before_box = Wallet().coin;
  Run("tap ice_5_0\nuntil Reward 2");
  EXPECT_EQ(Wallet().coin, coins_before_box + 300);  // Granted before the popup is closed.
  Run("wait 2\ntap Reward\nwait 2");
  Run("tap ice_6_0\nwait 0.3");
  EXPECT_EQ(IdAt(board, 6, 0), "1");  // An ice cream is no special item.
}

TEST_F(IceCreamBoard, APigWithoutRoomSendsItsCoinsToTheWaitingList) {
  std::vector<Element> items = {At(0, 0, "pig_3")};
  // i runs from 1 to 17 and places, for example, item 8 at row 1, column 1. With the pig, 18 of
  // the 21 open cells are taken.
  for (int i = 1; i < 21 - 3; ++i) items.push_back(At(i % 7, i / 7, "103"));
  IceCreamScene& board = Open(Board(1, 1, items));
  Run("tap ice_0_0\nwait 1");
  EXPECT_EQ(WaitingIds(board),
            (std::vector<std::string>{"coin_2", "coin_3", "coin_3", "coin_3", "coin_3", "coin_3", "coin_3"}));
}

TEST_F(IceCreamBoard, TheTrackCountsReachedRowsAndPaysClaimsAtOnce) {
  Set("pack-data.icecream_total_score", 0);
  // The first row counts as reached at a score of 0, so a reward waits before any merge.
  EXPECT_EQ(IceCreamBuyBtn::WaitingRewards(), 1);
  IceCreamScene& board = Open(Board(3, 1, {}));
  Set("pack-data.icecream_total_score", 3);
  Run("tap shopBtn\nuntil IceCreamShop 2\nwait 1");
  const int coins = Wallet().coin;
  Run("tap row2/freebg");  // 150 coins, saved in the same step.
  EXPECT_EQ(Wallet().coin, coins + 150);
  Run("tap row1/freebg");  // Two ice creams for the waiting list.
  EXPECT_EQ(board.RemovedElements().size(), 2u);
  EXPECT_EQ(Saved().removedElements.size(), 2u);
  // Claims are stored as zero-based rows in the order they were taken: row 2, then row 1.
  EXPECT_EQ(Get("pack-data.icecream_free_claim_list").ToText(), "[1,0]");

  Run("tap buyBtn\nwait 0.3\nexpect row1/unlock\nwait 1.7");  // Each padlock springs open.
  EXPECT_TRUE(Get("pack-data.icecream_shop_is_buy").AsBool());
  const int before_paid = Wallet().coin;
  Run("tap row1/vipBg");  // 200 coins, also saved in the same step.
  EXPECT_EQ(Wallet().coin, before_paid + 200);
  Run("tap row3/vipBg\nwait 0.5");
  EXPECT_EQ(Get("pack-data.icecream_vip_claim_list").ToText(), "[0,2]");
  // A score of 3 reaches three rows, six rewards with the paid ones; four are claimed and two
  // remain.
  EXPECT_EQ(IceCreamBuyBtn::WaitingRewards(), 2);  // Row 3's free reward and row 2's paid one.
  Run("tap row4/vipBg\nwait 0.5");                 // Not reached.
  EXPECT_EQ(Get("pack-data.icecream_vip_claim_list").ToText(), "[0,2]");

  Run("tap closeBtn\nwait 1\ntap shopBtn\nuntil IceCreamShop 2\nwait 1");  // Opened again, claimed rows stay claimed.
  const int coins_now = Wallet().coin;
  Run("tap row2/freebg\nwait 0.5");
  EXPECT_EQ(Wallet().coin, coins_now);
  EXPECT_TRUE(NodeAt("row3/vipBg/Goubg").shown());
}

TEST_F(IceCreamBoard, TheFirstVisitGuidesOneMilkAndOneMerge) {
  Preferences::DeleteKey("icecreame_guide_index");
  OpenAsSaved(false);
  Set("pack-data.icecream_milk_count", 1);
  Run("until MergeGuide2 2\nwait 1\ntap MergeGuide2\nwait 0.5\nexpect text:\"Tap here to collect items to the "
      "board!\"");
  Run("tap seedBtn\nwait 1.2\nexpect text:\"Drag to merge same items!\"");
  EXPECT_EQ(Get("pack-data.icecream_milk_count").AsInt(), 0);
  Run("drag ice_0_0 ice_0_1\nwait 1\nexpect no GuideMaskPanel");
  EXPECT_EQ(IdAt(*IceCreamScene::Instance(), 0, 1), "2");
  EXPECT_EQ(Get("pref.icecreame_guide_index").AsInt(), 1);
  // Two rows of the track are reached and none is claimed.
  EXPECT_EQ(NodeAt("shopBtn/dot").Get<kit::Caption>().label().text(), "2");
  // A claimed row of two ice creams shows in the waiting list's count.
  Run("tap shopBtn\nuntil IceCreamShop 2\nwait 1\ntap row1/freebg\nwait 1\ntap closeBtn\nwait 1");
  EXPECT_EQ(NodeAt("removeListBtn/num").Get<kit::Caption>().label().text(), "2");
  EXPECT_EQ(NodeAt("shopBtn/dot").Get<kit::Caption>().label().text(), "1");
}

TEST_F(IceCreamBoard, TheGuideGivesUpWhenItsPairIsMovedFirst) {
  Preferences::DeleteKey("icecreame_guide_index");
  IceCreamScene& board = OpenAsSaved(false);
  Set("pack-data.icecream_milk_count", 1);
  Run("until MergeGuide2 2\nwait 1\ntap MergeGuide2\nwait 0.5\ntap seedBtn\nwait 0.1");
  // The player takes the old ice cream away before the drag step shows.
  ASSERT_TRUE(board.MoveOrSwapItem(board.GetItem(0, 1), 4, 0));
  // By now the drag step would have shown; with its pair moved, the guide must be over rather than
  // wait for a merge at that place.
  Wait(1.2);
  EXPECT_FALSE(board.IsGuide());
  EXPECT_FALSE(Visible("text:\"Drag to merge same items!\""));
  Set("pack-data.icecream_milk_count", 1);
  Run("tap seedBtn\nwait 1");
  EXPECT_EQ(Get("pack-data.icecream_milk_count").AsInt(), 0);
}

/// A player who spends milk, cashes in every special item and merges whatever matches, until the season is over.
TEST_F(IceCreamBoard, TheAuthoredSeasonCanBeFinished) {
  IceCreamScene& board = OpenAsSaved();
  int milk = 0;
  // The turn limit makes a season that gets stuck fail at the check below instead of running
  // without end.
  for (int turn = 0; turn < 4000 && board.HighestMergedLevel() < icecream::kMaxLevel; ++turn) {
    for (int col = 0; col < IceCreamScene::MapCol; ++col) {
      // Every cell is clicked, whatever it holds; GetItem gives null for a cell out of play, and
      // that is passed on as it is.
      for (int row = 0; row < IceCreamScene::MapRow; ++row) board.HandleItemDoubleClick(board.GetItem(row, col));
    }
    while (board.TryAutoCombineLowestLevel()) Wait(0.1);
    // Milk is topped up each turn, so it never runs out, and the waiting list is emptied before
    // more is spent, since a full board sends new ice creams there.
    Set("pack-data.icecream_milk_count", 1);
    if (board.RemovedElements().empty()) {
      board.OnSeedEvent();
      ++milk;
    } else {
      board.OnRemoveListEvent();
    }
    Wait(0.7);
  }
  EXPECT_EQ(board.HighestMergedLevel(), icecream::kMaxLevel) << "after " << milk << " milk";
  EXPECT_EQ(board.CurrentCloudOrder(), icecream::kMaxCloudOrder);
  EXPECT_TRUE(icecream::IsValidBoardSave(Saved()));
}

TEST_F(IceCreamBoard, ItemsReadTheirIdsAndMergeOnlyWithTheirOwnKind) {
  struct Case {
    const char* id;
    IceCreamItem::ItemType type;
    int level;
    int locks;
    const char* saved;
    Vec2 icon;
  };
  // The first digit of "213" is the lock count and the rest the level, 13. "box3" and "box_0"
  // carry no usable level and fall back to 1, so the id saved for them is "box_1".
  const Case cases[] = {
      {"213", IceCreamItem::ItemType::Normal, 13, 2, "213", {130, 130}},
      {"13", IceCreamItem::ItemType::Normal, 13, 0, "13", {130, 130}},
      {"seed", IceCreamItem::ItemType::Seed, 1, 0, "seed", {125, 140}},
      {"box3", IceCreamItem::ItemType::Box, 1, 0, "box_1", {122, 122}},
      {"box_0", IceCreamItem::ItemType::Box, 1, 0, "box_1", {122, 122}},
      {"pig_2", IceCreamItem::ItemType::Pig, 2, 0, "pig_2", {135, 135}},
      {"tool_2", IceCreamItem::ItemType::Tool, 2, 0, "tool_2", {135, 135}},
      {"coin_3", IceCreamItem::ItemType::Coin, 3, 0, "coin_3", {148, 148}},
  };
  IceCreamScene& board = Open(Board(1, 1, {}));
  for (const Case& c : cases) {
    IceCreamItem& item = board.CreateItem(6, 2, c.id);
    EXPECT_EQ(item.itemType, c.type) << c.id;
    EXPECT_EQ(item.curLevel, c.level) << c.id;
    EXPECT_EQ(item.lockLv, c.locks) << c.id;
    EXPECT_EQ(item.GetSaveId(), c.saved) << c.id;
    EXPECT_EQ(item.maxLevel, item.IsBasicElement() ? 13 : item.IsSeedElement() ? 1 : 3) << c.id;
    EXPECT_EQ(item.node().Child("icon").size(), c.icon) << c.id;
    item.node().Destroy();
  }

  IceCreamItem& coin = board.CreateItem(0, 0, "coin_2");
  IceCreamItem& other_coin = board.CreateItem(1, 0, "coin_2");
  IceCreamItem& cream = board.CreateItem(2, 0, "2");
  IceCreamItem& seed = board.CreateItem(3, 0, "seed");
  IceCreamItem& other_seed = board.CreateItem(4, 0, "seed");
  IceCreamItem& top = board.CreateItem(5, 0, "13");
  IceCreamItem& other_top = board.CreateItem(6, 0, "13");
  EXPECT_TRUE(coin.CanMergeWith(&other_coin));
  EXPECT_FALSE(coin.CanMergeWith(&cream));
  // Equal ids are not enough: seeds have 1 as their top level and ice creams 13, and an item at
  // its top merges no further.
  EXPECT_FALSE(seed.CanMergeWith(&other_seed));
  EXPECT_FALSE(top.CanMergeWith(&other_top));
  Run("drag ice_0_0 ice_2_0\nwait 0.5");  // Another kind: a swap.
  EXPECT_EQ(IdAt(board, 2, 0), "coin_2");
  EXPECT_EQ(IdAt(board, 0, 0), "2");
}

TEST_F(IceCreamBoard, FreeCellsLieInTheActiveUncoveredArea) {
  std::vector<Element> items;
  // Items 0 to 17 end at row 3 of column 2, leaving rows 4 to 6 there. Asking for five cells
  // returns false but still hands over those three.
  for (int i = 0; i < 21 - 3; ++i) items.push_back(At(i % 7, i / 7, "1"));
  IceCreamScene& board = Open(Board(1, 1, items));
  std::vector<IceCreamCell> cells;
  EXPECT_FALSE(board.TryGetRandomEmptyCells(5, cells));
  EXPECT_EQ(cells.size(), 3u);
  for (const IceCreamCell cell : cells) EXPECT_EQ(cell.col, 2);

  StartAfresh();
  // Order 6 has scrolled columns 0 and 1 away, so the free cells must come from column 2 on.
  IceCreamScene& scrolled = Open(Board(9, 6, {}));
  EXPECT_TRUE(scrolled.TryGetRandomEmptyCells(12, cells));
  for (const IceCreamCell cell : cells) EXPECT_GE(cell.col, 2);
  EXPECT_EQ(scrolled.GetItem(0, 0), nullptr);
  EXPECT_FALSE(scrolled.IsActiveBoardCell(3, 1));
}

TEST_F(IceCreamBoard, ANewerRiseDuringAKeyFlightTakesItsPlaceAndOpensBothBands) {
  IceCreamScene& board = Open(Board(4, 1, {At(0, 2, "4"), At(1, 2, "4"), At(2, 2, "5")}));
  Run("drag ice_0_2 ice_1_2\nwait 0.8\nexpect temporary_unlock_key");
  // The new level 5 goes onto the old one while its key is still flying. The order is 1 before the
  // second key lands and 3 after it, and no key may be left over.
  Run("drag ice_1_2 ice_2_2\nwait 0.1");
  EXPECT_EQ(board.CurrentCloudOrder(), 1);
  Wait(2);
  EXPECT_EQ(board.CurrentCloudOrder(), 3);
  EXPECT_FALSE(Visible("temporary_unlock_key"));
  Run("until IceCreamShop 2");  // Order 3 opens the track.
}

TEST_F(IceCreamBoard, TheStripKeepsItsIndexInRangeAndScrollsToTheNextTarget) {
  Open(Board(1, 1, {}));
  IceCreamTarget& strip = NodeAt("strip").Get<IceCreamTarget>();
  ScrollView& view = NodeAt("strip").Child("scroll").Get<ScrollView>();
  strip.SetUnlockIndex(20);
  EXPECT_EQ(strip.unlock_index(), 13);
  strip.SetUnlockIndex(-1);
  EXPECT_EQ(strip.unlock_index(), 0);
  strip.SetUnlockIndex(3);
  EXPECT_FLOAT_EQ(view.offset(), 0);
  strip.SetUnlockIndex(6);
  const float pitch = icecream_look::kStripItem.x + icecream_look::kStripSpacing;
  // Index 3 needs no scrolling; index 6 moves three items on plus 20, or to the end of the scroll
  // range if that comes first.
  EXPECT_FLOAT_EQ(view.offset(), std::min(3 * pitch + 20, view.max_offset()));
  bool handed = false;
  strip.SetUnlockIndex(7, true, [&](Handle<Node> key) { handed = static_cast<bool>(key); });
  Wait(1);
  EXPECT_TRUE(handed);
  // handed is true from the step before, so the false below also proves that the callback ran,
  // with an empty handle.
  strip.SetUnlockIndex(13, true, [&](Handle<Node> key) { handed = static_cast<bool>(key); });
  Wait(1);
  EXPECT_FALSE(handed);  // The last level has no key.
}

TEST_F(IceCreamBoard, TheEfficiencyPopupWaitsForItsPopInsAndCallsBackOnce) {
  Run("home quiet");
  int calls = 0;
  auto& popup = Spawn<ShowEfficiencyBoost>(ShowEfficiencyBoost::kPath, Global().UIRoot);
  popup.SetCallBack([&calls] { ++calls; });
  // The tap at 0.3 seconds falls into the pop-in and is ignored; the one at about 1 second closes
  // the popup and calls back.
  Run("wait 0.3\ntap show_icecream\nwait 0.1\nexpect show_icecream");
  EXPECT_EQ(calls, 0);
  Run("wait 0.6\ntap show_icecream\nwait 0.1");
  EXPECT_EQ(calls, 1);
  Run("expect no show_icecream");
}

}  // namespace
}  // namespace orvane
