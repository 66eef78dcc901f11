#pragma once

#include "engine/storage/save_file.h"
#include "foundation/state/singletons.h"
#include "home/animals/animal_data.h"

namespace orvane {

class Node;

/// Owns save-the-animals: five tasks a week, over four pages, whose points free the week's animal. The rest of the game
/// reports progress through DOAnimalTask.
class AnimalManager : public BaseSingelton<AnimalManager> {
 public:
  AnimalSaveData& GetAnimalData() { return *file_; }
  void LoadGameData() { file_.Load(); }
  void SaveData() { file_.Save(); }
  SaveFileBase& file() { return file_; }

  /// The home schedule's step; `column` takes the button.
  void InitAnimalBtn(Node& column);
  /// Draws a new week's tasks, and moves on to the next animal if the last one was rescued. Does not save.
  void ResetAnimalData();

  /// Counts only for a task of this week, while the event runs. Reaching the need drops a banner in.
  void DOAnimalTask(AnimalTaskType type, int num);
  /// Credits the level's counters. While the event does not run they keep adding up.
  void DoLevelWin();
  void DoLevelLose() { elementNum = rocketNum = bombNum = colorNum = 0; }

  void SetRewardItem(int index);
  void ResetItemRewards() { file_->hasItemRewards = {}; }
  /// Books the points of the task at `position` on the current page.
  void ClaimTask(int position);
  /// Pays the current page's box and turns the page. The last box also gives the animal's charm.
  void PayBox();

  /// For the debug button: brings every task to its need.
  void AddDebugCount();

  // What the level being played has cleared and built.
  int elementNum = 0;
  int rocketNum = 0;
  int bombNum = 0;
  int colorNum = 0;

 private:
  bool IsCounting();
  void ShowPanel(const AnimalDataStep& step, int gain);

  SaveFile<AnimalSaveData> file_{"AnimalsConfigs.save"};
};

/// The live record, for short.
inline AnimalSaveData& Animals() { return AnimalManager::Instance().GetAnimalData(); }

}  // namespace orvane
