#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "foundation/state/singletons.h"

namespace orvane {

struct RoomStep {
  std::string roomName;
  std::string detail;
  int unlockLv = 1;
  /// The path of the room's picture in the room list.
  std::string logo;
  ORVANE_FIELDS(roomName, detail, unlockLv, logo)
};

struct RoomConfig {
  /// By ascending unlock level.
  std::vector<RoomStep> config;
  ORVANE_FIELDS(config)
};

/// The clip of a room's rig that plays when the room is revealed; at most 6.5 s.
inline constexpr std::string_view kRoomRevealClip = "ani";

/// The layout of a room, counting from 1.
inline std::string RoomKey(int index) { return "room" + std::to_string(index); }

/// Knows which of the rooms behind the home screen belongs to a level.
class RoomManager : public BaseSingelton<RoomManager> {
 public:
  RoomConfig& GetRoomConfig();
  int MaxRoomCount() { return static_cast<int>(GetRoomConfig().config.size()); }
  /// The number of rooms that the level has reached, which is the number of its room.
  int GetRoomIndexBy(int level);
  bool IsUnLockLv(int level);
  /// `index` counts from 0.
  const std::string& GetRoomSprite(int index);
};

}  // namespace orvane
