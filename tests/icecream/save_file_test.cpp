/*
 * Pins the text form of the ice-cream save, the rules a saved board has to meet and the tables
 * that follow from the merged level. No scene is opened: saves are built in memory, turned into
 * text and back, or changed a little and handed to the validator.
 */
#include <gtest/gtest.h>

#include "merge/icecream/icecream_board_save.h"

namespace orvane {
namespace {

using Element = IceCreamBoardSaveData::ElementData;

TEST(IceCreamSaveFile, WritesTheCompactTextInFieldOrder) {
  IceCreamBoardSaveData save;
  save.elements.push_back({.row = 0, .col = 1, .id = "1", .level = 1, .lockLevel = 0});
  // Waiting gives the item the position -1, -1, which stands for no cell at all, along with level
  // 1 and lockLevel 0.
  save.removedElements.push_back(Element::Waiting("coin_1"));
  // The whole text is compared, so renaming, moving or adding a field fails here.
  EXPECT_EQ(save.ToJson(false),
            R"({"version":6,"rowCount":7,"colCount":15,"highestMergedLevel":1,"currentCloudOrder":1,)"
            R"("seedSpawnCount":1,"elements":[{"row":0,"col":1,"id":"1","level":1,"lockLevel":0}],)"
            R"("removedElements":[{"row":-1,"col":-1,"id":"coin_1","level":1,"lockLevel":0}]})");
  // Text written with true has to carry the same data, so it is read back and compared in the form
  // written with false.
  const auto back = IceCreamBoardSaveData::FromJson(save.ToJson(true));
  EXPECT_EQ(back.ToJson(false), save.ToJson(false));
}

TEST(IceCreamSaveFile, ReadsBlankTextAsANewBoardAndRefusesBrokenText) {
  EXPECT_TRUE(IceCreamBoardSaveData::FromJson("  \n").elements.empty());
  EXPECT_EQ(IceCreamBoardSaveData::FromJson("null").version, 6);
  // Fields the text leaves out keep their defaults.
  const auto partial = IceCreamBoardSaveData::FromJson(R"({"version":6,"highestMergedLevel":4})");
  EXPECT_EQ(partial.highestMergedLevel, 4);
  EXPECT_TRUE(partial.removedElements.empty());
  // Text that breaks off throws instead of passing for a new board, which would hide the loss of a
  // save.
  EXPECT_ANY_THROW(IceCreamBoardSaveData::FromJson("{\"version\":"));
}

TEST(IceCreamSaveFile, AcceptsOnlyBoardsThatFit) {
  struct Case {
    const char* what;
    void (*change)(IceCreamBoardSaveData&);
    bool valid;
  };
  // Each change is made to a default save, which is valid by the first case, so a refusal comes
  // from that change alone. The limit of 105 per milk equals the board's 7 rows times 15 columns.
  const Case cases[] = {
      {"a new board", [](IceCreamBoardSaveData&) {}, true},
      {"version 5", [](IceCreamBoardSaveData& s) { s.version = 5; }, false},
      {"14 cols", [](IceCreamBoardSaveData& s) { s.colCount = 14; }, false},
      {"level 0", [](IceCreamBoardSaveData& s) { s.highestMergedLevel = 0; }, false},
      {"level 14", [](IceCreamBoardSaveData& s) { s.highestMergedLevel = 14; }, false},
      {"order 0", [](IceCreamBoardSaveData& s) { s.currentCloudOrder = 0; }, false},
      {"order 10", [](IceCreamBoardSaveData& s) { s.currentCloudOrder = 10; }, false},
      {"0 per milk", [](IceCreamBoardSaveData& s) { s.seedSpawnCount = 0; }, false},
      {"106 per milk", [](IceCreamBoardSaveData& s) { s.seedSpawnCount = 106; }, false},
      {"105 per milk", [](IceCreamBoardSaveData& s) { s.seedSpawnCount = 105; }, true},
      {"two items on a cell",
       [](IceCreamBoardSaveData& s) {
         // The ids differ, so it is the shared cell that gets the save refused.
         s.elements = {{.row = 2, .col = 3, .id = "1"}, {.row = 2, .col = 3, .id = "2"}};
       },
       false},
      {"an item without an id", [](IceCreamBoardSaveData& s) { s.elements = {{.row = 2, .col = 3, .id = ""}}; }, false},
      {"an item in the scrolled band",
       [](IceCreamBoardSaveData& s) {
         // At order 6 two columns are inactive, and column 1 is one of them.
         s.currentCloudOrder = 6;
         s.elements = {{.row = 0, .col = 1, .id = "1"}};
       },
       false},
      {"a waiting item half placed",
       [](IceCreamBoardSaveData& s) { s.removedElements = {{.row = -1, .col = 3, .id = "1"}}; }, false},
      {"a waiting item from the scrolled band",
       [](IceCreamBoardSaveData& s) {
         // The same column is fine for a waiting item. Two entries at -1, -1 do not clash either,
         // as that is no cell.
         s.currentCloudOrder = 6;
         s.removedElements = {{.row = 4, .col = 1, .id = "1"}, Element::Waiting("1"), Element::Waiting("1")};
       },
       true},
      {"two waiting items from one cell",
       [](IceCreamBoardSaveData& s) {
         // A real cell may be named only once among the waiting items, even with different ids.
         s.currentCloudOrder = 6;
         s.removedElements = {{.row = 4, .col = 1, .id = "1"}, {.row = 4, .col = 1, .id = "2"}};
       },
       false},
  };
  for (const Case& c : cases) {
    IceCreamBoardSaveData save;
    c.change(save);
    EXPECT_EQ(icecream::IsValidBoardSave(save), c.valid) << c.what << ": " << icecream::InvalidBoardSaveReason(save);
  }
}

TEST(IceCreamRules, CloudOrdersBandsAndRewardsFollowTheLevel) {
  // Indexed by level - 1: level 4 still has order 1, level 5 has order 2, level 12 reaches 9 and
  // level 13 stays there. Level 9 gives order 6, the first order with inactive columns below.
  const int orders[] = {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
  for (int level = 1; level <= 13; ++level) EXPECT_EQ(icecream::GetCloudOrderForMergedLevel(level), orders[level - 1]);
  EXPECT_EQ(icecream::GetInactiveBottomColumnCount(5), 0);
  EXPECT_EQ(icecream::GetInactiveBottomColumnCount(6), 2);
  EXPECT_EQ(icecream::GetInactiveBottomColumnCount(9), 8);
  EXPECT_TRUE(icecream::MergeRewardsFor(4).empty());
  EXPECT_EQ(icecream::MergeRewardsFor(5), std::vector<std::string>{"tool_1"});
  EXPECT_EQ(icecream::MergeRewardsFor(6), std::vector<std::string>{"tool_1"});
  EXPECT_EQ(icecream::MergeRewardsFor(7), (std::vector<std::string>{"tool_1", "coin_1"}));
  EXPECT_EQ(icecream::MergeRewardsFor(9), (std::vector<std::string>{"tool_2", "coin_1"}));
  EXPECT_EQ(icecream::MergeRewardsFor(11), (std::vector<std::string>{"tool_2", "coin_2"}));
  EXPECT_EQ(icecream::PigCoinLevels(1), (std::vector<int>{1, 1, 1, 2, 2}));
  EXPECT_EQ(icecream::PigCoinLevels(3).size(), 11u);
}

}  // namespace
}  // namespace orvane
