/*
 * Answers questions about rooms from the RoomConfig table, by level or by index.
 */
#include "home/rooms/room_manager.h"

#include <algorithm>

#include "engine/storage/table.h"

namespace orvane {

RoomConfig& RoomManager::GetRoomConfig() { return Table<RoomConfig>("Room/RoomConfig"); }

// The first room that needs a higher level marks the count: with unlock levels 1, 10 and 20, level
// 12 gives 2, and level 20 or more gives 3. This holds only while the table is in ascending order.
int RoomManager::GetRoomIndexBy(int level) {
  const auto& rooms = GetRoomConfig().config;
  return std::ranges::find_if(rooms, [level](const RoomStep& room) { return room.unlockLv > level; }) - rooms.begin();
}

// True only at the exact level that unlocks a room, not at later ones.
bool RoomManager::IsUnLockLv(int level) {
  return std::ranges::count(GetRoomConfig().config, level, &RoomStep::unlockLv) > 0;
}

const std::string& RoomManager::GetRoomSprite(int index) { return At(GetRoomConfig().config, index).logo; }

}  // namespace orvane
