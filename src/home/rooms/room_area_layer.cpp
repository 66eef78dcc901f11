/*
 * Builds the room list, one card per room, and marks each as passed, current or locked by its
 * place relative to curIndex. The current room comes from the player's level, less one room while
 * a new one waits to be revealed. The list is filled at its bottom end and scrolls to the current
 * card after a short pause.
 */
#include "home/rooms/room_area_layer.h"

#include <fmt/format.h>

#include "foundation/language/language_manager.h"
#include "foundation/state/global.h"
#include "home/rooms/room_cards.h"
#include "home/rooms/room_manager.h"
#include "home/scene/main_control.h"

namespace orvane {
namespace {

/// A room that has just been unlocked does not count as reached until it has been revealed.
bool NewRoomWaits() {
  const Handle<MainControl> home = MainControl::Instance();
  return (home && home->new_room_waits()) ||
         (Global().playNext && RoomManager::Instance().IsUnLockLv(Global().curLevel));
}

}  // namespace

void RoomAreaItem::SetData(int index) {
  RoomManager& rooms = RoomManager::Instance();
  ui_.logoImage->SetPicture(rooms.GetRoomSprite(index));
  ui_.titleText->SetText(Tr("rooms_scene_number", index + 1));
  ui_.detailText->SetText(fmt::format("{} {}", Tr("play_level"), At(rooms.GetRoomConfig().config, index).unlockLv));
}

// SetUnLock must come first: it hides the check mark that is then shown.
void RoomAreaItem::SetComplete() {
  SetUnLock();
  ui_.passObj->Show();
}

void RoomAreaItem::SetUnLock() {
  ui_.lockObj->Hide();
  ui_.passObj->Hide();
  ui_.logoImage->SetGrey(false);
}

// Leaves the picture's grey alone; BuildRoomAreaItem has already set it.
void RoomAreaItem::SetLock() {
  ui_.lockObj->Show();
  ui_.passObj->Hide();
}

void RoomAreaLayer::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  RoomManager& rooms = RoomManager::Instance();
  // GetRoomIndexBy counts reached rooms, so 1 is taken off for an index from 0. With rooms
  // unlocking at 1, 10 and 20, level 12 gives 2 - 1 = 1; level 10 with its room still unrevealed
  // gives 2 - 2 = 0.
  curIndex = rooms.GetRoomIndexBy(Global().curLevel) - (NewRoomWaits() ? 2 : 1);
  for (int index = 0; index < rooms.MaxRoomCount(); ++index) {
    auto& item = AddCardOnTop(*scrollRect, fmt::format("scene{}", index + 1), BuildRoomAreaItem).Get<RoomAreaItem>();
    item.SetData(index);
    // Cards are kept in room order, so itemList[index] is room `index` although the list shows
    // them upwards.
    itemList.push_back(item);
    if (index < curIndex) {
      item.SetComplete();
    } else if (index == curIndex) {
      item.SetUnLock();
    } else {
      item.SetLock();
    }
  }
  scrollRect->SetProgress(kListBottom);
  After(kPauseBeforeListScroll, [this] { ScrollToCurrent(); });
}

void RoomAreaLayer::ScrollToCurrent() {
  // Of three rooms, index 0 shows the bottom, index 1 scrolls card 2 just out of sight, and index
  // 2 has no card above it and shows the top.
  if (curIndex <= 0) {
    scrollRect->SetProgress(kListBottom);
  } else if (curIndex + 1 < std::ssize(itemList)) {
    ScrollPastCard(*scrollRect, itemList[curIndex + 1]);
  } else {
    scrollRect->SetProgress(kListTop);
  }
}

}  // namespace orvane
