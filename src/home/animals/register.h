#pragma once

namespace orvane {

/// Save the animals: its screens, home button and banner, and the hooks through which the game reports its progress.
void RegisterAnimals();

}  // namespace orvane
