#pragma once

#include <vector>

#include "board/model/cell.h"
#include "board/model/obstacle_codes.h"

namespace orvane {

/// One cell of a bubble gun or a macaroon track, as its entry writes it.
struct TrackPiece {
  TrackPart part;
  int level = 0;
};

/// The steps to the neighbours that the piece joins; none for a level that names no shape.
std::vector<Cell> JoinsOf(TrackPiece piece);
/// The piece that joins just these neighbours. Steps that no piece joins are a fault.
TrackPiece TrackPieceJoining(const std::vector<Cell>& steps);

/// By the `level` of a track's arrow, less 1.
inline constexpr Cell kTrackArrowSteps[] = {kStepDown, kStepUp, kStepLeft, kStepRight};

}  // namespace orvane
