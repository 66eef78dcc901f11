#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace orvane {

/// One decoration that can be bought.
struct DecorStep {
  /// Also the name of its object in the room's scene.
  std::string name;
  std::string icon;
  /// Steps of one order are offered together.
  int order = 0;
  int potion = 0;
  ORVANE_FIELDS(name, icon, order, potion)
};

/// A room's steps, in the order in which they are offered.
struct DecorData {
  std::vector<DecorStep> list;
  ORVANE_FIELDS(list)
};

struct StepData {
  /// Done: the object stands in the room.
  bool isUnlock = false;
  /// Its reveal has been started.
  bool isMaking = false;
  /// Paid, and not done yet.
  bool isClaim = false;
  std::string stepName;

  bool settled() const { return isUnlock || isClaim; }
  ORVANE_FIELDS(isUnlock, isMaking, isClaim, stepName)
};

struct RoomData {
  bool isUnlock = true;
  std::map<std::string, StepData> steps;
  /// A copy of the map's values, which serves a file that lacks the map.
  std::vector<StepData> stepList;
  ORVANE_FIELDS(isUnlock, steps, stepList)
};

struct DecorProgress {
  /// The room whose scene was made last.
  int roomIndex = 0;
  /// The started rooms, from room 1.
  std::vector<RoomData> roomDatas;
  ORVANE_FIELDS(roomIndex, roomDatas)
};

}  // namespace orvane
