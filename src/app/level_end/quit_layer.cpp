#include "app/level_end/quit_layer.h"

#include "foundation/analytics/quillo_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "level/algorithm_validate.h"

namespace orvane {

void QuitLayer::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.quitBtn->OnClick(this, &QuitLayer::OnQuitClick);
}

void QuitLayer::OnQuitClick() {
  auto& attempt = AlgorithmValidate::Instance();
  // The board has run on beneath the popup, and may have reached its own outcome.
  if (!attempt.CanQuit()) return OnCloseEvent();
  AudioManger::PlayButtonSound();
  if (ui_.panels.WarnFirst()) return;

  if (const auto music = AudioManger::GetMusicSource()) music->Pause();
  ForfeitStakes();
  node().Destroy();
  attempt.OnShowLose();
  QuilloSdk::Instance().SetLevelEndEvent("level_quit");
}

}  // namespace orvane
