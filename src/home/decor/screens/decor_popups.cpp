/*
 * Fills in the decoration popups and handles their buttons. They act on the rest of the game
 * through events and by opening other popups.
 */
#include "home/decor/screens/decor_popups.h"

#include <algorithm>

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "home/decor/decor_manager.h"

namespace orvane {
namespace {

constexpr double kViewClosingSeconds = 0.3;

void OpenLevelStart() { OpenPopup("UI/layer/StartLayer"); }

}  // namespace

void DecorFinish::OnStarted() {
  // The cap keeps the picture and title within the known rooms: with all 16 started, the next is
  // still 16.
  const int next = std::min(DecorManager::Instance().started_rooms() + 1, kDecorRoomCount);
  ui_.unlockImage->SetPicture(AreaPicturePath(next));
  ui_.detailText->SetText(Key(AreaTitleKey(next)));
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.unlockBtn->OnClick(this, [this] {
    node().Destroy();
    EventManager::TriggerEvent(events::kUnlockNextRoom);
  });
}

void EarnDiamonds::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.okBtn->OnClick(this, &EarnDiamonds::OnOkEvent);
  ui_.infoBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    OpenInstead(PotionGuide::kPath);
  });
}

void EarnDiamonds::OnOkEvent() {
  AudioManger::PlaySoundAndHit("button");
  if (isDecor) {
    EventManager::TriggerEvent(events::kDecorClose);
    // The timer sits on the parent because this popup is destroyed below, and the level popup must
    // still open after the view has had 0.3 s to close.
    node().parent().After(kViewClosingSeconds, OpenLevelStart);
  } else {
    OpenLevelStart();
  }
  node().Destroy();
}

}  // namespace orvane
