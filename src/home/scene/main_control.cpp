/*
 * Runs the home scene from its creation to the press that starts a level. Creation resets the
 * shared state and picks the room; the start connects the button and the listeners and lets the
 * features add their buttons. When the loading cover has gone, the global flags playNext and
 * firstLogin, cleared as they are read, decide between the return sequence and the popup queue. A
 * newly unlocked room is held back through unlockNewScene until the start button is pressed.
 */
#include "home/scene/main_control.h"

#include "app/loading/loading_layer.h"
#include "board/model/map_manager.h"
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/ad_switch_config.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/rooms/room_manager.h"
#include "home/scene/return_sequence.h"

namespace orvane {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr float kSlideOvershoot = 0.8f;
constexpr double kPauseBeforeReveal = 1;
constexpr double kRevealSeconds = 6.5;
constexpr int kHardOfferFromLevel = 86;
constexpr int kHardOfferAfterWins = 6;

// Days are compared for inequality only, so the step from day 365 to day 1 counts as a new day
// too. The save is skipped when nothing has changed.
void ResetDailyCounters() {
  SingleData& single = Single();
  const int today = Now().day_of_year();
  if (single.is_currut_app_day == today) {
    // Catches a save whose day already matches although no active day has been counted yet.
    if (single.total_activity_day != 0) return;
    single.total_activity_day = 1;
  } else {
    single.is_currut_app_day = today;
    single.video_fuhuo_accumulate_num = 0;
    single.video_win_accumulate_num = 0;
    single.video_all_accumulate_num = 0;
    single.insert_all_accumulate_num = 0;
    single.ad_daycount = 0;
    ++single.total_activity_day;
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    // The level and its companion value are taken over together, and only when the remote level is
    // higher, so the saved level never falls here.
    if (single.newday_lv < remote.newday_lv) {
      single.newday_lv = remote.newday_lv;
      single.newday_dda = remote.newday_dda;
    }
  }
  SaveManager::Instance().SaveGameData();
}

void InitHunderdLevel() {
  const int level = Global().curLevel;
  // Holds at 101, 201, 301 and so on; the lower bound keeps level 1 out.
  if (!Wallet().isChampion && level >= 100 && level % 100 == 1) {
    UIPopManager::Instance().AddPopListFirst(PopLayerName::HunderdLevel);
  }
}

void ShowFreeLives() {
  if (!LifeManager::Instance().IsNoEnoughLife() || Single().free_reward_lives == Now().day_of_year()) return;
  AudioManger::PlayButtonSound();
  // It waits its turn behind what the queue has just opened, and its fly-in calls up the next.
  OpenPopup("UI/NewView/FreeLivesReward").Add<UIInterface>(true);
}

// OnStartEvent sets popHardLevelPack as it opens the offer, so the next press gets past this check
// and reaches the start layer.
bool HardLevelOfferIsDue() {
  return Wallet().curLevel >= kHardOfferFromLevel && MapManager::Instance().GetDifficulty() == kSuperHardDifficulty &&
         !Global().popHardLevelPack && Global().winCount >= kHardOfferAfterWins;
}

}  // namespace

Handle<MainControl> MainControl::Instance() { return SceneRoot().TryGet<MainControl>(); }

// InitUi must come first: it fills Global().curLevel, from which InitRoom picks the room, and it
// writes the label and number that InitChampion then replaces for a champion.
void MainControl::OnCreated() {
  Global().touchPanel = ui_.m_touchPanel;
  Global().isGaming = false;
  ResetDailyCounters();
  InitUi();
  InitChampion();
  InitRoom();
}

void MainControl::OnStarted() {
  ui_.m_startBtn->OnClick(this, &MainControl::OnStartEvent);
  LoadingLayer::Create(Global().UIRoot).Hide(WhileAlive([this] { EnterComplete(); }));
  EventManager::AddEventListener(events::kMainHideBtn, this, &MainControl::HideButton);
  EventManager::AddEventListener(events::kMainShowBtn, this, &MainControl::ShowButton);
  EventManager::AddEventListener(events::kShowNextRoom, this, &MainControl::ShowNextRoom);
  InitButton();
}

void MainControl::InitUi() {
  Global().curLevel = Wallet().curLevel;
  ui_.m_levelText->SetNumber(Global().curLevel);
  ui_.m_levelLabel->SetText(Key("play_level"));
}

void MainControl::InitChampion() {
  if (!Wallet().isChampion) return;
  ui_.m_levelText->SetNumber(Wallet().championLv);
  ui_.m_levelLabel->SetText("Round");  // The same word in every language.
}

void MainControl::InitRoom() {
  // A champion gets no room, so curRoom stays empty and unlockNewScene stays false.
  if (Wallet().isChampion) return ui_.m_championBg->Show();
  RoomManager& rooms = RoomManager::Instance();
  // playNext is only read here, because EnterComplete still needs it to choose its branch.
  unlockNewScene = Global().playNext && rooms.IsUnLockLv(Global().curLevel);
  ui_.newSceneObj->SetActive(unlockNewScene);
  // While a new room waits, the one before it is shown: if the level belongs to room 4, room 3
  // appears until the reveal.
  ShowRoom(rooms.GetRoomIndexBy(Global().curLevel) - (unlockNewScene ? 1 : 0));
}

void MainControl::ShowRoom(int index) {
  const std::string key = RoomKey(index);
  // Checked before the old room is destroyed, so a missing layout leaves the present room
  // standing.
  if (!Catalog::Instance().FindLayout(key)) return LogError("The room \"{}\" cannot be loaded.", key);
  if (curRoom) curRoom->Destroy();
  curRoom = Spawn(key, ui_.m_mainRoot);
  curRoom->SendToBack();
}

void MainControl::InitButton() {
  // One feature's fault must not cost the others their buttons.
  for (const auto& entry : HomeFeatures::Instance().schedule) RunGuarded([&] { entry.second(panels()); });
}

void MainControl::EnterComplete() {
  // Comes before the branches, since the coin flight of the return sequence heads for the position
  // recorded here.
  RecordFlyTargets();
  if (std::exchange(Global().playNext, false)) {
    // ReturnSequence::Finish takes the blocker down again at the end of the sequence.
    ui_.m_touchPanel->Show();
    node().Get<ReturnSequence>().Play(panels());
    // Play first waits for the end of the frame, so this popup is in the queue well before Finish
    // sets the queue going.
    InitHunderdLevel();
    AdSwitchConfig::Instance().UpdateCurAdSwitch();
  } else if (std::exchange(Global().firstLogin, false)) {
    EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::login);
  } else {
    EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::game_back);
    ShowFreeLives();
  }
}

void MainControl::RecordFlyTargets() {
  Global().coinPos = ui_.m_topPanel->Child("coinBar/Image").world_position();
  Global().lifePos = ui_.m_topPanel->Child("lifeBar/heartImage").world_position();
  Global().diamondPos = ui_.m_topPanel->Child("diamondBar/Image").world_position();
  // Found by page number, so the tabs must stay the bar's first children, in the order of
  // HomePage.
  Global().BottomPos1 = ui_.m_bottomPanel->Child(static_cast<int>(HomePage::kAlbum)).world_position();
  Global().startBtnPos = ui_.m_startBtn->node().world_position();
}

void MainControl::OnStartEvent() {
  AudioManger::PlayButtonSound();
  // A press that reveals a room does nothing else. The flag is cleared with it, so the next press
  // goes on to the branches below.
  if (std::exchange(unlockNewScene, false)) {
    ui_.newSceneObj->Hide();
    EventManager::TriggerEvent(events::kShowNextRoom);
  } else if (Wallet().curLevel > GameConfig::MaxLevel) {
    OpenPopup(Wallet().isChampion ? "UI/champion/ChampionStart" : "UI/champion/ChampionGuide");
  } else if (HardLevelOfferIsDue()) {
    Global().popHardLevelPack = true;
    OpenPopup("UI/pack/HardLevelOffer");
  } else {
    OpenPopup("UI/layer/StartLayer");
  }
}

// Takes 7.5 s with the blocker up: 1 s on the held first pose, then 6.5 s for the reveal, after
// which the panels slide back. Without a current room it only lowers the blocker.
Task MainControl::ShowNextRoom() {
  if (curRoom) {
    ui_.m_touchPanel->Show();
    ShowRoom(RoomManager::Instance().GetRoomIndexBy(Global().curLevel));
    EventManager::TriggerEvent(events::kMainHideBtn);
    // Must follow ShowRoom, which replaces curRoom; rigs gathered earlier would belong to the
    // destroyed room.
    const auto rigs = curRoom->AllBelow<Rig>();
    const auto reveal = std::ranges::find_if(rigs, [](const auto& rig) { return rig->Has(kRoomRevealClip); });
    if (reveal != rigs.end()) {  // Held at its first pose, so that the room does not show complete beforehand.
      (*reveal)->Play(kRoomRevealClip);
      (*reveal)->SetSpeed(0);
    }
    co_await Seconds(kPauseBeforeReveal);
    if (reveal != rigs.end()) {
      (*reveal)->SetSpeed(1);
      (*reveal)->Play(kRoomRevealClip);
    }
    // The wait is the same for a room that has no reveal clip.
    co_await Seconds(kRevealSeconds);
    EventManager::TriggerEvent(events::kMainShowBtn);
  }
  ui_.m_touchPanel->Hide();
}

// Running slides are stopped first, or a delayed slide in could still move a panel that is on its
// way out.
void MainControl::HideButton() {
  for (const auto& panel : {ui_.m_topPanel, ui_.m_leftPanel, ui_.m_rightPanel, ui_.m_bottomPanel, ui_.m_startPanel}) {
    StopTweens(panel);
  }
  MoveYTo(ui_.m_topPanel, 450, kSlideSeconds).With(Ease::kInBack, kSlideOvershoot);
  MoveXTo(ui_.m_leftPanel, -300, kSlideSeconds).With(Ease::kInBack, kSlideOvershoot);
  MoveXTo(ui_.m_rightPanel, 300, kSlideSeconds).With(Ease::kInBack, kSlideOvershoot);
  MoveYTo(ui_.m_bottomPanel, -550, kSlideSeconds).With(Ease::kInSine);
  MoveYTo(ui_.m_startPanel, -750, kSlideSeconds).With(Ease::kInSine);
}

// The end positions -8, 0 and -2 repeat the offsets that the scene's layout gives these panels, so
// both places have to change together. The tab bar and start row arrive after 0.4 s, the others
// after 0.6 s.
void MainControl::ShowButton() {
  MoveYTo(ui_.m_topPanel, -8, kSlideSeconds).With(Ease::kOutBack, kSlideOvershoot).Delay(0.3);
  for (const auto& column : {ui_.m_leftPanel, ui_.m_rightPanel}) {
    MoveXTo(column, 0, kSlideSeconds).With(Ease::kOutBack, kSlideOvershoot).Delay(0.3);
  }
  for (const auto& panel : {ui_.m_bottomPanel, ui_.m_startPanel}) {
    MoveYTo(panel, -2, kSlideSeconds).With(Ease::kOutSine).Delay(0.1);
  }
}

void MainControl::ButtonAction() {
  constexpr double kBeat = 0.16;
  const Tween pulse = Sequence(this);
  // The last step returns to 1, so a pulse that runs to its end leaves the button at its normal
  // size after 0.64 s.
  for (const float scale : {1.05f, 1.f, 1.03f, 1.f}) pulse.Append(ScaleTo(ui_.m_startBtn, scale, kBeat));
}

}  // namespace orvane
