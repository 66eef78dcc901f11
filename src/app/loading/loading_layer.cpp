/*
 * Covers a change of scene with a fade. On the leaving side EnterGame and EnterMain go through
 * Depart, which fades in, waits and loads the scene; on the arriving side Hide fades a new cover
 * out and destroys it. RegisterLoadingLayer hands that second half to the board as a hook.
 */
#include "app/loading/loading_layer.h"

#include <utility>

#include "app/loading/loading_layer_layout.h"
#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "engine/tween/tween.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/util/screen_fit.h"

namespace orvane {
namespace {

// Each wait must outlast its fade, or the scene would change under a half-clear cover: 0.5 against
// 0.3 to the board, 0.3 against 0.2 to home.
constexpr double kToBoardFade = 0.3;
constexpr double kToBoardWait = 0.5;
constexpr double kToHomeFade = 0.2;
constexpr double kToHomeWait = 0.3;
constexpr double kArrivalHold = 0.1;
constexpr double kArrivalFade = 0.3;

}  // namespace

LoadingLayer& LoadingLayer::Create(NodeRef parent) { return Spawn<LoadingLayer>(kPath, parent); }

void LoadingLayer::OnCreated() {
  scale = WideScreenFitScale();
  // Only these parts are scaled; the cover's own node is left at its size.
  for (const char* part : {"quan", "title", "loading"}) node().Child(part).SetScale(scale);
}

void LoadingLayer::EnterGame() {
  LoadLevelBundles();
  Depart("GameScene", kToBoardFade, kToBoardWait);
}

void LoadingLayer::EnterMain() { Depart("MainScene", kToHomeFade, kToHomeWait); }

Task LoadingLayer::Depart(std::string_view scene, double fade_seconds, double wait_seconds) {
  node().SetAlpha(0);
  // Not awaited, so the wait below runs alongside the fade and not after it.
  FadeTo(node(), 1, fade_seconds);
  co_await Seconds(wait_seconds);
  LoadScene(scene);
}

void LoadingLayer::Hide(Callback action) {
  FadeTo(node(), 0, kArrivalFade).Delay(kArrivalHold).Then([this, action = std::move(action)] {
    node().Destroy();
    if (action) action();
  });
}

void LoadLevelBundles() {
  for (const char* bundle : {"vorn_effect", "vorn_element_prefabs"}) ABManager::Instance().LoadFromFile(bundle);
}

void RegisterLoadingLayer() {
  Catalog::Instance().AddScreen(LoadingLayer::kPath, BuildLoadingLayer);
  LevelScreens::Instance().fade_loading_cover = [](Node& parent, Callback on_gone) {
    LoadingLayer::Create(parent).Hide(std::move(on_gone));
  };
}

}  // namespace orvane
