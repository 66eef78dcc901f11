#include "level/screen/game_sence.h"

#include <algorithm>

#include "board/board_feature.h"
#include "board/board_hooks.h"
#include "board/game_control.h"
#include "board/model/map_manager.h"
#include "board/scene/object_pool_manager.h"
#include "engine/tween/tween.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/game_config.h"
#include "foundation/state/global.h"
#include "foundation/util/screen_fit.h"
#include "level/algorithm_bring.h"

namespace orvane {
namespace {

constexpr float kEntryDistance = 800;
constexpr float kExitDistance = 600;

std::string BackgroundPath() {
  if (Wallet().isChampion) return "UI/champion/bg";
  const int difficulty = MapManager::Instance().GetDifficulty(Global().curLevel);
  return fmt::format("bgs/bg{}", std::clamp(difficulty, kNormalDifficulty, kSuperHardDifficulty) + 1);
}

Tween SlideIn(NodeRef panel) { return MoveTo(panel, {0, 0}, 0.6).With(Ease::kOutBack, 0.8f); }

void SlideOut(NodeRef panel, float y) { MoveYTo(panel, y, 0.4).With(Ease::kInSine); }

}  // namespace

void GameSence::OnStarted() {
  ui_.bg->SetPicture(BackgroundPath());
  Global().popLayerNum = 0;
  QuilloSdk::Instance().SetLevelStartEvent();
  UserEventSdk::StartLevel(Global().curLevel);

  ui_.gamePanel->SetX(-kEntryDistance);
  ui_.targetPanel->SetY(kEntryDistance);
  ui_.toolPanel->SetY(-kEntryDistance);
  ReadSpecialPicturesSoon();
  LevelScreens::Instance().fade_loading_cover(*ui_.canvas, WhileAlive([this] { OnCompleteEvent(); }));
  EventManager::AddEventListener(events::kHideGameSceneArea, this, &GameSence::HideGameSceneArea);
  node().WatchLayout();
}

void GameSence::OnLayout() {
  if (panels_in_) KeepEffectsOffThePanels();
}

void GameSence::OnDestroyed() { ObjectPoolManager::Instance().ReleaseAllPools(); }

Task GameSence::ReadSpecialPicturesSoon() {
  // After the frames that start the level, which read its own pictures, and while the loading cover still hides the
  // board: read as the panels start to slide in, they would hold up the first frame of the slide.
  for (int frame = 0; frame < 2; ++frame) co_await NextFrame();
  ReadSpecialPicturesAhead();
}

void GameSence::OnCompleteEvent() {
  SlideIn(ui_.gamePanel);
  SlideIn(ui_.targetPanel);
  SlideIn(ui_.toolPanel).Then([this] {
    panels_in_ = true;
    KeepEffectsOffThePanels();
    GotoBringTool();
  });
}

void GameSence::KeepEffectsOffThePanels() {
  const float top = ui_.targetPanel->Child("topBg/frame").canvas_rect().min.y;
  const float bottom = ui_.toolPanel->Child("toolBg/tray").canvas_rect().max.y;
  GameControl::Current().KeepEffectsBetween(top, bottom);
}

void GameSence::GotoBringTool() {
  const BoardHooks& hooks = BoardHooks::Instance();
  if (!hooks.duel_running()) return AlgorithmBring::Instance().InitTool();
  LevelScreens::Instance().show_duel_face_off(*ui_.canvas, WhileAlive([] { AlgorithmBring::Instance().InitTool(); }));
  hooks.reset_duel_hits();
}

void GameSence::HideGameSceneArea() {
  panels_in_ = false;
  ui_.gamePanel->Hide();
  SlideOut(ui_.targetPanel, kExitDistance);
  SlideOut(ui_.toolPanel, -kExitDistance);
}

void UIAdaptor::OnStarted() {
  Fit();
  node().WatchLayout();
}

void UIAdaptor::Fit() {
  constexpr float kBoardShare = 0.98f;
  const float scale = std::min(ScreenFitScale(), 1.f);
  ui_.topBg->SetScale(scale);
  ui_.toolBg->SetScale(scale);
  ui_.gameRoot->SetScale(scale < 1 ? kBoardShare * scale : 1);
  // The board keeps to the tray as on a 1:2 screen, both shrunk towards the bottom edge, so that what a taller screen
  // adds shows as sky under the target panel and not as a band of ground over the tray.
  ui_.gameRoot->SetY(-(1 - scale) * ConfigData::designHeight / 2);
}

}  // namespace orvane
