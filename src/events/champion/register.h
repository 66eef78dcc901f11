#pragma once

namespace orvane {

void RegisterChampionMode();

}  // namespace orvane
