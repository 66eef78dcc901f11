/*
 * Times the boot scene and the loading cover and checks which scene each leads to. The fixture
 * registers the state, the boot scene and the cover, and adds two scenes that build nothing, so a
 * change costs only its own waits. The later tests look at touches and callbacks while the cover
 * is up.
 */
#include "app/boot/start_scene.h"
#include "app/loading/loading_layer.h"
#include "engine/catalog/catalog.h"
#include "engine/input/input.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/register.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

// The boot scene and the loading cover, between an empty board and an empty home screen.
class SceneChangeTest : public EngineTest {
 protected:
  SceneChangeTest() {
    RegisterFoundationState();
    RegisterStartScene();
    RegisterLoadingLayer();
    for (const char* scene : {"GameScene", "MainScene"}) Catalog::Instance().AddScene(scene, [](Node&) {});
  }

  // Brackets the change: for 2 s the scene must still be another one at 1.95 s and the expected
  // one at 2.05 s.
  void ExpectSceneAfter(double seconds, std::string_view scene) {
    constexpr double kMargin = 0.05;
    Wait(seconds - kMargin);
    EXPECT_NE(SceneName(), scene);
    Wait(2 * kMargin);
    EXPECT_EQ(SceneName(), scene);
  }
};

TEST_F(SceneChangeTest, OnlyANewPlayerBootsOntoTheBoard) {
  for (const auto& [level, scene] : {std::pair{1, "GameScene"}, {2, "MainScene"}}) {
    Wallet().curLevel = level;
    LoadScene("StartScene");
    Frame();
    ExpectSceneAfter(2, scene);
  }
  EXPECT_EQ(Wallet().energy, 5);
}

TEST_F(SceneChangeTest, TheCoverIsOpaqueBeforeEachLoad) {
  const Handle<Node> cover = LoadingLayer::Create(root()).node();
  cover->Get<LoadingLayer>().EnterGame();
  EXPECT_EQ(cover->alpha(), 0);
  Wait(0.35);
  EXPECT_EQ(cover->alpha(), 1);
  // With the 0.35 s already waited, the load falls 0.5 s after EnterGame, when the cover is fully
  // opaque.
  ExpectSceneAfter(0.15, "GameScene");

  LoadingLayer::Create(root()).EnterMain();
  ExpectSceneAfter(0.3, "MainScene");
}

TEST_F(SceneChangeTest, AStillTransparentCoverTakesTouchesEvenFromLaterPopups) {
  LoadingLayer& cover = LoadingLayer::Create(root());
  cover.EnterGame();
  // The button joins the root after the cover, yet the cover must still win the touch.
  kit::TextButton(root(), "playBtn", "Play");
  EXPECT_EQ(HitTest({0, 0}).get(), &cover.node());
}

TEST_F(SceneChangeTest, AnArrivingCoverFitsANarrowScreenAndCallsBackOnceItHasGone) {
  app().Resize({1080, 2400});
  int calls = 0;
  const Handle<LoadingLayer> cover = LoadingLayer::Create(root());
  EXPECT_FLOAT_EQ(cover->node().Child("title").scale().x, 0.8f);
  cover->Hide([&] { ++calls; });
  Wait(0.35);
  EXPECT_EQ(calls, 0);
  Wait(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(cover);
}

}  // namespace
}  // namespace orvane
