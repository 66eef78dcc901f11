#include "offers/register.h"

#include "engine/storage/live_state.h"
#include "offers/packs/pack_manager.h"

namespace orvane {

void RegisterOffers() {
  LiveState::ExposeSave("pack-data", [] { return &PackManager::Instance().file(); });
}

}  // namespace orvane
