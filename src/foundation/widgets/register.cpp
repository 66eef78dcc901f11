#include "foundation/widgets/register.h"

namespace orvane {

void RegisterSharedWidgets() {
  RegisterGuideLayouts();
  RegisterCosmeticLayouts();
  RegisterRewardWidgets();
  RegisterRewardEffects();
  RegisterRewardPopups();
}

}  // namespace orvane
