#include "foundation/widgets/register.h"

namespace orvane {

void RegisterSharedWidgets() {
  RegisterGuideLayouts();
  RegisterCosmeticLayouts();
  RegisterRewardWidgets();
  RegisterRewardEffects();
  RegisterPadlockEffect();
  RegisterRewardPopups();
}

}  // namespace orvane
