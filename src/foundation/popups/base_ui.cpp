/*
 * Opens, animates and closes a popup. Creation fits the panel's scale to the screen and sets up
 * the touches, showing plays the pop-in, and a tap or a call to OnCloseEvent leads, with or
 * without animation, to the node's destruction.
 */
#include "foundation/popups/base_ui.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/render/graphic.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

constexpr float kDesignAspect = 0.5f;
constexpr float kSmallScale = 0.8f;
constexpr float kSwollenScale = 1.05f;
constexpr double kPopBeat = 0.1;

}  // namespace

void BaseUI::OnCreated() {
  // An aspect of 0.4 gives a scale of 0.8; from 0.5 up it stays 1.
  scale = std::min(1.f, ScreenAspect() / kDesignAspect);
  bg = node().Find("bg");
  if (bg) bg->Add<SwallowTouch>();
  Touches(this).on_click.Add(this, [this](const Pointer&) {
    if (isPointer) OnCloseEvent();
  });
  EventManager::TriggerEvent(events::kHideBtn);
}

void BaseUI::OnShown() {
  if (enableUiAni && bg) ShowUiAni(bg, 0, scale);
}

void BaseUI::OnCloseEvent() {
  // Without this, a second tap during the animation would start another closing sequence.
  if (std::exchange(isClosing, true)) return;
  AudioManger::PlayButtonSound();
  if (enableUiAni && bg) {
    HideUiAni(bg, 0, scale);
  } else {
    CloseAtOnce();
  }
}

void BaseUI::ShowUiAni(NodeRef panel, double delay, float panel_scale) {
  panel->Show();
  panel->SetScale(kSmallScale * panel_scale);
  Sequence(*panel)
      .Wait(delay)
      .Append(ScaleTo(panel, kSwollenScale * panel_scale, kPopBeat))
      .Append(ScaleTo(panel, panel_scale, kPopBeat));
}

void BaseUI::HideUiAni(NodeRef panel, double delay, float panel_scale) {
  // A popup that was opened from another skips the animation, so its opener is back at once.
  if (preObj) return CloseAtOnce();
  panel->SetTouchable(false);  // A popup on its way out must not sell or start anything more.
  if (node().graphic()) FadeGraphicTo(this, 0, 2 * kPopBeat);
  Sequence(this)
      .Wait(delay)
      .Append(ScaleTo(panel, kSwollenScale * panel_scale, kPopBeat))
      .Append(ScaleTo(panel, kSmallScale * panel_scale, kPopBeat))
      .Join(FadeTo(panel, 0, kPopBeat))
      .Then([this] { node().Destroy(); });
}

void BaseUI::CloseAtOnce() {
  if (preObj) preObj->Show();
  node().Destroy();
}

void SwallowTouch::OnAttached() {
  // The empty handler is enough: listening for the click is what takes the tap.
  Touches(this).on_click.Add(this, [](const Pointer&) {});
}

}  // namespace orvane
