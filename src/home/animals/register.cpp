/*
 * Connects the event to the rest of the game, which calls it only through the hooks set here.
 * AddLayouts gives the catalog a builder for each path that the event spawns or opens, with sample
 * openers for the screen and the banner. PlugIn fills the home schedule, the popup queue and the
 * level, board and coin hooks, all of which end in AnimalManager.
 */
#include "home/animals/register.h"

#include "app/level_popup_features.h"
#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "foundation/hooks/coin_hook.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "home/animals/animal_btn.h"
#include "home/animals/animal_cast.h"
#include "home/animals/animal_manager.h"
#include "home/animals/animal_top_ctrl.h"
#include "home/animals/save_animals.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

/// A week under way, with two tasks to claim on its first page.
void PrepareSampleWeek() {
  AnimalSaveData& data = Animals();
  // A week that is already drawn keeps its tasks; only an empty record gets new ones.
  if (data.stepLists.empty()) {
    data.animal_day = Now();
    AnimalManager::Instance().ResetAnimalData();
  }
  data.first_open = false;
  data.animal_open = true;
  for (int position = 0; position < std::ssize(data.stepLists); ++position) {
    AnimalDataStep& step = data.stepLists[position];
    const int need = AnimalTaskNeed(step.type, data.pageIndex);
    // Progress is only ever raised. The first two rows get their full need, the others a share by
    // position: with a need of 50, positions 2, 3 and 4 get 20, 30 and 40. Multiplying before
    // dividing keeps the whole-number division from giving 0.
    step.num = std::max(step.num, position < 2 ? need : need * position / 5);
  }
}

void OpenSampleScreen() {
  PrepareSampleWeek();
  OpenPopup(SaveAnimals::kPath);
}

void OpenSampleBanner() {
  PrepareSampleWeek();
  // front() needs a task in the list, which PrepareSampleWeek has just seen to.
  const AnimalTaskType type = Animals().stepLists.front().type;
  const int need = AnimalTaskNeed(type, Animals().pageIndex);
  auto& banner = Spawn<AnimalTopCtrl>(AnimalTopCtrl::kPath, Global().UIRoot2);
  // Giving the whole need as the gain makes the bar start at need - need = 0.
  banner.Init(type, need, need);
  banner.SetDetail(Tr(AnimalTaskOf(type).detail), need);
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(SaveAnimals::kPath, BuildSaveAnimals, OpenSampleScreen);
  catalog.AddScreen(SaveAnimals::kGuidePath, BuildAnimalGuide);
  catalog.AddScreen(AnimalTopCtrl::kPath, BuildAnimalTop, OpenSampleBanner);
  catalog.AddLayout(AnimalTaskItem::kPath, BuildAnimalTaskItem);
  catalog.AddLayout(SaveAnimals::kPointPath, BuildAnimalPoint);
  catalog.AddLayout(AnimalBtn::kPath, BuildAnimalBtn);
  for (int animal = 1; animal <= kAnimalCount; ++animal) {
    for (const bool rescued : {false, true}) {
      // The two scenes of each animal share one builder. The lambda holds copies of the loop
      // variables, since it can run long after the loop has ended.
      catalog.AddLayout(AnimalScenePath(animal, rescued),
                        [animal, rescued](Node& root) { BuildAnimalScene(root, animal, rescued); });
    }
  }
}

// Only raises counters in memory, so play on the board writes no save; the record changes when the
// level is won.
void CountOnBoard(AnimalTally tally) {
  AnimalManager& animals = AnimalManager::Instance();
  switch (tally) {
    case AnimalTally::kPieces:
      ++animals.elementNum;
      break;
    case AnimalTally::kRockets:
      ++animals.rocketNum;
      break;
    case AnimalTally::kBombs:
      ++animals.bombNum;
      break;
    case AnimalTally::kColorBalls:
      ++animals.colorNum;
      break;
  }
}

void PlugIn() {
  HomeFeatures::Instance().schedule[ScheduleStep::kAnimals] = [](const HomePanels& panels) {
    AnimalManager::Instance().InitAnimalBtn(panels.left);
  };
  // Only when the queue has opened the screen does closing it call up the next popup.
  UIPopManager::Instance().SetOpener(PopLayerName::Animal, [] {
    OpenPopup(SaveAnimals::kPath).Add<UIInterface>();
    return true;
  });

  LevelPopupFeatures& popups = LevelPopupFeatures::Instance();
  popups.count_animals_win = [](bool super_hard) {
    AnimalManager& animals = AnimalManager::Instance();
    // Has no counter of its own, as a won level can add only one.
    if (super_hard) animals.DOAnimalTask(AnimalTaskType::super_hard, 1);
    animals.DoLevelWin();
  };
  // Clears what the lost level counted, which would otherwise be credited with the next win.
  popups.drop_animals_tally = [] { AnimalManager::Instance().DoLevelLose(); };
  BoardHooks::Instance().count_for_animals = CountOnBoard;
  // Coins are credited as they are gained, on the board or off it, and so do not depend on a win.
  CoinHook::Instance().on_gained = [](int coins) {
    AnimalManager::Instance().DOAnimalTask(AnimalTaskType::coin, coins);
  };
}

}  // namespace

void RegisterAnimals() {
  LiveState::ExposeSave("AnimalsConfigs", [] {
    AnimalManager::Instance().GetAnimalData();
    return &AnimalManager::Instance().file();
  });
  AddLayouts();
  PlugIn();
}

}  // namespace orvane
