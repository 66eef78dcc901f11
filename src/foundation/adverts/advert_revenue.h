#pragma once

#include "services/advert_service.h"

namespace orvane {

/// Reports one paid impression to the game's own analytics and to the attribution and analytics services, and adds it
/// to the running sums that are reported whenever they pass their thresholds.
void ReportAdvertRevenue(AdvertKind kind, const AdvertPayment& payment);

}  // namespace orvane
