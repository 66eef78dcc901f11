#pragma once

namespace orvane {

void RegisterSkyRace();

}  // namespace orvane
