/*
 * Edits the timer list in place inside the main save, and saves after each change.
 */
#include "offers/packs/offer_manger.h"

#include <algorithm>

#include "foundation/save/save_manager.h"

namespace orvane {

std::vector<OfferCountdown>& OfferManger::offerDict() {
  auto& stored = Single().offerDict;
  return stored ? *stored : stored.emplace();
}

void OfferManger::AddOffer(const OfferCountdown& countdown) {
  offerDict().push_back(countdown);
  SaveManager::Instance().SaveGameData();
}

void OfferManger::RemoveOffer(const OfferCountdown& countdown) {
  auto& timers = offerDict();
  // Compares addresses, not values, so pass a reference obtained from offerDict() since the last
  // change to the list; growing or erasing can move its elements.
  const auto listed = std::ranges::find_if(timers, [&](const OfferCountdown& timer) { return &timer == &countdown; });
  if (listed == timers.end()) return;
  timers.erase(listed);
  SaveManager::Instance().SaveGameData();
}

}  // namespace orvane
