/*
 * Drives the story dialog and the tap-to-close toast: each pops its frame in and destroys its node
 * when dismissed, and the dialog then runs its callback.
 */
#include "foundation/guide/guide_tips.h"

#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/util/utils.h"

namespace orvane {

void GuideDialog::OnCreated() {
  ui_.m_okBtn->OnClick(this, &GuideDialog::OnOkEvent);
  Touches(this).on_click.Add(this, [this](const Pointer&) {
    // Read at the moment of the tap, so a caller may clear m_showTap after opening and leave the
    // button as the way out.
    if (m_showTap) Dismiss();
  });
}

void GuideDialog::Show(Callback on_dismissed, double delay) {
  AudioManger::PlaySound("gem_click");
  ui_.m_kuangObj->parent().SetScale(ScreenFitScale());
  m_callBack = std::move(on_dismissed);
  Utils::PopScale(ui_.m_kuangObj, delay);
  Utils::PopScale(ui_.m_girlObj, delay);
}

void GuideDialog::OnOkEvent() {
  AudioManger::PlaySound("gem_click");
  Dismiss();
}

void GuideDialog::Dismiss() {
  node().Destroy();
  if (m_callBack) m_callBack();
}

void GuideTip::OnStarted() {
  Utils::PopScale(kuangObj, 0, ScreenFitScale());
  Touches(this).on_click.Add(this, [this](const Pointer&) { node().Destroy(); });
}

}  // namespace orvane
