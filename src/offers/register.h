#pragma once

namespace orvane {

/// Adds the offers' screens and buttons, and gives them their places on the home screen.
void RegisterOffers();

}  // namespace orvane
