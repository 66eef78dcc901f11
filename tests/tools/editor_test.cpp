/*
 * Checks the level editor from its data up to its screen, together with the debug menu that leads
 * to it. The first tests work on LevelDocument alone, with no game running. Those on EditorTest
 * drive a running game by script lines: a level made on the editor's screen is saved as a text
 * file under Resources/maps, opened again from there and played on the board, whose state is then
 * read back. The debug menu depends on Global.isDebug, so a test has to set it, or earn it by
 * tapping, before it opens the menu.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "board/game_control.h"
#include "board/model/level_text.h"
#include "board/scene/map_ground.h"
#include "engine/catalog/catalog.h"
#include "engine/platform/device.h"
#include "engine/scene/app.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "foundation/save/save_manager.h"
#include "level/statistics/level_record_manager.h"
#include "tests/support/game_test.h"
#include "tools/debug/readout_panels.h"
#include "tools/editor/board_preview.h"
#include "tools/editor/editor_config.h"

namespace orvane {
namespace {

using enum ObjectType;
using testing::ElementsAre;
using testing::Field;

TEST(LevelDocumentTest, AnObjectReplacesOnlyThoseThatCannotShareItsCell) {
  const struct {
    ObjectType first, second;
    bool first_stays;
  } cases[] = {{OBSTACLE, BOX, false}, {BOX, BIGOBSTACLE, false}, {PaoPao, CAGE, false}, {CAGE, PaoPao, false},
               {BOX, FLOOR, true},     {BOX, SETUP, true},        {CAGE, RUBBER, true}};
  for (const auto& [first, second, first_stays] : cases) {
    LevelDocument document(2, 2);
    document.Place(first, {});
    document.Place(second, {});
    // The flag doubles as the expected count: false is 0 objects left in the first layer, true is
    // 1. Both objects go to cell (0, 0), the default position.
    EXPECT_EQ(document.objects(first).size(), first_stays)
        << static_cast<int>(first) << " " << static_cast<int>(second);
    EXPECT_EQ(document.objects(second).size(), 1u);
  }
}

// The two obstacle layers count as one for the brush: OBSTACLE takes a BIGOBSTACLE away and the
// reverse. CAGE and PaoPao do not, although placing one replaces the other, so the CAGE brush
// leaves a PaoPao alone.
TEST(LevelDocumentTest, TheDeleteToggleTakesOnlyWhatItsBrushNames) {
  const struct {
    std::vector<ObjectType> placed;
    ObjectType brush;
    std::vector<ObjectType> left;
  } cases[] = {
      {{BOX, FLOOR, CAGE}, CAGE, {BOX, FLOOR}},  {{BOX, PaoPao}, CAGE, {BOX, PaoPao}},
      {{BIGOBSTACLE, FLOOR}, OBSTACLE, {FLOOR}}, {{OBSTACLE, GRASS}, BIGOBSTACLE, {GRASS}},
      {{BOX, FLOOR}, OBSTACLE, {BOX, FLOOR}},    {{BOX, SETUP, ICE}, BOX, {ICE, SETUP}},
      {{RUBBER, GRASS}, GRASS, {RUBBER}},
  };
  for (const auto& [placed, brush, left] : cases) {
    LevelDocument document(1, 1);
    for (const ObjectType layer : placed) document.Place(layer, {});
    document.Delete(brush, {0, 0});
    std::vector<ObjectType> found;
    // The order of this list is the order of found, so the left column of the table has to follow
    // it, as in {ICE, SETUP}, and not the order of placing.
    for (const ObjectType layer : {BOX, OBSTACLE, FLOOR, BIGOBSTACLE, RUBBER, CAGE, PaoPao, GRASS, ICE, SETUP}) {
      if (!document.objects(layer).empty()) found.push_back(layer);
    }
    EXPECT_EQ(found, left) << "deleting " << static_cast<int>(brush) << " from " << placed.size() << " objects";
  }
}

// A new mark gets the number of marks then present, itself included, kept in its level field.
// Marks 1, 2, 3 lose the middle one, which leaves 1 and 3; the next is the third mark and gets 3
// as well. Turning the document into a level and opening that numbers them 1, 2, 3 again.
TEST(LevelDocumentTest, MarksAreNumberedAsTheyComeAndAgainWhenOpened) {
  LevelDocument document(4, 1);
  for (int x : {0, 1, 2}) document.Place(TP, {.x = x});
  document.Delete(TP, {1, 0});
  document.Place(TP, {.x = 3});
  const auto numbered = [](int number) { return Field(&ObjElement::level, number); };
  EXPECT_THAT(document.objects(TP), ElementsAre(numbered(1), numbered(3), numbered(3)));
  EXPECT_THAT(LevelDocument(document.ToLevel()).objects(TP), ElementsAre(numbered(1), numbered(2), numbered(3)));
}

// The outline holds one code for each corner of the grid, (width + 1) * (height + 1) in all, so a
// single cell has four and a 3 by 3 board sixteen.
TEST(LevelDocumentTest, TheOutlineFollowsTheCellsAroundEachCorner) {
  const auto outline = [](int width, int height, std::vector<Cell> gaps) {
    LevelDocument document(width, height);
    for (const Cell gap : gaps) document.PaintCode(gap, CellCode::kGap);
    return document.outline();
  };
  // Rows of corners from the top.
  EXPECT_THAT(outline(1, 1, {}), ElementsAre(10, 0, 30, 40));
  // Cell rows count from the bottom while corner rows count from the top: the gap {0, 1} is the
  // upper left cell and {1, 0} the lower right one. The first and last corners therefore touch no
  // cell and get 8, the code that a board of nothing but gaps has at each corner.
  EXPECT_THAT(outline(2, 2, {{0, 1}, {1, 0}}), ElementsAre(8, 12, 2, 12, 23, 42, 32, 42, 8));
  EXPECT_THAT(outline(3, 3, {{1, 1}}), ElementsAre(10, 7, 17, 0, 67, 35, 25, 47, 77, 15, 5, 57, 30, 27, 37, 40));
  EXPECT_THAT(outline(2, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}), testing::Each(8));

  const std::vector<int> full = outline(9, 11, {});
  EXPECT_THAT(std::vector(full.begin(), full.begin() + 4), ElementsAre(10, 7, 17, 7));
  EXPECT_EQ(full.back(), 40);
  LevelDocument document(9, 11);
  // A cell blocked and then freed must give back the first outline, so the codes depend on the
  // cells as they are now and not on how they were painted.
  document.PaintCode({4, 4}, CellCode::kBlocker);
  document.PaintCode({4, 4}, CellCode::kPlayable);
  EXPECT_EQ(document.outline(), full);
}

TEST(LevelDocumentTest, AFileIsCheckedBeforeItIsOpened) {
  // The smallest useful valid level: 2 * 2 cells need four codes, and their 3 * 3 corners need
  // nine ground values. The box kind of 40 also shows that Problem does not refuse a level for a
  // high kind.
  MapData good{.width = 2,
               .height = 2,
               .boradData = {CellCode::kPlayable, CellCode::kBlocker, CellCode::kPlayable, CellCode::kPlayable},
               .groundData = std::vector<int>(9)};
  good.objBoxes.push_back({.kind = 40, .type = 0, .level = 0, .x = 1, .y = 1});
  good.objTp.push_back({.type = 2, .x = 0, .y = 0});
  // If this level had a fault of its own, the loop below would pass without testing anything, so
  // the test stops here.
  ASSERT_EQ(LevelDocument::Problem(good), std::nullopt);
  const std::function<void(MapData&)> faults[] = {
      [](MapData& level) { level.width = 10; },
      [](MapData& level) { level.height = 0; },
      [](MapData& level) { level.difficulty = 3; },
      [](MapData& level) { level.boradData.pop_back(); },
      [](MapData& level) { level.boradData[0] = CellCode(-4); },
      [](MapData& level) { level.groundData.pop_back(); },
      [](MapData& level) { level.targets.push_back({TargetType(57), 1}); },
      [](MapData& level) { level.creators.push_back({CreatorCode(0), 1}); },
      [](MapData& level) { level.creators.push_back({CreatorCode(18), 1}); },
      [](MapData& level) { level.objBoxes[0].x = 2; },
      [](MapData& level) { level.objFloor.push_back({.x = 0, .y = -1}); },
      [](MapData& level) { level.objTp[0].type = 3; },
  };
  for (size_t i = 0; i < std::size(faults); ++i) {
    // Each fault goes into a fresh copy, so one cannot hide behind another. Positions start at 0,
    // so x = 2 is already outside a width of 2.
    MapData level = good;
    faults[i](level);
    EXPECT_NE(LevelDocument::Problem(level), std::nullopt) << "fault " << i;
  }
}

class EditorTest : public GameTest {
 protected:
  // Empties the field before typing: the caret goes to the end and backspace is pressed until no
  // text is left. The limit of 20 presses ends the loop for a field that does not empty, so a
  // longer text would keep its beginning. Enter closes the entry.
  void Type(std::string_view field, std::string_view text) {
    Run(fmt::format("tap {}\nkey end", field));
    for (int key = 0; key < 20 && !NodeAt(field).Get<TextField>().text().empty(); ++key) Run("key backspace");
    Run(fmt::format("type {}\nkey enter", text));
  }
  // Options count from 0. For the board's size each step takes one away: option 2 gives 9 rows in
  // place of 11 and 7 columns in place of 9.
  void Choose(std::string_view dropdown, int option) { Run(fmt::format("tap {}\ntap option{}", dropdown, option)); }
  // Needs a board on the screen and Global.isDebug set; without the flag the settings open with no
  // TestMode and the script's until fails.
  void OpenDebugMenu() { Run("wait 3\ntap settingBtn\nuntil TestMode"); }
};

TEST_F(EditorTest, EveryShippedLevelKeepsItsObjectsThroughTheEditorAndHasTheirPictures) {
  const EditorConfig config = EditorConfig::Load();
  int number = 1;
  // Levels are numbered without a break from 1, and the first number with no text ends the loop.
  // The check after the loop demands that at least 40 were found, since an empty catalog would
  // otherwise pass.
  for (; const auto text = Catalog::Instance().FindText(fmt::format("maps/map{}", number)); ++number) {
    const MapData level = ParseLevel(*text, "").value();
    ASSERT_EQ(LevelDocument::Problem(level), std::nullopt) << number;
    const LevelDocument document(level);
    const MapData saved = document.ToLevel();
    EXPECT_EQ(saved.boradData, level.boradData) << number;
    // Only the number of objects is compared for these. The marks in objTp, for one, are numbered
    // anew when a document is opened, so their values may differ from the file.
    for (const auto list : {&MapData::objRubber, &MapData::objTp, &MapData::objSetup}) {
      EXPECT_EQ((saved.*list).size(), (level.*list).size()) << number;
    }
    // These keep every value, though not their order in the file.
    const auto sorted = [](std::vector<ObjElement> objects) {
      // Sorting by the whole JSON text leaves no two different objects tied, so two lists with the
      // same objects in another order become equal.
      std::ranges::sort(objects, {}, [](const ObjElement& object) { return ToJsonText(object); });
      return objects;
    };
    for (const auto list : {&MapData::objBoxes, &MapData::objObstacles, &MapData::objBigObstacles, &MapData::objCage,
                            &MapData::objFloor}) {
      EXPECT_EQ(ToJsonText(sorted(saved.*list)), ToJsonText(sorted(level.*list))) << number;
    }
    for (const ObjectType layer : {BOX, OBSTACLE, FLOOR, BIGOBSTACLE, RUBBER, CAGE}) {
      for (const ObjElement& object : document.objects(layer)) {
        const auto& kinds = config.kinds(layer);
        // The assertions on kind and type stop the test before the vectors are indexed out of
        // range.
        ASSERT_LT(object.kind, std::ssize(kinds)) << number << " layer " << static_cast<int>(layer);
        const auto& types = kinds[object.kind].types;
        // Types count from 1 in a level and from 0 in the config, and 0 is taken as 1: types 0 and
        // 1 both give index 0, type 3 gives index 2. The level is brought to an index in a similar
        // way, from the first level of its kind.
        const int type = std::max(object.type, 1) - 1;
        ASSERT_LT(type, std::ssize(types)) << number << " " << ToJsonText(object);
        const int level = std::max(object.level - FirstLevelOf(layer, object), 0);
        EXPECT_LT(level, std::ssize(types[type].pictures)) << number << " " << ToJsonText(object);
        Catalog::Instance().Picture(config.PictureOf(layer, object));
      }
    }
  }
  EXPECT_GT(number, 40);
}

TEST_F(EditorTest, EachPreviewStandsFromItsCellAndSpansTheCellsOfItsKind) {
  const struct {
    ObjectType layer;
    ObjElement object;
    Vec2 offset, size;
  } cases[] = {
      {BIGOBSTACLE, {.kind = 6, .type = 1, .level = 1}, {80, -80}, {248, 248}},
      {BIGOBSTACLE, {.kind = 12, .type = 1, .level = 1}, {80, -80}, {248, 248}},
      {BIGOBSTACLE, {.kind = 11, .type = 1, .level = 1}, {80, -40}, {240, 224}},
      {BIGOBSTACLE, {.kind = 13, .type = 1, .level = 1}, {40, -80}, {240, 240}},
      {BIGOBSTACLE, {.kind = 0, .type = 1, .level = 1}, {40, -40}, {168, 168}},
      {OBSTACLE, {.kind = 18, .type = 1, .level = 1}, {40, 0}, {160, 160}},
      {OBSTACLE, {.kind = 18, .type = 1, .level = 2}, {0, -40}, {160, 160}},
      {OBSTACLE, {.kind = 0, .type = 1, .level = 1}, {0, 0}, {80, 80}},
      {RUBBER, {.kind = 3, .type = 1, .level = 1}, {0, -40}, {168, 168}},
      {RUBBER, {.kind = 3, .type = 1, .level = 2}, {0, -80}, {248, 248}},
      {RUBBER, {.kind = 3, .type = 1, .level = 3}, {0, -160}, {408, 408}},
      {RUBBER, {.kind = 3, .type = 1, .level = 4}, {40, 0}, {168, 168}},
      {RUBBER, {.kind = 3, .type = 1, .level = 5}, {80, 0}, {248, 248}},
      {RUBBER, {.kind = 3, .type = 1, .level = 6}, {120, -40}, {328, 328}},
      {RUBBER, {.kind = 3, .type = 1, .level = 7}, {0, 0}, {80, 80}},
      {RUBBER, {.kind = 0, .type = 1, .level = 1}, {0, 0}, {89.6f, 89.6f}},
      {FLOOR, {.kind = 0, .type = 1, .level = 1}, {0, 0}, {96, 96}},
      {SETUP, {.kind = 1}, {0, 25}, {72, 72}},
  };
  Run("home quiet");
  BoardPreview& preview = SceneRoot().AddChild("probe").Add<BoardPreview>();
  const EditorConfig config = EditorConfig::Load();
  for (const auto& [layer, object, offset, size] : cases) {
    LevelDocument document(6, 6);
    // The table leaves the position out, as each object is put on cell (1, 4). Only offsets from
    // that cell's centre are compared, so the cell's own place does not enter the table.
    ObjElement placed = object;
    placed.x = 1;
    placed.y = 4;
    document.Place(layer, placed);
    // The same preview shows one document after another, so Show has to clear the former object,
    // or the lookup below could find the old one.
    preview.Show(document, config);
    const Node& shown = preview.node().Child("previews/object");
    // The board's middle is (3, 3) in cells and a cell's centre lies half a cell further, so cell
    // (1, 4) stands at (-1.5, 1.5) cells from the middle.
    const Vec2 cell = (Vec2(1, 4) - Vec2(3, 3) + 0.5f) * kCellSize;
    const std::string name =
        fmt::format("layer {} kind {} level {}", static_cast<int>(layer), object.kind, object.level);
    EXPECT_NEAR(shown.local_position().x - cell.x, offset.x, 0.01f) << name;
    EXPECT_NEAR(shown.local_position().y - cell.y, offset.y, 0.01f) << name;
    const Node& picture = shown.Child("picture");
    EXPECT_NEAR(picture.size().x * picture.scale().x, size.x, 0.01f) << name;
    EXPECT_NEAR(picture.size().y * picture.scale().y, size.y, 0.01f) << name;
  }

  // The alien's square picture is stretched to the three cells and a little less than the two rows it stands on.
  LevelDocument document(6, 6);
  document.Place(BIGOBSTACLE, {.kind = 11, .type = 1, .level = 1, .x = 1, .y = 4});
  preview.Show(document, config);
  const Node& alien = preview.node().Child("previews/object/picture");
  const PictureAsset& art = *alien.Get<Image>().picture();
  ASSERT_EQ(art.size.x, art.size.y);
  // A picture that keeps its proportions fills the shorter side of its node, so one factor serves
  // both axes. The stretch comes from the node's scale, which differs between x and y. The art
  // must be square, as asserted above, for its width to stand for both sides.
  const float fit = std::min(alien.size().x, alien.size().y) / art.size.x;
  EXPECT_NEAR(art.size.x * fit * alien.scale().x, 240, 0.01f);
  EXPECT_NEAR(art.size.y * fit * alien.scale().y, 224, 0.01f);
}

TEST_F(EditorTest, TheSummaryCountsEachKindInTheOrderThatItFirstAppearsFromTheTop) {
  LevelDocument document(3, 3);
  document.Place(BOX, {.x = 0, .y = 0});
  document.Place(BOX, {.x = 1, .y = 0});
  document.Place(BOX, {.kind = 2, .x = 2, .y = 2});
  document.Place(BIGOBSTACLE, {.x = 0, .y = 2});
  document.Place(FLOOR, {.kind = 99, .x = 1, .y = 1});
  document.Place(CAGE, {.x = 2, .y = 0});
  // The gap and the masked hole do not count as cells, which leaves 7 of the 9. The two boxes of
  // kind 0 were placed first but stand in the bottom row, so their line comes second in the
  // summary.
  document.PaintCode({1, 1}, CellCode::kGap);
  document.PaintCode({2, 1}, CellCode::kMaskedHole);
  EXPECT_EQ(ElementSummary(document, EditorConfig::Load()),
            "[格子数量]7\n[Vase, shell] 1\n[Piece] 2\n[Book cabinet] 1\n[] 1\n");
}

TEST_F(EditorTest, ALevelIsMadeTestedReopenedAndChanged) {
  Run("set Global.isDebug true\nlevel 3");
  OpenDebugMenu();
  Run("tap editBtn\nuntil activateBtn");
  Choose("dropMapRow", 2);
  Choose("dropMapCol", 2);
  Run("tap activateBtn");
  Type("moveInput", "15");
  Choose("targetDrop_1", 1);
  Type("targetInput_1", "10");
  for (int color = 1; color <= 4; ++color) Type(fmt::format("creatorInput_{}", color), "1");
  Run("tap tab0\ntap code1\ntap gezi_3_4\ntap object0\ntap gezi_0_0\ntap special2\ntap gezi_6_0\ntap tab3\ntap "
      "countBtn");
  // Nine rows of seven make 63 cells, less the one painted at gezi_3_4.
  const std::string summary = "[格子数量]62\n[Piece] 2\n";
  EXPECT_EQ(NodeAt("showTargetText").Get<Label>().text(), summary);
  Type("inputLevel", "12");
  Run("tap saveBtn\ntap yesBtn\ntap testBtn\nwait 3");
  const JsonValue board = JsonValue::Parse(Run("board")).value();
  EXPECT_EQ(board["moves"].AsInt(), 15);
  EXPECT_EQ(board["targets"].ToText(), R"([{"type":1,"left":10}])");
  // The board lists its rows from the top, while the editor counts them from the bottom: with nine
  // rows, gezi_0_0 and gezi_6_0 are in row 8 and gezi_3_4 is in row 4.
  const std::string top_row = board["rows"].items()[0].AsString();
  const std::string hole_row = board["rows"].items()[4].AsString();
  const std::string bottom_row = board["rows"].items()[8].AsString();
  EXPECT_EQ(top_row.size(), 7u);
  EXPECT_EQ(hole_row[3], ':') << hole_row;
  EXPECT_EQ(bottom_row[0], 'R') << bottom_row;
  EXPECT_EQ(bottom_row[6], 'T') << bottom_row;
  OpenDebugMenu();

  // The level number is still 12 from before. The same summary after opening shows that the saved
  // file holds the cells and objects that were drawn.
  Run("tap editBtn\ntap deleteBtn\ntap openBtn\ntap yesBtn\ntap tab3\ntap countBtn");
  EXPECT_EQ(NodeAt("showTargetText").Get<Label>().text(), summary);
  Run("tap tab2");
  Type("moveInput", "9");
  Run("tap saveBtn\ntap yesBtn\ntap testBtn\nwait 3");
  // The test play has the moves of the second save, so the changed file was read again and the
  // first version was not kept.
  EXPECT_EQ(GameControl::Current().m_moveNum, 9);
}

TEST_F(EditorTest, BadNamesFilesAndNumbersGiveANoticeAndChangeNothing) {
  // Well-formed JSON whose single cell code does not match the nine cells of its size, so it is
  // the level check that refuses it, by the name of the field.
  Storage::Instance().WriteNow("Resources/maps/map7.txt", R"({"width": 3, "height": 3, "boradData": [0]})");
  Run("open EditorScene\ntap activateBtn");
  Choose("targetDrop_1", 1);
  // A name is a level number, with an optional part as in 12-3. Signs, slashes, leading zeros, a
  // dangling dash and a third number are refused, which also keeps path characters out of the file
  // name.
  for (const std::string_view name : {"../", "1/2", "12-", "-3", "12-3-4", "x", "012"}) {
    Type("inputLevel", name);
    Run("tap saveBtn\nexpect text:请输入关卡\ntap yesBtn\nexpect no MessageBox");
  }
  Type("inputLevel", "8");
  // Saving asks first, and a no must leave no file behind.
  Run("tap saveBtn\nexpect \"text:保存关卡 8\"\ntap noBtn\nexpect no MessageBox");
  EXPECT_FALSE(Storage::Instance().Read("Resources/maps/map8.txt"));
  Type("inputLevel", "9");
  Run("tap nextBtn\nexpect \"text:读取关卡 10\"\ntap noBtn");
  // The step to the next level stays in the field even though opening it was declined.
  EXPECT_EQ(NodeAt("inputLevel").Get<TextField>().text(), "10");
  Type("inputLevel", "0");
  Run("tap testBtn\nexpect text:关卡不存在！\ntap yesBtn");
  // Two bytes over the limit and otherwise valid JSON, so the size is what gets it refused.
  Storage::Instance().WriteNow("Resources/maps/map6.txt", std::string(kMaxLevelBytes, ' ') + "{}");
  Type("inputLevel", "6");
  Run(fmt::format(
      "tap openBtn\ntap yesBtn\nexpect \"text:Not opened: the file is damaged (its size, over {} bytes).\"\n"
      "tap yesBtn",
      kMaxLevelBytes));
  Type("inputLevel", "7");
  Run("tap openBtn\ntap yesBtn\nexpect \"text:Not opened: the file is damaged (boradData).\"\ntap yesBtn");
  Run("tap saveBtn\ntap yesBtn\nexpect MessageBox\ntap yesBtn\ntap tab3\ntap countBtn");
  // Still the full 9 by 11 board: the refused files did not replace the level in the editor.
  EXPECT_EQ(NodeAt("showTargetText").Get<Label>().text(), "[格子数量]99\n");
  EXPECT_THAT(*Storage::Instance().Read("Resources/maps/map7.txt"), testing::HasSubstr("[0]"));
  EXPECT_EQ(Wallet().curLevel, 1);
}

// The editor's test button and the debug menu's jump each read the level afresh, so every tap says why it is refused.
TEST_F(EditorTest, EveryTryOfARefusedLevelLogsWhyOnce) {
  Storage::Instance().WriteNow("Resources/maps/map7.txt", "[]");
  // Counts how often the level's path appears in what the given script lines write to stderr. The
  // search goes on one character after each hit, so two mentions in one message would count as
  // two.
  const auto refusals_during = [&](const std::string& lines) {
    testing::internal::CaptureStderr();
    Run(lines);
    const std::string log = testing::internal::GetCapturedStderr();
    int refusals = 0;
    for (size_t at = log.find("maps/map7"); at != std::string::npos; at = log.find("maps/map7", at + 1)) ++refusals;
    return refusals;
  };
  // Keeps messages below errors out of the captured text, where a mention of the path would be
  // miscounted as a refusal.
  SetLogLevel(LogLevel::kError);
  Run("open EditorScene");
  Type("inputLevel", "7");
  for (int tap = 0; tap < 2; ++tap) EXPECT_EQ(refusals_during("tap testBtn\nexpect text:关卡不存在！\ntap yesBtn"), 1);
  Run("set Global.isDebug true\nlevel 10");
  OpenDebugMenu();
  Type("levelInput", "7");
  for (int tap = 0; tap < 2; ++tap) EXPECT_EQ(refusals_during("tap jumpBtn\nwait 0.5"), 1);
  Run("expect GameConfig.walletData.curLevel == 10");
}

TEST_F(EditorTest, ATestPlayTakesTheLevelThePartAndTheStreakWithoutSaving) {
  Run("open EditorScene");
  Choose("dropStreak", 2);
  Type("inputLevel", "12-3");
  Run("tap testBtn\nwait 3\nexpect Global.curLevel == 12\nexpect Global.curPart == 3");
  Run("expect GameConfig.walletData.curLevel == 12\nexpect GameConfig.singleData.winCount == 2");
  // The level was played although Storage has no file for it, so testing neither needs nor makes a
  // saved copy.
  EXPECT_FALSE(Storage::Instance().Read("Resources/maps/map12.txt"));
}

TEST_F(EditorTest, OnlyAListedDeviceOpensTheDebugMenuWhichThenSteersTheGame) {
  const auto tap_ten_times = [&] {
    Run("home quiet\ntap settingBtn");
    for (int tap = 0; tap < 10; ++tap) Run("tap DebugTap");
  };
  // The device is not listed yet, so the same ten taps that open the mode further down must have
  // no effect here.
  tap_ten_times();
  Run("expect Global.isDebug == false");
  Storage::Instance().WriteNow("Resources/test_device.json",
                               R"({"deviceLists": [")" + Device::Instance().identifier + "\"]}");
  tap_ten_times();
  // The eleventh tap shows the tip no more.
  Run("until \"text:Open the Debug Mode!\"\ntap \"text:Open the Debug Mode!\"\nwait 1");
  Run("expect no \"text:Open the Debug Mode!\"");
  Run("tap DebugTap\nwait 0.5\nexpect no \"text:Open the Debug Mode!\"\nexpect Global.isDebug == true\nlevel 10");

  OpenDebugMenu();
  Run("tap addCoinBtn\ntap addPotionBtn\ntap timeScaleBtn");
  EXPECT_EQ(Wallet().coin, 11000);
  EXPECT_EQ(Wallet().potion, 1000);
  EXPECT_EQ(App::Current().speed(), 2);
  // Level 0 does not exist, so the jump is refused and the current level stays at 10.
  Type("levelInput", "0");
  Run("tap jumpBtn\nexpect GameConfig.walletData.curLevel == 10");
  Type("levelInput", "12");
  Run("tap jumpBtn");
  // The jump started level 12, so the menu has to be opened again on the new board. Winning there
  // moves the player on to 13.
  OpenDebugMenu();
  Run("tap winBtn\nwait 1\nexpect GameConfig.walletData.curLevel == 13");
}

TEST_F(EditorTest, TheVersionStampReadsTheSameInEveryLanguage) {
  for (const std::string_view language : {"en", "ru", "ja"}) {
    Run(fmt::format("language {}\nhome quiet\nwait 1", language));
    EXPECT_TRUE(Visible("text:Version:1.0.0")) << language;
  }
}

TEST_F(EditorTest, SpeedGoesRoundInSixStepsAndEndingTheDebugModeHidesTheMenuForGood) {
  Run("set Global.isDebug true\nlevel 10");
  OpenDebugMenu();
  // Six presses go once round and end at the normal speed of 1. Two more then reach 3, so the
  // speed that colseDebugBtn has to set back is a changed one.
  for (int press = 0; press < 6; ++press) Run("tap timeScaleBtn");
  EXPECT_EQ(App::Current().speed(), 1);
  Run("tap timeScaleBtn\ntap timeScaleBtn\nexpect \"text:加速 3\"\ntap colseDebugBtn\nexpect no TestMode");
  EXPECT_EQ(App::Current().speed(), 1);
  Run("expect Global.isDebug == false\ntap at:360,1300\nlevel 10\ntap settingBtn\nwait 1\nexpect no TestMode");
  Run("expect no EditorControl");
}

TEST_F(EditorTest, TheBoardStripShowsAndHidesPartsOfTheBoardScreen) {
  Run("set Global.isDebug true\nlevel 10");
  GameControl& board = GameControl::Current();
  Node& background = SceneRoot().Child("Canvas/bg");
  // Returns whether the node was active before any press and after each of two presses, so an
  // ordinary switch gives true, false, true. The node is held by reference throughout, so the
  // buttons must hide it and not destroy it.
  const auto presses = [&](std::string_view button, const Node& node) {
    std::vector<bool> shown{node.active()};
    for (int press = 0; press < 2; ++press) {
      Run(fmt::format("tap {}\nwait 0.2", button));
      shown.push_back(node.active());
    }
    return shown;
  };
  EXPECT_EQ(presses("targetBtn", board.m_targetBg->parent()), (std::vector{true, false, true}));
  EXPECT_EQ(presses("toolsBtn", *board.m_toolBg), (std::vector{true, false, true}));
  EXPECT_EQ(presses("hideBoradBtn", board.m_mapGround->node()), (std::vector{true, false, true}));
  // Its first press shows the background, which is already shown.
  EXPECT_EQ(presses("hideBgBtn", background), (std::vector{true, true, false}));
}

TEST_F(EditorTest, TheReadoutsShowTheRecordAndTheAdvertValuesUntilTapped) {
  // A reference into the manager's own record, so the values written here are what the panel reads
  // when it is opened later.
  LevelRecordData& record = LevelRecordManager::Instance().GetRecordData();
  record.texiao_count_all = 5;
  record.texiao_hard_all = 7;
  record.count_hard_all = 2;
  Run("set Global.isDebug true\nlevel 10");
  OpenDebugMenu();
  // The first value is shown as stored, while the hard one is an average: 7 over a count of 2
  // gives 3.5.
  Run("tap highBtn\nexpect \"text:texiao_count_all: 5\"\nexpect \"text:texiao_hard_all: 3.5\"");
  // Nothing has been recorded for these, and they show a dash in place of a number.
  Run("expect \"text:leftmoves_all: -\"\nexpect \"text:leftmoves_hard_10: -\"");
  EXPECT_EQ(NodeAt("RecordPanel").Get<RecordPanel>().texts.size(), 26u);
  Run("tap \"text:count_all: 0\"\nwait 0.5\nexpect no RecordPanel");
  Run("tap adSwitchBtn\nexpect \"text:ad_insert_open: 1\"\nexpect \"text:是否去广告: False\"");
  const std::vector<Handle<Label>>& texts = NodeAt("TestAdSwitchPanel").Get<TestAdSwitchPanel>().texts;
  // Stops the test before the fifth and sixth texts are read from a list that might be too short.
  // The fifth must be red and its neighbour must not, so the colour marks single values.
  ASSERT_EQ(texts.size(), 34u);
  EXPECT_EQ(texts[4]->text(), "ad_insert_day_limit: 999");
  EXPECT_EQ(texts[4]->color(), Color(1, 0, 0, 1));
  EXPECT_NE(texts[5]->color(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace orvane
