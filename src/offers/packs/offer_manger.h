#pragma once

#include <vector>

#include "foundation/save/single_data.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Keeps a list of offer timers in the main save.
class OfferManger : public BaseSingelton<OfferManger> {
 public:
  using OfferType = orvane::OfferType;

  OfferManger() { offerDict(); }

  /// The stored list, which is made when the save has none.
  std::vector<OfferCountdown>& offerDict();
  void AddOffer(const OfferCountdown& countdown);
  /// Only an element of offerDict() itself is removed, not a record that equals one.
  void RemoveOffer(const OfferCountdown& countdown);
};

}  // namespace orvane
