#include "home/rooms/register.h"

#include "engine/catalog/catalog.h"
#include "home/rooms/home_room_layout.h"
#include "home/rooms/room_manager.h"

namespace orvane {

void RegisterHomeRooms() {
  for (int number = 1; number <= RoomManager::Instance().MaxRoomCount(); ++number) {
    Catalog::Instance().AddLayout(RoomKey(number), [number](Node& root) { BuildHomeRoom(root, number); });
  }
}

}  // namespace orvane
