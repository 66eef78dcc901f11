#pragma once

namespace orvane {

/// Two screens that show every widget of the kit, for whoever changes the theme. Only the driver opens them.
void RegisterKitGallery();

}  // namespace orvane
