/*
 * Hooks the level flow into the rest of the game: layouts, booster props, the tutorial arrow and
 * the level statistics are registered in one call.
 */
#include "board/board_feature.h"
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "foundation/kit/kit.h"
#include "level/algorithm_guide.h"
#include "level/boosters/bar_boosters.h"
#include "level/boosters/brought_boosters.h"
#include "level/outcome/outcome_layouts.h"
#include "level/statistics/level_record_manager.h"

namespace orvane {
namespace {

void BuildTutorialArrow(Node& root) {
  root.SetY(160);
  kit::Picture(root, "arrow", "guide/arrow").Size(115, 138);
  root.Add<Rig>().Define("point", clips::Float("arrow", 16, 0.8)).Loop("point");
}

}  // namespace

void RegisterLevelFlow() {
  RegisterOutcomeLayouts();
  RegisterBroughtBoosterLayouts();
  RegisterBarBoosterProps();
  Catalog::Instance().AddLayout(AlgorithmGuide::kArrowPath, BuildTutorialArrow);

  // The record manager is fetched inside the lambdas, whenever they are called, so these two lines
  // do not touch it yet.
  LevelStatsHook::Instance().read = []() -> LevelStatistics { return LevelRecordManager::Instance().GetRecordData(); };
  LiveState::ExposeSave("LevelRecordData", [] { return &LevelRecordManager::Instance().file(); });
}

}  // namespace orvane
