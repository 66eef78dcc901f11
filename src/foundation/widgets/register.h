#pragma once

namespace orvane {

/// Adds the shared screens, widgets and effects to the catalog: guides, toasts, rewards, chests and cosmetics.
void RegisterSharedWidgets();

}  // namespace orvane
