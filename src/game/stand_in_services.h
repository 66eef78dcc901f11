#pragma once

namespace orvane {

/// Gives the advert stand-in its card, and lets tools reach its switches.
void RegisterStandInServices();

}  // namespace orvane
