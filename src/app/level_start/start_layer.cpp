/*
 * Prepares the popup before a level and decides what a press on play leads to. OnStarted wires the
 * buttons, then sets up the level number, streak, targets, boosters and race in turn; a later step
 * may take back what an earlier one showed, as a coin level does with the video button. Both ways
 * in check for the last level and for lives, and meet in EnterLevel, which spends a life and loads
 * the game.
 */
#include "app/level_start/start_layer.h"

#include <algorithm>

#include "app/boosters/video_button.h"
#include "app/level_popup_features.h"
#include "app/level_start/start_layer_layout.h"
#include "app/loading/loading_layer.h"
#include "board/model/map_manager.h"
#include "board/model/target_icon.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/language/language_manager.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr std::string_view kComingSoonPath = "UI/layer/ComingSoon";
constexpr std::string_view kMoreLivesPath = "UI/layer/MoreLives";

/// Between the target boxes, by their number less one.
constexpr std::array<float, kMaxTargets> kTargetSpacing = {0, 50, 30, 20};
/// How far the panel makes way for the race.
constexpr float kRaceLift = 275;

// MaxLevel itself can still be played; champion rounds are exempt, whatever the level.
bool IsPastLastLevel() { return Wallet().curLevel > GameConfig::MaxLevel && !Wallet().isChampion; }

}  // namespace

void StartLayer::OnStarted() {
  MapManager::Instance().Retry();  // Each opening and each start says once why a level cannot be played.
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  InitPlayButtons(IsBoosterVideoOffered());
  if (Wallet().isChampion) {
    ui_.lvTxt->SetText(Tr("champion_round_number", Wallet().championLv));
  } else {
    ShowLevelNumber();
  }
  InitStreakGift();
  InitTarget();
  InitTool();
  InitSkyRace();
}

bool StartLayer::IsBoosterVideoOffered() {
  const auto& config = RemoteConfigData::Instance();
  // The level must lie above the configured one: equal to it offers no video yet.
  return config.IsOpenRewardAds() && Global().curLevel > config.ad_video_openboosts_lv;
}

void StartLayer::InitPlayButtons(bool with_video) {
  // Wired in both cases, because ShowCoinLevel falls back to this button even after a video was
  // offered.
  ui_.playBtn->OnClick(this, &StartLayer::OnPlayEvent);
  ShowVideoButtons(with_video);
  if (!with_video) return;
  ui_.playBtn2->OnClick(this, &StartLayer::OnPlayEvent);
  ui_.videoBtn->completeAction = WhileAlive([this] { VideoSuccess(); });
  // No video is shown to a player who could not enter the level after it.
  auto& button = ui_.videoBtn->node().Get<Button>();
  // The listeners already on the button are dropped, so that OnVideoEvent checks first and then
  // calls OnClickEvent itself.
  button.ClearListeners();
  button.OnClick(this, &StartLayer::OnVideoEvent);
}

void StartLayer::ShowVideoButtons(bool shown) {
  ui_.playBtn->node().parent().SetActive(!shown);
  ui_.playBtn2->node().parent().SetActive(shown);
  ui_.videoBtn->node().parent().SetActive(shown);
}

void StartLayer::ShowLevelNumber() { ui_.lvTxt->SetText(fmt::format("{} {}", Tr("play_level"), Global().curLevel)); }

void StartLayer::InitStreakGift() {
  // Below OpenWinLevel the section goes; at exactly that level the streak is opened unless the
  // guide's key is stored; above it nothing changes here.
  if (Global().curLevel < GameConfig::OpenWinLevel) {
    RemoveStartSection(*bg, "kuang");
  } else if (Global().curLevel == GameConfig::OpenWinLevel && !Preferences::HasKey("guide_lv_32")) {
    Single().winStreakOpen = true;
  }
}

std::vector<Target> StartLayer::InitTarget() {
  const auto level = MapManager::Instance().GetMapData(Global().curLevel);
  if (!level || level->targets.empty()) {
    RemoveStartSection(*bg, "targets");
    return {};
  }
  // The first target alone decides whether this is a coin level.
  if (level->targets.front().type == TargetType::kCoin) {
    ShowCoinLevel();
    return {};
  }
  std::vector<Target> targets = level->targets;
  // Targets beyond the boxes of the layout are dropped.
  targets.resize(std::min(targets.size(), ui_.m_targetBox.size()));
  for (size_t i = 0; i < targets.size(); ++i) {
    ui_.m_targetBox[i]->SetPicture(TargetIconPath(targets[i].type, *level));
    ui_.m_targetBox[i]->node().Show();
    ui_.m_targetText[i]->SetNumber(targets[i].num);
  }
  // Three targets read index 2, a spacing of 30. An empty list has returned above; with one,
  // size() - 1 would wrap round.
  ui_.m_targetBox.front()->node().parent().Get<StackLayout>().SetSpacing(At(kTargetSpacing, targets.size() - 1));
  return targets;
}

void StartLayer::ShowCoinLevel() {
  DressAsCoinLevel(*bg);
  ShowVideoButtons(false);
}

void StartLayer::InitSkyRace() {
  const auto& features = LevelPopupFeatures::Instance();
  if (!features.race_offered()) return;
  Node& panel = Spawn(features.race_running() ? "UI/race/RaceGamePanel" : "UI/race/RaceBeginPanel", this);
  panel.SetPosition(kRacePanelPlace * scale);
  // Scaled like the race panel's place: at a scale of 0.8 the popup goes up by 220 units.
  bg->SetY(bg->position().y + kRaceLift * scale);
  Utils::PopScale(panel, 0, scale);
}

void StartLayer::OnPlayEvent() {
  AudioManger::PlayButtonSound();
  if (IsPastLastLevel()) {
    OpenInstead(kComingSoonPath);
  } else if (!LifeManager::Instance().IsNoEnoughLife()) {
    EnterLevel();
  } else if (Single().free_reward_lives != Now().day_of_year()) {
    OpenPopup("UI/NewView/FreeLivesReward");
  } else {
    OpenInstead(kMoreLivesPath);
  }
}

void StartLayer::OnVideoEvent() {
  AudioManger::PlayButtonSound();
  if (IsPastLastLevel()) {
    OpenInstead(kComingSoonPath);
  } else if (LifeManager::Instance().IsNoEnoughLife()) {
    OpenInstead(kMoreLivesPath);
  } else {
    ui_.videoBtn->OnClickEvent();
  }
}

void StartLayer::VideoSuccess() {
  EnterLevel();
  Global().freeBoosts = true;
  UserEventSdk::Event("video_bringBoosts", "level", Global().curLevel);
}

void StartLayer::EnterLevel() {
  // A second press, or a video that ends after a press on play, stops here, so one life is spent.
  if (std::exchange(isPlaying, true)) return;
  Global().lifeSpent = LifeManager::Instance().UseLife(1);
  MapManager::Instance().Retry();
  LoadingLayer::Create(node().parent()).EnterGame();
  Global().doubleReward = Wallet().tool_double_reward.isUnlimit;
}

void StartLayer::GoHome() {
  AudioManger::PlayButtonSound();
  LoadingLayer::Create(node().parent()).EnterMain();
}

}  // namespace orvane
