/*
 * Checks the merge board's rules against fixed numbers: reading text tables, turning points into
 * cells, sharing out energy, opening boxes, stocking the shop and counting down on the home
 * button. The functions take what they need as arguments, so these are plain tests without a game
 * fixture and in no required order. Where a test loops over a table of cases, the text, count or
 * time added to a failure tells which case broke.
 */
#include "merge/board/merge_rules.h"

#include <gtest/gtest.h>

#include "foundation/util/time_format.h"
#include "merge/board/merge_manager.h"
#include "merge/shared/data_table_parser.h"
#include "merge/shared/merge_home_button.h"

namespace orvane {
namespace {

using merge_rules::EnergyGift;

// Each entry of fields is an x, a y and the text expected there, with y counted up from the bottom
// line.
struct GridCase {
  std::string_view text;
  char separator;
  int width;
  int height;
  std::vector<std::tuple<int, int, std::string_view>> fields;
};

TEST(MergeTableReader, ReadsTheBottomLineAsRowZero) {
  // The first line sets the width. A shorter line reads as empty past its end, and a longer one
  // loses the surplus: with a above x,y the grid is one column wide and y is gone. Blanks around a
  // field are dropped.
  const std::vector<GridCase> cases = {
      {"a,b\nc,d", ',', 2, 2, {{0, 1, "a"}, {1, 1, "b"}, {0, 0, "c"}, {1, 0, "d"}}},
      {"a,b\r\nc,d", ',', 2, 2, {{0, 1, "a"}, {1, 1, "b"}, {0, 0, "c"}, {1, 0, "d"}}},
      {"a,b,c\nx", ',', 3, 2, {{0, 0, "x"}, {1, 0, ""}, {2, 0, ""}}},
      {"a\nx,y", ',', 1, 2, {{0, 0, "x"}, {1, 0, ""}}},
      {" a , b \nc", ',', 2, 2, {{0, 1, "a"}, {1, 1, "b"}}},
      {"a,b\nc,d", '\t', 1, 2, {{0, 1, "a,b"}, {0, 0, "c,d"}}},
      // A final line feed is one more, empty, line at the bottom.
      {"a,b\nc,d\n", ',', 2, 3, {{0, 2, "a"}, {0, 1, "c"}, {0, 0, ""}}},
      {"a,,b\nc", ',', 3, 2, {{1, 1, ""}, {2, 1, "b"}}},
  };
  for (const GridCase& each : cases) {
    SCOPED_TRACE(each.text);
    const auto grid = DataTableParser::ParseText(each.text, each.separator);
    // The grid is an optional, so the test has to stop here before the lines below dereference it.
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->width(), each.width);
    EXPECT_EQ(grid->height(), each.height);
    for (const auto& [x, y, field] : each.fields) EXPECT_EQ(grid->At(x, y), field) << x << "," << y;
  }
}

TEST(MergeTableReader, RefusesATextOfOneLine) {
  EXPECT_FALSE(DataTableParser::ParseText("a,b,c", ',').has_value());
  EXPECT_FALSE(DataTableParser::ParseText("", ',').has_value());
}

// Rows end in a carriage return and a line feed and need at least seven fields. The row keyed
// short has six and the one keyed bad has a word as its level, so both are left out, while k4 is
// kept despite its eighth field.
TEST(MergeItemTable, SkipsTheHeaderAndFaultyRows) {
  const auto rows = MergeManager::ReadItemTable(
      "key\tid\tname\tlevel\tprice\tenergy\tsell\r\n"
      "k1\t10001\tdrop\t1\t12\t1\t1\r\n"
      "\r\n"
      "short\t10002\tice\t2\t22\t2\r\n"
      "bad\t10003\tice\tthree\t42\t4\t2\r\n"
      "k4\t10004\tice\t4\t82\t6\t3\textra\r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, "k1");
  EXPECT_EQ(rows[0].price, 12);
  EXPECT_EQ(rows[1].id, "10004");
  EXPECT_EQ(rows[1].sell, 3);
  // Bare line feeds make the whole text one line: the header, which is skipped.
  EXPECT_TRUE(MergeManager::ReadItemTable("key\tid\tn\t1\t1\t1\t1\nk\t10001\tn\t1\t1\t1\t1\n").empty());
}

TEST(MergeBoardGeometry, FindsTheCellUnderAPoint) {
  // Centres lie 143 apart both ways: seven columns span 858 from first to last, nine rows 1144.
  EXPECT_EQ(merge_rules::CellCentre(0, 0), Vec2(-429.5f, -657.5f));
  EXPECT_EQ(merge_rules::CellCentre(6, 8), Vec2(428.5f, 486.5f));
  // Halves go to the even neighbour: 0.5 to column 3, 1.5 to column 5.
  EXPECT_EQ(merge_rules::CellAt({71.5f, 0}).x, 3);
  EXPECT_EQ(merge_rules::CellAt({214.5f, 0}).x, 5);
  // Here r is the x index and c the y index.
  for (int r = 0; r < kMergeColumns; ++r) {
    for (int c = 0; c < kMergeRows; ++c) {
      EXPECT_EQ(merge_rules::CellAt(merge_rules::CellCentre(r, c)), (Vector2IntNew{r, c}));
    }
  }
  // CellAt does not clamp, so OnBoard has to reject the result. 700 is 213.5 above the top centre
  // and -560 is 130.5 left of the first one, both beyond the half cell of 71.5.
  EXPECT_FALSE(merge_rules::OnBoard(merge_rules::CellAt({0, 700})));
  EXPECT_FALSE(merge_rules::OnBoard(merge_rules::CellAt({-560, 0})));
}

// Sums the gifts by item, because one item can appear in several; an item without a gift stays at
// 0.
std::vector<int> Totals(const std::vector<int>& needs, int count) {
  std::vector<int> totals(needs.size());
  for (const EnergyGift& gift : merge_rules::SpreadEnergy(needs, count)) totals[gift.item] += gift.amount;
  return totals;
}

TEST(MergeEnergy, SpreadsOverTheSmallestNeedsAndLosesTheRemainder) {
  // 7 over three items is 2 each, and the odd 1 is lost. In the next case the first item stops at
  // its need of 1 and the other gets 7, so 8 of the 9 are used. With 5 to give, the item that
  // needs 50 gets nothing although 2 are left over.
  EXPECT_EQ(Totals({2, 10, 20}, 7), (std::vector{2, 2, 2}));
  EXPECT_EQ(Totals({1, 10}, 9), (std::vector{1, 7}));
  EXPECT_EQ(Totals({1, 1, 1, 50}, 5), (std::vector{1, 1, 1, 0}));
  EXPECT_EQ(Totals({30}, 2), (std::vector{2}));
  EXPECT_EQ(Totals({}, 5), (std::vector<int>{}));
  // An item that has its need already takes nothing.
  EXPECT_EQ(Totals({0, 4}, 3), (std::vector{0, 3}));
}

TEST(MergeBoxes, WaitWhenTheBoardCannotTakeWhatIsInside) {
  // The first number leaves out the box's own cell, so a box waits when that number plus one is
  // below the second.
  EXPECT_TRUE(merge_rules::BoxWaits(8, 10));   // 9 empty cells with its own: 8 come out.
  EXPECT_FALSE(merge_rules::BoxWaits(9, 10));  // 10 empty cells: the box bursts.
  EXPECT_FALSE(merge_rules::BoxWaits(1, 2));   // One free cell and its own take the last 2.
  EXPECT_TRUE(merge_rules::BoxWaits(4, 10));
}

TEST(MergeShopRules, CapsAndStocks) {
  // The second argument is held between limits: 1 is raised to 3, while 8 is cut to 6 for kind 4
  // and to 4 for kind 5.
  EXPECT_EQ(merge_rules::ShopLevelCap(1, 1), 3);
  EXPECT_EQ(merge_rules::ShopLevelCap(4, 8), 6);
  EXPECT_EQ(merge_rules::ShopLevelCap(5, 8), 4);
  EXPECT_EQ(merge_rules::ShopLevelCap(6, 1), 3);
  EXPECT_EQ(merge_rules::StockForLevel(2), 20);
  EXPECT_EQ(merge_rules::StockForLevel(3), 10);
  EXPECT_EQ(merge_rules::StockForLevel(6), 1);

  struct Case {
    // Lists only kinds from 3 up, since the lambda below treats 1 and 2 as open in every case.
    std::vector<int> open;
    int entries;
    bool redraws;
  };
  // A redraw is due when the shop has fewer entries than its open kinds call for: 5 are enough
  // with kind 4, 6 with 3 and 4, 8 with 5 added and 9 with 6 as well.
  const std::vector<Case> cases = {
      {{}, 3, false},       {{3}, 4, true},        {{4}, 5, false},         {{4, 3}, 6, false},       {{4}, 4, true},
      {{4, 3, 5}, 7, true}, {{4, 3, 5}, 8, false}, {{4, 3, 5, 6}, 8, true}, {{4, 3, 5, 6}, 9, false},
  };
  for (const Case& each : cases) {
    const auto open = [&](int kind) { return kind <= 2 || std::ranges::find(each.open, kind) != each.open.end(); };
    EXPECT_EQ(merge_rules::ShopRedrawsSameDay(each.entries, open), each.redraws) << each.entries;
  }
}

TEST(MergeHomeButtons, CountToTheEndOfTheirHalfOfTheMonth) {
  struct Case {
    DateTime now;
    std::string_view shown;
  };
  // The first half ends as the 16th begins, so noon on the 3rd leaves 12 and a half days. The
  // second half runs to the end of the month, which is why its length needs the number of days.
  const std::vector<Case> cases = {
      {DateTime(2026, 3, 15, 23), "60:00"},
      {DateTime(2026, 3, 16, 0), "16d 0h"},
      {DateTime(2026, 3, 31, 12), "12h 0m"},
      {DateTime(2026, 3, 3, 12), "12d 12h"},
  };
  for (const Case& each : cases) {
    const int days = DateTime::DaysInMonth(each.now.year(), each.now.month());
    EXPECT_EQ(FormatEventCountdown(SecondsLeftInHalfMonth(each.now, days)), each.shown) << each.now.ToString();
  }
}

}  // namespace
}  // namespace orvane
