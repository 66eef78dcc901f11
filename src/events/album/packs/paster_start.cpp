#include "events/album/packs/paster_start.h"

#include "events/album/packs/paster_reward.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {

void PasterStart::OnStarted() {
  ui_.closeBtn->OnClick(this, &PasterStart::OnCloseEvent);
  ui_.startBtn->OnClick(this, &PasterStart::OnCloseEvent);
}

void PasterStart::OnCloseEvent() {
  if (std::exchange(isClosing, true)) return;
  AudioManger::PlayButtonSound();
  node().Hide();
  PasterReward::Open(*Global().UIRoot, kStarterPack, WhileAlive([this] { GoToAlbum(); }));
}

void PasterStart::GoToAlbum() {
  // The popup queue goes on after the album's guide, or its next popup would cover the page.
  node().Get<UIInterface>().SetIsReward(true);
  node().Destroy();
  EventManager::TriggerEvent(events::kRefreshBtn, static_cast<int>(HomePage::kAlbum));
  EventManager::TriggerEvent(events::kShowGuideTip);
}

}  // namespace orvane
