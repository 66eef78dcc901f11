/*
 * Adds the home scene and the layouts of the flying rewards to the catalog.
 */
#include "home/scene/register.h"

#include "engine/catalog/catalog.h"
#include "home/scene/main_control.h"
#include "home/scene/reward_fly_in.h"

namespace orvane {

void RegisterHomeScene() {
  Catalog::Instance().AddScene(MainControl::kScene, BuildMainScene);
  RegisterRewardFlyers();
}

}  // namespace orvane
