#include "game/features.h"

#include "app/lives/register.h"
#include "foundation/state/register.h"
#include "game/kit_gallery.h"

namespace orvane {

// Lower tiers come first.
void RegisterFeatures() {
  RegisterFoundationState();
  RegisterLivesPopups();
  RegisterKitGallery();
}

}  // namespace orvane
