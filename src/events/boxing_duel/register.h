#pragma once

namespace orvane {

void RegisterBoxingDuel();

}  // namespace orvane
