/*
 * Enters the board scene and two of its layouts in the catalog, then has the board's other parts
 * register theirs, so that all can be spawned by path.
 */
#include "board/board_feature.h"

#include "board/scene/game_scene_layout.h"
#include "engine/catalog/catalog.h"

namespace orvane {

void RegisterBoard() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScene(kGameScene, BuildGameScene);
  catalog.AddLayout("game_prefabs/maskObj", BuildHoleMask);
  catalog.AddLayout("game_prefabs/exitObj", BuildExitMark);
  RegisterBoardObjects();
  RegisterBoardEffects();
  RegisterBoardReactions();
  RegisterLevelFlow();
}

}  // namespace orvane
