#pragma once

namespace orvane {

/// Adds the shared screens, widgets and effects to the catalog, by way of the functions below.
void RegisterSharedWidgets();

void RegisterGuideLayouts();
void RegisterCosmeticLayouts();
void RegisterRewardWidgets();
void RegisterRewardEffects();
void RegisterPadlockEffect();
void RegisterRewardPopups();

}  // namespace orvane
