/*
 * Proves that the level check notices each kind of bad value. Every case takes a shipped level
 * that passes, spoils one thing in it and expects a finding with the given words. A case is a
 * level number, a change to the map and a piece of the message; most changes are built by Entry,
 * which looks up the list entry to spoil when the change is run, not when the table is made.
 */
#include "dev/levels/check/check.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dev/levels/model/survey.h"

namespace orvane {
namespace {

using List = std::vector<ObjElement> MapData::*;
using Change = std::function<void(MapData&)>;

/// A shipped level, without the rules that go by its number.
CampaignLevel Shipped(int number) {
  // The number only picks the file, so 9 reads map9.json; it is wiped from the level right after.
  CampaignLevel level = CampaignFiles::ReadFile(fmt::format("content/levels/map{}.json", number));
  level.number = 0;
  return level;
}

/// Changes the first entry of the list with that kind, and with that type unless it is -1.
Change Entry(List list, int kind, std::function<void(ObjElement&)> change, int type = -1) {
  // Captures by value, because the change runs long after Entry has returned and its parameters
  // are gone.
  return [=](MapData& level) {
    // Takes the first match only, so other entries of the same kind keep their shipped values.
    // With the default type of -1 the kind alone decides.
    const auto found = std::ranges::find_if(
        level.*list, [&](const ObjElement& entry) { return entry.kind == kind && (type < 0 || entry.type == type); });
    // Stops before the end iterator would be dereferenced. It leaves only this lambda, so the test
    // goes on to check an unchanged level and reports that the finding is absent as well.
    ASSERT_NE(found, (level.*list).end()) << "the level has no such entry";
    change(*found);
  };
}

// Each field of a level file, just outside what the format allows it, in a shipped level that has that field.
TEST(LevelCheckTest, RefusesEveryFieldOutsideItsRange) {
  // These three build edits that overwrite a single field and leave the rest of the entry as
  // shipped, so that a finding can be traced to that one value.
  const auto type = [](int value) { return [=](ObjElement& entry) { entry.type = value; }; };
  const auto level = [](int value) { return [=](ObjElement& entry) { entry.level = value; }; };
  const auto text = [](std::string value) { return [=](ObjElement& entry) { entry.specified = value; }; };
  // Pointers to members name a list without needing a level, so the table can say where to look
  // before any file has been read.
  constexpr List kBoxes = &MapData::objBoxes;
  constexpr List kSmall = &MapData::objObstacles;
  constexpr List kBig = &MapData::objBigObstacles;
  constexpr List kCages = &MapData::objCage;
  constexpr List kCovers = &MapData::objRubber;
  // For example, level 9 with Entry(kBoxes, 0, level(5), 6) finds the first box of kind 0 and type
  // 6 and sets its level to 5. Rules that cover several fields with one message have a row for
  // each way to break them: the cage rule about a group, a direction and an end point has six. To
  // add a row, choose a level that really holds such an entry.
  const struct {
    int number;
    Change change;
    // Part of the message is enough, so a row need not repeat the words around it.
    const char* finding;
  } cases[] = {
      {1, [](MapData& m) { m.mode = 1; }, "mode must be 0"},
      {1, [](MapData& m) { m.difficulty = 3; }, "difficulty must be 0 to 2"},
      {1, [](MapData& m) { m.difficulty = -1; }, "difficulty must be 0 to 2"},
      {1, [](MapData& m) { m.move = 0; }, "moves must be 15 to 40"},
      {1, [](MapData& m) { m.boradData[0] = CellCode{1}; }, "boradData has an unknown code"},
      {1, [](MapData& m) { m.creators[0].k = CreatorCode{18}; }, "a creator is unknown"},
      {1, [](MapData& m) { m.creators[0].v = 100'001; }, "a creator's weight is above 100000"},
      {1, [](MapData& m) { m.targets[0].num = 0; }, "asks for nothing"},
      {1, [](MapData& m) { m.targets[0].type = TargetType{99}; }, "is unknown"},
      {1, Entry(kBoxes, 0, [](ObjElement& e) { e.x = 9; }), "lies off the board"},
      // Pieces.
      {9, Entry(kBoxes, 0, level(5), 6), "names no special"},
      {9, Entry(kBoxes, 0, level(-1), 6), "names no special"},
      {46, Entry(kBoxes, 0, level(3), 7), "an entry places nothing"},
      {1, Entry(kBoxes, 0, type(8)), "an entry places nothing"},
      {192, Entry(kBoxes, 4, level(5)), "has no such layer"},
      {272, Entry(kBoxes, 9, text("16")), "needs up to four digits 1 to 5"},
      {42, Entry(kBoxes, 2, text("x")), "takes no text"},
      // Small obstacles.
      {4, Entry(kSmall, 0, level(6)), "has no such layer"},
      {82, Entry(kSmall, 2, level(0)), "has no such layer"},
      {152, Entry(kSmall, 3, type(5)), "needs level 1, a direction and a length"},
      {152, Entry(kSmall, 3, level(2)), "needs level 1, a direction and a length"},
      {312, Entry(kSmall, 8, text("1")), "needs level 1, a direction and a length"},
      {172, Entry(kSmall, 5, type(0)), "groups are numbered from 1"},
      {212, Entry(kSmall, 7, type(6)), "needs a colour, a direction and a count"},
      {212, Entry(kSmall, 7, level(5)), "needs a colour, a direction and a count"},
      {212, Entry(kSmall, 7, text("")), "needs a colour, a direction and a count"},
      {472, Entry(kSmall, 13, level(5)), "needs a way 1 to 4"},
      {502, Entry(kSmall, 14, level(5)), "has no such picture"},
      {392, Entry(kSmall, 18, level(3)), "neither lies nor stands"},
      {122, Entry(kSmall, 4, text("2")), "takes no text"},
      // Big obstacles.
      {62, Entry(kBig, 1, text("12")), "needs four colour digits or none"},
      {62, Entry(kBig, 1, text("1236")), "needs four colour digits or none"},
      {282, Entry(kBig, 6, type(6)), "needs a first colour and colour digits"},
      {282, Entry(kBig, 6, text("19")), "needs a first colour and colour digits"},
      {522, Entry(kBig, 13, text("0")), "needs a number of at least 1"},
      // Floors, cages and track arrows.
      {12, Entry(&MapData::objFloor, 0, level(4)), "has no such layer"},
      {52, Entry(kCages, 0, level(3)), "has no such layer"},
      {502, Entry(kCages, 1, level(99)), "needs a group from 1, a direction and an end point"},
      {502, Entry(kCages, 1, level(0)), "needs a group from 1, a direction and an end point"},
      {502, Entry(kCages, 1, text("999:-999")), "needs a group from 1, a direction and an end point"},
      {502, Entry(kCages, 1, text("abc")), "needs a group from 1, a direction and an end point"},
      {502, Entry(kCages, 1, text("1:2:3")), "needs a group from 1, a direction and an end point"},
      {502, Entry(kCages, 1, type(0)), "needs a group from 1, a direction and an end point"},
      {502, [](MapData& m) { m.objCage.push_back({1, 1, 1, "", 2, 0}); }, "stands on no track tile"},
      // Covers.
      {142, Entry(kCovers, 1, level(10)), "its number must be 1 to 9"},
      {142, [](MapData& m) { std::ranges::find(m.objRubber, "", &ObjElement::specified)->specified = "RED:1:1:1"; },
       "only its top left cell has a text"},
      {552, Entry(kCovers, 3, level(7)), "has no such shape"},
      {102, Entry(kCovers, 0, text("1")), "takes no text"},
      // Exits and spawners.
      {72, [](MapData& m) { m.objTp[0].type = 1; }, "an exit needs type 2"},
      {72, [](MapData& m) { m.objTp[0].y = -1; }, "an exit needs type 2 and a cell of the board"},
      {90, Entry(&MapData::objSetup, 0, text("16")), "its digits must be 1 to 5"},
      {18, Entry(&MapData::objSetup, 2, text("x")), "the spawner's text is no number"},
      {60, Entry(&MapData::objSetup, 4, text("12345")), "a choice has more than four digits"},
      {18, Entry(&MapData::objSetup, 2, [](ObjElement& e) { e.kind = 18; }), "the spawner's code is unknown"},
  };
  // Rows can share both a level and a finding, so the index is what tells them apart in a failure.
  for (int index = 0; const auto& [number, change, finding] : cases) {
    SCOPED_TRACE(testing::Message() << "case " << index++ << ", level " << number << ": " << finding);
    // Read afresh for each row, so that no change carries over into the next.
    CampaignLevel shipped = Shipped(number);
    // The level must pass before it is spoiled. Otherwise the finding might have been there
    // already, and the row would prove nothing. A failure here ends the whole test, and later rows
    // do not run.
    ASSERT_EQ(CheckLevel(shipped), std::vector<std::string>{});
    change(shipped.map);
    // Other findings may stand beside the expected one, since one bad value can break more than
    // one rule.
    EXPECT_THAT(CheckLevel(shipped), testing::Contains(testing::HasSubstr(finding)));
  }
}

}  // namespace
}  // namespace orvane
