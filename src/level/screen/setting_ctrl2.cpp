/*
 * Runs the settings menu of a level: wires the switches, slides the buttons in and out, and moves
 * the menu between its own parent and the canvas. isShow says whether the menu is open or heading
 * there, and isClick is raised while it moves, so that neither the gear nor the dark layer can
 * start another move meanwhile.
 */
#include "level/screen/setting_ctrl2.h"

#include "board/board_hooks.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

constexpr double kGearDelay = 1;
constexpr double kOpeningTime = 0.5;
constexpr double kClosingTime = 0.3;
constexpr float kTuckedX = -300;

void PlayTap() { AudioManger::PlaySoundAndHit("button"); }

void ShowSwitch(Button& button, bool on) {
  kit::SetTone(button, on ? kit::kGo : kit::kMuted);
  button.node().Child("off").SetActive(!on);
}

}  // namespace

void SettingCtrl2::OnStarted() {
  WireSwitch(ui_.m_soundBtn, AudioManger::isSound, AudioManger::SetSound);
  WireSwitch(ui_.m_musicBtn, AudioManger::isMusic, AudioManger::SetMusic);
  WireSwitch(ui_.m_hitBtn, AudioManger::isHint, AudioManger::SetHint);
  ui_.m_quitBtn->OnClick(this, &SettingCtrl2::OnQuitClick);
  ui_.m_blackLayer->OnClick(this, &SettingCtrl2::OnBlackLayerClick);
  EventManager::AddEventListener(events::kCloseBlackLayer, this, &SettingCtrl2::OnBlackLayerClick);
  EventManager::AddEventListener(events::kHideGameSceneArea, this, [this] {
    if (isShow) Close();
  });
  After(kGearDelay, [this] { ui_.m_settingBtn->OnClick(this, &SettingCtrl2::SettingClick); });
}

void SettingCtrl2::WireSwitch(const Handle<Button>& button, bool (*is_on)(), void (*set)(bool)) {
  ShowSwitch(*button, is_on());
  button->OnClick(this, [=] {
    PlayTap();
    set(!is_on());
    // The state is read again after the change, so the button shows what the setting now is and
    // not what was asked for.
    ShowSwitch(*button, is_on());
  });
}

void SettingCtrl2::SettingClick() {
  PlayTap();
  if (isClick) return;
  if (isShow) {
    Close();
  } else {
    Open();
  }
}

void SettingCtrl2::OnBlackLayerClick() {
  PlayTap();
  if (isShow && !isClick) Close();
}

void SettingCtrl2::OnQuitClick() {
  if (isClick || !AlgorithmValidate::Instance().CanQuit()) return;
  // The layer goes at once instead of after the 0.3 seconds that Close waits, so the quit
  // confirmation does not open with it still showing.
  ui_.m_blackLayer->node().Hide();
  OnBlackLayerClick();
  LevelScreens::Instance().show_quit(*ui_.m_canvasRoot);
}

void SettingCtrl2::Open() {
  isShow = true;
  isClick = true;
  ui_.m_blackLayer->node().Show();
  node().SetParent(*ui_.m_canvasRoot);

  const Tween opening = Sequence(this);
  double start = 0;
  // Starts at 0, 0.06, 0.12 and 0.18 with slides of 0.3 seconds put the last end at 0.48, just
  // before isClick drops at 0.5. One more button or a longer slide needs a larger kOpeningTime.
  for (const Handle<Button>& button : menu()) {
    button->node().SetX(kTuckedX);
    opening.CallAt(start, [button] { button->node().Show(); });
    opening.Insert(start, MoveXTo(button, 0, 0.3).With(Ease::kOutBack));
    start += 0.06;
  }
  opening.CallAt(kOpeningTime, [this] { isClick = false; });
}

void SettingCtrl2::Close() {
  constexpr double kStagger = 0.04;
  isShow = false;
  isClick = true;
  // The start steps down before it is used, so the delays run 0.12, 0.08, 0.04 and 0, and the quit
  // button, farthest from the gear, leaves first.
  double start = kStagger * menu().size();
  for (const Handle<Button>& button : menu()) {
    start -= kStagger;
    MoveXTo(button, kTuckedX, 0.2).With(Ease::kOutSine).Delay(start).Then([button] { button->node().Hide(); });
  }
  After(kClosingTime, [this] {
    ui_.m_blackLayer->node().Hide();
    node().SetParent(*ui_.m_parentRoot, Keep::kLocalPlace);
    node().SetPosition({0, 0});
    node().SetScale(1);
    isClick = false;
  });
}

}  // namespace orvane
