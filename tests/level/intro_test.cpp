/*
 * Opens levels and checks what the player meets first: the scenery picture, and a duel's face-off
 * that keeps the board shut to touches. Popup and duel hooks are replaced before the scene loads,
 * so the test itself decides when the face-off ends.
 */
#include "board/model/map_manager.h"
#include "engine/ui/image.h"
#include "tests/level/level_test.h"

namespace orvane {
namespace {

using IntroTest = LevelTest;

TEST_F(IntroTest, TheBackgroundShowsTheDifficulty) {
  // Levels 50 and 112 carry the same difficulty in their data yet expect different pictures, so
  // that value alone does not settle the background.
  const struct {
    int level, in_file;
    const char* picture;
  } cases[] = {
      {50, kHardDifficulty, "bgs/bg2"}, {109, kNormalDifficulty, "bgs/bg3"}, {112, kHardDifficulty, "bgs/bg1"}};
  for (const auto& [level, in_file, picture] : cases) {
    Wallet().curLevel = level;
    MapData data = OneRedMatch().Build();
    data.difficulty = in_file;
    Enter(data);
    EXPECT_EQ(NodeAt("scenery").Get<Image>().picture()->path, picture);
  }
}

TEST_F(IntroTest, ADuelFaceOffComesBeforeTheBoardTakesTouches) {
  // Starts above zero, so that the 0 expected later can only come from the reset hook.
  int duel_hits = 9;
  Callback face_off_gone;
  BoardHooks::Instance().duel_running = [] { return true; };
  BoardHooks::Instance().reset_duel_hits = [&] { duel_hits = 0; };
  LevelScreens::Instance().show_duel_face_off = [&](Node&, Callback on_gone) { face_off_gone = std::move(on_gone); };
  // Duels run from level 70, which has no tutorial: a tutorial's cells would not fit this small board.
  Wallet().curLevel = 70;
  MapManager::Instance().Substitute(70, OneRedMatch().Build());
  LoadScene(kGameScene);
  Run("until LoadingLayer\nwait 4\nexpect no LoadingLayer");
  EXPECT_FALSE(board().m_touchEnble);
  EXPECT_EQ(duel_hits, 0);

  face_off_gone();
  WaitFor([] { return board().m_touchEnble; });
}

}  // namespace
}  // namespace orvane
