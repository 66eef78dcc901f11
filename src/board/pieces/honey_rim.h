#pragma once

#include "board/pieces/element.h"
#include "engine/core/geometry.h"

namespace orvane {

/// The rim round a piece in honey: a deep brown copy of its pictures, this much larger, behind it. It parts the piece's
/// edge from the amber whatever its colour, and is wide enough to show round every piece at the smallest cell.
inline constexpr Color kHoneyRimColour = Rgb(0x4a2108);
inline constexpr float kHoneyRimScale = 1.12f;
/// The same in board units: how far a rim reaches past a shape that is not round.
inline constexpr float kHoneyRimWidth = kPiecePictureSize * (kHoneyRimScale - 1) / 2;

}  // namespace orvane
