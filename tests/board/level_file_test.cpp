/*
 * Checks how the text of a level file becomes a level, what a refusal leaves behind, and how
 * levels are rated and drawn. Most tests write a resource file and then ask the one shared
 * MapManager for that level number, so the data passes through LevelToText on its way out and
 * through the parser on its way back. The manager remembers a refusal, which is why a test that
 * writes a refused file again calls Retry or Forget before it asks again. The outline test at the
 * end needs no manager and compares the codes that a sketch builds.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/model/level_text.h"
#include "board/model/map_manager.h"
#include "board/model/outline.h"
#include "dev/bot/level_sketch.h"
#include "foundation/save/save_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/resource_files.h"

namespace orvane {
namespace {

class LevelFileTest : public EngineTest {
 protected:
  // Many tests provoke refusals on purpose. Those that read stderr raise the level to kError in
  // their body, which runs after this constructor.
  LevelFileTest() { SetLogLevel(LogLevel::kSilent); }

  static MapManager& maps() { return MapManager::Instance(); }
  static std::string LevelText(int difficulty = 0) {
    MapData level = LevelSketch::Filled(3, 2).Build();
    level.difficulty = difficulty;
    return LevelToText(level);
  }
};

TEST_F(LevelFileTest, TheNumberRatesALevelAbove100) {
  // Up to 100 the value in the file stands. Above it a last digit of 5 gives 1 and a 9 gives 2,
  // whatever the file says. Level 110 keeps the file's 1 in its data but is rated 0, so the two
  // calls may differ.
  const struct {
    int level, in_file, loaded, rated;
  } cases[] = {{95, 2, 2, 2}, {99, 0, 0, 0}, {100, 1, 1, 1}, {105, 2, 1, 1}, {109, 0, 2, 2}, {110, 1, 1, 0}};
  for (const auto& [level, in_file, loaded, rated] : cases) {
    WriteResource(fmt::format("maps/map{}", level), LevelText(in_file));
    EXPECT_EQ(maps().GetMapData(level)->difficulty, loaded) << level;
    EXPECT_EQ(maps().GetDifficulty(level), rated) << level;
  }
}

TEST_F(LevelFileTest, AFailedReadGivesNoLevelAndKeepsTheLastGoodOne) {
  WriteResource("maps/map1", LevelText());
  const auto first = maps().GetMapData(1);
  ASSERT_TRUE(first);
  // The failures in turn: JSON that is cut off, an array in place of an object, one board cell
  // where 2 x 1 needs two, one ground code where (2 + 1) x (1 + 1) = 6 are needed, and a negative
  // width.
  for (const char* text : {"{\"width\":", "[]", R"({"width":2,"height":1,"boradData":[0],"groundData":[8,8,8,8,8,8]})",
                           R"({"width":2,"height":1,"boradData":[0,0],"groundData":[8]})", R"({"width":-1})"}) {
    // Without this the refusal of the text before would still be the answer, and the new text
    // would go unread.
    maps().Retry();
    WriteResource("maps/map2", text);
    EXPECT_FALSE(maps().GetMapData(2)) << text;
    // The second request is answered from the remembered refusal and must not turn into a level.
    EXPECT_FALSE(maps().GetMapData(2)) << text;
  }
  EXPECT_FALSE(maps().GetMapData(3001));
  EXPECT_EQ(maps().GetDifficulty(2), 0);
  // Compares pointers: level 1 has to be the same object as before, through all the refusals and
  // retries of level 2.
  EXPECT_EQ(maps().GetMapData(1), first);
}

TEST_F(LevelFileTest, ARefusalIsLoggedOnceUntilTheLevelIsTriedAgain) {
  SetLogLevel(LogLevel::kError);
  WriteResource("maps/map2", "[]");
  // Tells whether the file was named on stderr while the requests ran, not how many times.
  const auto logged = [](const std::function<void()>& requests) {
    testing::internal::CaptureStderr();
    requests();
    return testing::internal::GetCapturedStderr().find("maps/map2") != std::string::npos;
  };
  EXPECT_TRUE(logged([] { maps().GetMapData(2); }));
  EXPECT_FALSE(logged([] {
    maps().GetMapData(2);
    maps().GetDifficulty(2);
  }));
  EXPECT_TRUE(logged([] {
    maps().Retry();
    maps().GetMapData(2);
    maps().GetMapData(2);
  }));
  EXPECT_TRUE(logged([] {
    maps().Forget();
    maps().GetMapData(2);
  }));
  // A level that is read again after it was mended plays.
  WriteResource("maps/map2", LevelText());
  // The file is good by now, but the remembered refusal holds until Retry.
  EXPECT_FALSE(maps().GetMapData(2));
  maps().Retry();
  EXPECT_TRUE(maps().GetMapData(2));
}

TEST_F(LevelFileTest, RefusesABoardTooLargeForTheScreenAndALevelWithoutMoves) {
  // Every array is long enough: only the size or the moves make these unplayable.
  const auto level_text = [](int width, int height, int moves) {
    MapData level;
    level.width = width;
    level.height = height;
    level.move = moves;
    level.boradData.assign(size_t(width) * height, CellCode::kPlayable);
    // Ground codes belong to the corners of cells, so there is one more each way: 9 x 11 has 99
    // cells and 10 x 12 = 120 codes. The cast comes before the product so that it is computed in
    // size_t.
    level.groundData.assign(size_t(width + 1) * (height + 1), 8);
    level.creators = {{CreatorCode::kRed, 1}, {CreatorCode::kYellow, 1}};
    return LevelToText(level);
  };
  // 9 x 11 is the largest board here that plays; 10 x 11 and 9 x 12 are each one step beyond it. A
  // single move is enough, while zero or fewer are refused.
  const struct {
    int width, height, moves;
    bool plays;
  } cases[] = {{2, 10000, 20, false}, {1, 10000, 20, false}, {10000, 2, 20, false}, {9, 200, 20, false},
               {10, 11, 20, false},   {9, 12, 20, false},    {9, 11, 0, false},     {3, 3, -5, false},
               {9, 11, 1, true},      {1, 1, 20, true}};
  for (const auto& [width, height, moves, plays] : cases) {
    maps().Forget();
    WriteResource("maps/map2", level_text(width, height, moves));
    EXPECT_EQ(maps().GetMapData(2) != nullptr, plays) << width << " x " << height << ", " << moves << " moves";
  }
}

TEST_F(LevelFileTest, DropsTheTargetsAndCreatorsThatCannotBeUsed) {
  LevelSketch sketch = LevelSketch::Filled(3, 3).Creators({{CreatorCode{18}, 5}, {CreatorCode::kRed, 5}});
  for (const int code : {39, 1, 2, 57, 3, 4, 5}) sketch.Target(static_cast<TargetType>(code), 5);
  // The unusable entries have to go one by one: value() needs a level, so the text as a whole must
  // still be accepted.
  const MapData level = ParseLevel(LevelToText(sketch.Build()), "test").value();
  EXPECT_EQ(ToJsonText(level.creators), R"([{"k":1,"v":5}])");
  // Seven targets go in and four come out. This has to be an ASSERT, since back() on an empty
  // vector is undefined.
  ASSERT_EQ(level.targets.size(), 4u);
  EXPECT_EQ(level.targets.back().type, TargetType::kGreen);
}

TEST_F(LevelFileTest, EachRefusalNamesTheFileAndTheMember) {
  SetLogLevel(LogLevel::kError);
  // Three members hold one bad entry each: creator 18, target 39 and, below, cell code 99 in the
  // middle of the board. The level still loads, and each member is named in the log.
  MapData level = LevelSketch::Filled(3, 3).Creators({{CreatorCode{18}, 5}}).Target(TargetType{39}, 5).Build();
  level.boradData[4] = CellCode{99};
  WriteResource("maps/map12", LevelToText(level));
  WriteResource("maps/map13", "{");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(maps().GetMapData(12));
  EXPECT_FALSE(maps().GetMapData(13));
  WriteResource("maps/map14", R"({"width":12,"height":3,"boradData":[],"groundData":[]})");
  EXPECT_FALSE(maps().GetMapData(14));
  const std::string errors = testing::internal::GetCapturedStderr();
  for (const char* said : {"maps/map12: targets", "maps/map12: creators", "maps/map12: boradData", "maps/map13 ",
                           "maps/map14 is no playable level: width 12"}) {
    EXPECT_NE(errors.find(said), std::string::npos) << said << " in " << errors;
  }

  // Beyond the last level, "no level" is an answer and no fault.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(maps().GetMapData(3001));
  EXPECT_EQ(maps().GetDifficulty(3001), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A text larger than any level is refused before it is parsed, however it reaches the game.
TEST_F(LevelFileTest, RefusesATextLargerThanAnyLevel) {
  SetLogLevel(LogLevel::kError);
  const std::string level = LevelText();
  // JSON allows spaces after the value, so the padded text still parses at exactly kMaxLevelBytes.
  // One more space changes nothing but the size.
  const std::string largest = level + std::string(kMaxLevelBytes - level.size(), ' ');
  EXPECT_TRUE(ParseLevel(largest, "largest"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ParseLevel(largest + ' ', "larger"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(fmt::format("larger is larger than {} bytes, which no level is", kMaxLevelBytes)));
}

TEST_F(LevelFileTest, ReadsEncipheredFiles) {
  WriteResource("map_encrypt/map7", EncryptUtils::EncryptString(LevelText(2)).value());
  WriteResource("map_encrypt/map8", LevelText(2));
  // With the flag set the manager reads from map_encrypt and expects enciphered text, so the plain
  // text of map8 is refused there.
  maps().isEncrypt = true;
  EXPECT_EQ(maps().GetDifficulty(7), 2);
  EXPECT_FALSE(maps().GetMapData(8));
  EXPECT_EQ(EncryptUtils::DecryptString(EncryptUtils::EncryptString("abc").value()), "abc");
  EXPECT_FALSE(EncryptUtils::DecryptString(""));
  EXPECT_FALSE(EncryptUtils::EncryptString(""));
}

TEST_F(LevelFileTest, AChampionRoundDrawsLevelsOfItsOwnSort) {
  Wallet().isChampion = true;
  const struct {
    int round, difficulty;
    std::set<int> last_digits;
  } cases[] = {{35, 1, {5}}, {9, 2, {9}}, {40, 0, {0}}, {37, 0, {1, 2, 3, 4, 6, 7, 8}}};
  // The last digit of the round picks the sort: 35 draws levels that end in 5, 9 those in 9, 40
  // those in 0, and 37 those with one of the seven other digits.
  for (const auto& [round, difficulty, last_digits] : cases) {
    Wallet().championLv = round;
    std::set<int> seen;
    // Enough draws that, if the digits come up evenly, missing one of seven is practically
    // impossible.
    for (int draw = 0; draw < 2000; ++draw) {
      const int level = maps().GetRandomLv();
      ASSERT_TRUE(level >= 300 && level < 3000) << level;
      seen.insert(level % 10);
    }
    EXPECT_EQ(seen, last_digits);
    EXPECT_EQ(maps().GetDifficulty(), difficulty);
  }
}

TEST(OutlineTest, GivesTheCodesThatLevelFilesStore) {
  // The codes run from the top left corner, row by row, with width + 1 in a row: three rows of
  // three give 16. In the third case just the four corners of the lone ? get a code other than 8.
  const std::pair<LevelSketch, std::vector<int>> cases[] = {
      {{"???", "???", "???"}, {10, 7, 17, 0, 67, 11, 1, 47, 77, 1, 11, 57, 30, 27, 37, 40}},
      {{"???", "???", "#??"}, {10, 7, 17, 0, 67, 11, 1, 47, 32, 25, 11, 57, 8, 32, 37, 40}},
      {{"^^^", ":?:", "###"}, {8, 8, 8, 8, 8, 10, 0, 8, 8, 30, 40, 8, 8, 8, 8, 8}},
      {{"??"}, {10, 7, 2, 30, 27, 42}},
      {{"?#", "#?"}, {10, 0, 8, 30, 4, 0, 8, 30, 40}},
  };
  for (const auto& [sketch, codes] : cases) EXPECT_EQ(sketch.Build().groundData, codes);
}

}  // namespace
}  // namespace orvane
