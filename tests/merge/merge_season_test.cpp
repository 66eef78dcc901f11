/*
 * Drives the MergeManager singleton against the saved MergeRecord, which the tests also write
 * directly to set up a situation. ResetAllData begins a season with one box, so most of the tests
 * call it first and then open further kinds or raise the highest order levels. Drawn results are
 * random: shares are compared within a tolerance over many draws, and hard limits are checked on
 * each draw.
 */
#include <map>

#include "merge/board/merge_manager.h"
#include "merge/board/merge_rules.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

class MergeSeasonTest : public GameTest {
 protected:
  // Sets merge_type on every call, before the singleton is reached, so it also holds again after a
  // reset. Tests should get the manager through here rather than from Instance.
  MergeManager& manager() {
    // The season's art set, as the home schedule chooses it.
    MergeRecord().merge_type = 1;
    return MergeManager::Instance();
  }
  // Adds to the kinds that are open already; after a reset those are 1 and 2.
  void OpenKinds(std::initializer_list<int> kinds) {
    for (const int kind : kinds) manager().OpenKind(kind);
  }
};

TEST_F(MergeSeasonTest, BoxesReleaseOpenKindsInTheirBands) {
  manager().ResetAllData();
  std::map<int, int> kinds;
  std::map<int, int> levels;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    // Items travel as text ids, and the kind and level are both worked out from the number.
    const int id = std::stoi(manager().GetSeedElement());
    ++kinds[MergeKindOf(id)];
    ++levels[MergeLevelOf(id)];
  }
  EXPECT_EQ(kinds.size(), 2u);
  // The margins are wide enough that chance should not fail the test: for half of 4000 draws the
  // standard deviation is about 32, and 200 are allowed. Level 1 is expected 2840 times and level
  // 3 160 times.
  EXPECT_NEAR(kinds[1], kDraws / 2, kDraws / 20);
  EXPECT_NEAR(levels[1], kDraws * 71 / 100, kDraws / 20);
  EXPECT_NEAR(levels[3], kDraws * 4 / 100, kDraws / 50);
  // Drawn levels count as seen.
  EXPECT_EQ(MergeRecord().unlockItems2->size(), 3u);

  // With all six kinds open, kind 3 drops to a fifth of the draws, about 800, and kind 6 gets a
  // tenth, about 400. Kinds 5 and 6 must not come out above level 2.
  OpenKinds({3, 4, 5, 6});
  std::map<int, int> all;
  for (int i = 0; i < kDraws; ++i) {
    const int id = std::stoi(manager().GetSeedElement());
    ++all[MergeKindOf(id)];
    if (MergeKindOf(id) >= 5) {
      EXPECT_LE(MergeLevelOf(id), 2);
    }
  }
  EXPECT_NEAR(all[3], kDraws / 5, kDraws / 25);
  EXPECT_NEAR(all[6], kDraws / 10, kDraws / 25);
}

TEST_F(MergeSeasonTest, KindThreeWaitsForKindFourInTheBoxes) {
  manager().ResetAllData();
  OpenKinds({3});
  // Even at a share of one fifth, 500 draws without a single kind 3 would be all but impossible by
  // chance.
  for (int i = 0; i < 500; ++i) EXPECT_NE(MergeKindOf(std::stoi(manager().GetSeedElement())), 3);
}

TEST_F(MergeSeasonTest, OrdersStartSmallAndUseOpenKinds) {
  manager().ResetAllData();
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(manager().GetOrderLevel(1), 3);
    EXPECT_EQ(manager().GetOrderLevel(5), 2);
    // The arguments are kinds to leave out. Without 2 only kind 1 remains, and without both the
    // result is an empty optional.
    EXPECT_EQ(manager().GetOrderKind(2), 1);
  }
  EXPECT_FALSE(manager().GetOrderKind(1, 2).has_value());
  // The array starts at kind 1, so index 0 raises that kind's highest level to 8 and widens the
  // range of order levels from just 3 to 3 through 8.
  MergeRecord().order_max_level[0] = 8;
  for (int i = 0; i < 200; ++i) {
    const int level = manager().GetOrderLevel(1);
    EXPECT_GE(level, 3);
    EXPECT_LE(level, 8);
    // With kinds 3 and 4 closed, a kind-1 successor never has a third item, however many orders are open.
    const OrderData order = manager().NextOrder(1, 5);
    EXPECT_LE(order.mergeIds.size(), 2u);
    // An order whose first item is above level 6 asks for that item alone.
    if (MergeLevelOf(std::stoi(order.mergeIds[0])) > 6) {
      EXPECT_EQ(order.mergeIds.size(), 1u);
    }
  }
}

TEST_F(MergeSeasonTest, BoxesCountOnlyWhileASeasonIsOpen) {
  MergeRecord().merge_open = false;
  manager().AddMergeBoxNum(3);
  // Boxes added while the season is closed are dropped, not saved up. After the reset below, the
  // one starting box and the 5 added make 6.
  EXPECT_EQ(MergeRecord().mergeBoxNum, 0);
  manager().ResetAllData();
  manager().AddMergeBoxNum(5);
  EXPECT_EQ(MergeRecord().mergeBoxNum, 6);
  // Level 1 is in the list from the reset. Unlocking level 3 twice adds it once, and kind 0 must
  // leave the list as it is.
  manager().UnlockItem(2, 3);
  manager().UnlockItem(2, 3);
  manager().UnlockItem(0, 3);
  EXPECT_EQ(*MergeRecord().unlockItems2, (std::vector{1, 3}));
}

TEST_F(MergeSeasonTest, TheHomeScheduleOpensAndClosesSeasons) {
  // At the same moment 12 keeps the season closed and 13 opens it, so the first argument decides
  // here and the date does so further down.
  EXPECT_EQ(manager().ScheduleSeason(12, DateTime(2026, 3, 3, 12)), MergeSeasonStep::kClosed);
  EXPECT_EQ(manager().ScheduleSeason(13, DateTime(2026, 3, 3, 12)), MergeSeasonStep::kNewSeason);
  MergeRecord().mergeBoxNum = 7;
  MergeRecord().dataList.push_back({.ids = "10001"});
  EXPECT_EQ(manager().ScheduleSeason(13, DateTime(2026, 3, 15, 12)), MergeSeasonStep::kRunning);
  EXPECT_EQ(MergeRecord().mergeBoxNum, 7);
  // Midnight of the 16th is already outside the season. Closing only clears the open flag: the
  // board's item stays in the record until the next season starts.
  EXPECT_EQ(manager().ScheduleSeason(13, DateTime(2026, 3, 16, 0)), MergeSeasonStep::kClosed);
  EXPECT_FALSE(MergeRecord().merge_open);
  EXPECT_EQ(MergeRecord().dataList.size(), 1u);
  // The next month's first half starts again, with one box and an empty board.
  EXPECT_EQ(manager().ScheduleSeason(13, DateTime(2026, 4, 15, 12)), MergeSeasonStep::kNewSeason);
  EXPECT_TRUE(MergeRecord().dataList.empty());
  EXPECT_EQ(MergeRecord().mergeBoxNum, 1);
  EXPECT_EQ(Get("MergeConfigs.guide_index").AsInt(), 0);
}

TEST_F(MergeSeasonTest, ANewPlayersShopHasThreeSmallEntries) {
  manager().ResetAllData();
  for (int i = 0; i < 20; ++i) {
    // The rule knows nothing of the manager: three callbacks tell it whether a kind is open, the
    // highest level of a kind and whether an id exists in the item table.
    const auto stock = merge_rules::DrawShopStock(
        [&](int kind) { return manager().KindOpen(kind); }, [&](int kind) { return manager().MaxLevel(kind); },
        [&](const std::string& id) { return manager().GetMergeData(id) != nullptr; });
    ASSERT_EQ(stock.size(), 3u);
    EXPECT_EQ(MergeKindOf(std::stoi(stock[0])), 1);
    EXPECT_EQ(MergeKindOf(std::stoi(stock[1])), 2);
    EXPECT_NE(stock[1], stock[2]);
    for (const auto& id : stock) EXPECT_LE(MergeLevelOf(std::stoi(id)), 3);
  }
  OpenKinds({3, 4, 5, 6});
  for (int kind = 1; kind <= 4; ++kind) MergeRecord().order_max_level[kind - 1] = 8;
  const auto all = merge_rules::DrawShopStock(
      [&](int kind) { return manager().KindOpen(kind); }, [&](int kind) { return manager().MaxLevel(kind); },
      [&](const std::string& id) { return manager().GetMergeData(id) != nullptr; });
  // Nine entries are the full shop for six open kinds. Levels stop at 6, or at 4 for kinds 5 and
  // 6, even where the highest order level is 8.
  ASSERT_EQ(all.size(), 9u);
  for (const auto& id : all) EXPECT_LE(MergeLevelOf(std::stoi(id)), MergeKindOf(std::stoi(id)) >= 5 ? 4 : 6);
}

TEST_F(MergeSeasonTest, TheItemTableCoversEveryChain) {
  // The count catches surplus rows, which the loop below would not notice; the loop catches
  // missing ones.
  EXPECT_EQ(manager().GetMergeCofigs().size(), 46u);
  for (int kind = 1; kind <= kMergeKinds; ++kind) {
    // MergeTopLevel takes an item id and not a kind, so the id of level 1 stands for the chain.
    for (int level = 1; level <= MergeTopLevel(MergeIdOf(kind, 1)); ++level) {
      const int id = MergeIdOf(kind, level);
      EXPECT_NE(manager().GetMergeData(std::to_string(id)), nullptr) << id;
      EXPECT_FALSE(MergeItemPicture(id).empty()) << id;
    }
  }
  EXPECT_EQ(MergeTopLevel(60006), 6);
  EXPECT_EQ(MergeTopLevel(10008), 8);
}

}  // namespace
}  // namespace orvane
