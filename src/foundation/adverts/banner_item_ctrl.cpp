#include "foundation/adverts/banner_item_ctrl.h"

#include "foundation/events/events.h"

namespace orvane {

void BannerItemCtrl::OnCreated() {
  // An empty place has nothing to redraw when banners are switched off.
  EventManager::AddEventListener(events::kShowBanner, this, [] {});
}

}  // namespace orvane
