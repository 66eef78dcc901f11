/*
 * Lays out the room list's page and its cards from the shared parts in room_cards, and hands the
 * resulting nodes to the components that drive them.
 */
#include "home/rooms/room_area_layer.h"
#include "home/rooms/room_cards.h"

namespace orvane {

void BuildRoomAreaItem(Node& root) {
  const RoomCard card = BuildRoomCard(root);
  // Every card starts grey, and SetUnLock is what takes the grey away; SetLock relies on this.
  card.logo->SetGrey(true);
  root.Add<RoomAreaItem>(RoomAreaItem::Widgets{
      .lockObj = card.lock,
      .passObj = kit::Picture(root, "passed", "icons/check").Size(160).At(370, 350).node(),
      .logoImage = card.logo,
      .titleText = card.title,
      .detailText = kit::Pill(card.corner, "detail").Size(300, 80)->label(),
  });
}

void BuildRoomAreaLayer(Node& root) {
  const RoomCardList page = BuildRoomCardList(root, Key("rooms_title"), kit::kFrame);
  root.Add<RoomAreaLayer>(page.list, page.close);
}

}  // namespace orvane
