#include <algorithm>

#include <gmock/gmock.h>

#include "board/game_control.h"
#include "board/model/level_text.h"
#include "engine/catalog/catalog.h"
#include "engine/platform/device.h"
#include "engine/scene/app.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "foundation/save/save_manager.h"
#include "tests/support/game_test.h"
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
    EXPECT_EQ(document.objects(first).size(), first_stays)
        << static_cast<int>(first) << " " << static_cast<int>(second);
    EXPECT_EQ(document.objects(second).size(), 1u);
  }
}

TEST(LevelDocumentTest, MarksAreNumberedAsTheyComeAndAgainWhenOpened) {
  LevelDocument document(4, 1);
  for (int x : {0, 1, 2}) document.Place(TP, {.x = x});
  document.Delete(TP, {1, 0});
  document.Place(TP, {.x = 3});
  const auto numbered = [](int number) { return Field(&ObjElement::level, number); };
  EXPECT_THAT(document.objects(TP), ElementsAre(numbered(1), numbered(3), numbered(3)));
  EXPECT_THAT(LevelDocument(document.ToLevel()).objects(TP), ElementsAre(numbered(1), numbered(2), numbered(3)));
}

class EditorTest : public GameTest {
 protected:
  void Type(std::string_view field, std::string_view text) {
    Run(fmt::format("tap {}\nkey end\nkey backspace\nkey backspace\nkey backspace\ntype {}\nkey enter", field, text));
  }
  void Choose(std::string_view dropdown, int option) { Run(fmt::format("tap {}\ntap option{}", dropdown, option)); }
  void OpenDebugMenu() { Run("wait 3\ntap settingBtn\nuntil TestMode"); }
};

TEST_F(EditorTest, EveryShippedLevelKeepsItsObjectsThroughTheEditorAndHasTheirPictures) {
  const EditorConfig config = EditorConfig::Load();
  int number = 1;
  for (; const auto text = Catalog::Instance().FindText(fmt::format("maps/map{}", number));
       number += number < 700 ? 1 : 23) {
    const MapData level = ParseLevel(*text, "").value();
    ASSERT_EQ(LevelDocument::Problem(level), std::nullopt) << number;
    const LevelDocument document(level);
    const MapData saved = document.ToLevel();
    EXPECT_EQ(saved.boradData, level.boradData) << number;
    for (const auto list : {&MapData::objBoxes, &MapData::objObstacles, &MapData::objBigObstacles, &MapData::objCage,
                            &MapData::objFloor, &MapData::objRubber, &MapData::objTp, &MapData::objSetup}) {
      EXPECT_EQ((saved.*list).size(), (level.*list).size()) << number;
    }
    for (const ObjectType layer : {BOX, OBSTACLE, FLOOR, BIGOBSTACLE, RUBBER, CAGE}) {
      for (const ObjElement& object : document.objects(layer))
        Catalog::Instance().Picture(config.PictureOf(layer, object));
    }
  }
  EXPECT_GT(number, 40);
}

TEST_F(EditorTest, ALevelIsMadeTestedReopenedAndChanged) {
  Run("set Global.isDebug true\nopen EditorScene");
  Choose("dropMapRow", 2);
  Choose("dropMapCol", 2);
  Run("tap activateBtn");
  Type("moveInput", "15");
  Choose("targetDrop_1", 1);
  Type("targetInput_1", "10");
  for (int color = 1; color <= 4; ++color) Type(fmt::format("creatorInput_{}", color), "1");
  Run("tap tab0\ntap code1\ntap gezi_3_4\ntap object0\ntap gezi_0_0\ntap special2\ntap gezi_6_0\ntap tab3\ntap "
      "countBtn");
  const std::string summary = "[格子数量]62\n[Piece] 2\n";
  EXPECT_EQ(NodeAt("showTargetText").Get<Label>().text(), summary);
  Type("inputLevel", "12");
  Run("tap saveBtn\ntap yesBtn\ntap testBtn");
  OpenDebugMenu();
  EXPECT_FALSE(GameControl::Current().IsPlayable({3, 4}));
  EXPECT_EQ(GameControl::Current().m_moveNum, 15);

  Run("tap editBtn\ntap deleteBtn\ntap openBtn\ntap yesBtn\ntap tab3\ntap countBtn");
  EXPECT_EQ(NodeAt("showTargetText").Get<Label>().text(), summary);
  Run("tap tab2");
  Type("moveInput", "9");
  Run("tap saveBtn\ntap yesBtn\ntap testBtn\nwait 3");
  EXPECT_EQ(GameControl::Current().m_moveNum, 9);
}

TEST_F(EditorTest, BadNamesFilesAndNumbersGiveANoticeAndChangeNothing) {
  Storage::Instance().WriteNow("Resources/maps/map7.txt", R"({"width": 3, "height": 3, "boradData": [0]})");
  Run("open EditorScene\ntap activateBtn");
  Choose("targetDrop_1", 1);
  Type("inputLevel", "../");
  Run("tap saveBtn\nexpect text:请输入关卡\ntap yesBtn");
  Type("inputLevel", "0");
  Run("tap testBtn\nexpect text:关卡不存在！\ntap yesBtn");
  Type("inputLevel", "7");
  Run("tap openBtn\ntap yesBtn\nexpect \"text:Not opened: the file is damaged (boradData).\"\ntap yesBtn");
  Run("tap saveBtn\ntap yesBtn\nexpect MessageBox\ntap yesBtn\ntap tab3\ntap countBtn");
  EXPECT_EQ(NodeAt("showTargetText").Get<Label>().text(), "[格子数量]99\n");
  EXPECT_THAT(*Storage::Instance().Read("Resources/maps/map7.txt"), testing::HasSubstr("[0]"));
  EXPECT_EQ(Wallet().curLevel, 1);
}

TEST_F(EditorTest, OnlyAListedDeviceOpensTheDebugMenuWhichThenSteersTheGame) {
  const auto tap_ten_times = [&] {
    Run("home quiet\ntap settingBtn");
    for (int tap = 0; tap < 10; ++tap) Run("tap DebugTap");
  };
  tap_ten_times();
  Run("expect Global.isDebug == false");
  Storage::Instance().WriteNow("Resources/test_device.json",
                               R"({"deviceLists": [")" + Device::Instance().identifier + "\"]}");
  tap_ten_times();
  Run("until \"text:Open the Debug Mode!\"\nlevel 10");

  OpenDebugMenu();
  Run("tap addCoinBtn\ntap addPotionBtn\ntap timeScaleBtn");
  EXPECT_EQ(Wallet().coin, 11000);
  EXPECT_EQ(Wallet().potion, 1000);
  EXPECT_EQ(App::Current().speed(), 2);
  Type("levelInput", "0");
  Run("tap jumpBtn\nexpect GameConfig.walletData.curLevel == 10");
  Type("levelInput", "12");
  Run("tap jumpBtn");
  OpenDebugMenu();
  Run("tap winBtn\nwait 1\nexpect GameConfig.walletData.curLevel == 13");
}

}  // namespace
}  // namespace orvane
