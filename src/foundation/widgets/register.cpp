/*
 * Adds the rigs' material under the bundle and name that SkelLoad asks for, then calls the
 * registration functions of the separate widget groups.
 */
#include "foundation/widgets/register.h"

#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/assets/asset.h"

namespace orvane {

void RegisterSharedWidgets() {
  Catalog::Instance().AddMaterial(fmt::format("{}/{}", kEffectsBundle, kRigUiMaterial), RigUiMaterial());
  RegisterGuideLayouts();
  RegisterCosmeticLayouts();
  RegisterRewardWidgets();
  RegisterRewardEffects();
  RegisterPadlockEffect();
  RegisterRewardPopups();
}

}  // namespace orvane
