#pragma once

#include "engine/storage/save_file.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/state/singletons.h"
#include "home/decor/decor_rules.h"

namespace orvane {

/// Owns the decoration game's save, and makes every change to it that costs or pays something. Rooms count from 1.
class DecorManager : public BaseSingelton<DecorManager> {
 public:
  DecorProgress& GetDecorProgress();
  void LoadGameData();
  void InitFirstData() { decorProgress.Reset(); }
  void SaveData();
  SaveFileBase& file() { return decorProgress; }

  /// Also the number of the room that the player is working on.
  int started_rooms();
  /// A room that has not been started is a fault.
  RoomData& room(int number);
  DecorCounts counts(int number);

  /// Makes this the room that is shown, and gives it a record of these objects if it has none.
  void StartRoom(int number, const std::vector<std::string>& object_names);
  /// Takes the potions and marks the step paid, in one save. False, with nothing changed, when there are too few.
  bool PayStep(int number, const DecorStep& step);
  /// Marks the step done and grants the chest that this earns, in one save.
  std::optional<AreaBox> FinishStep(int number, const std::string& name);

 private:
  SaveFile<DecorProgress> decorProgress{"DecorConfig.save"};
};

const DecorData& DecorDataOf(int room);
const BookStep& AreaBoxReward(AreaBox box);
std::string AreaPicturePath(int room);
std::string AreaTitleKey(int room);

}  // namespace orvane
