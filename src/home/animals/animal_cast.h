#pragma once

#include <string>
#include <string_view>

#include "engine/animation/rig.h"
#include "foundation/kit/theme.h"

namespace orvane {

inline constexpr kit::Tone kAnimalsTone = kit::ToneOf(0x2fae62);
inline constexpr std::string_view kAnimalPointsPicture = "UI/animals/paw";
inline constexpr std::string_view kAnimalTickPicture = "UI/animals/tick";

// `animal` counts from 1 in all of these.

/// The portrait, framed.
std::string AnimalPicture(int animal);
/// The whole animal, unframed.
std::string AnimalFigure(int animal);
std::string AnimalIntroSound(int animal);
/// The layout of the animal in its cage, or free.
std::string AnimalScenePath(int animal, bool rescued);
/// The name of the animal's idle clip, and the clip itself for the picture `part`.
std::string_view AnimalClipName(int animal);
Clip AnimalIdleClip(int animal, const std::string& part);

}  // namespace orvane
