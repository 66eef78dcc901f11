#pragma once

#include "board/model/map_data.h"

namespace orvane {

class GameControl;

// Each turns one list of a level file into objects on the board; the set-up calls them in this order. An entry that
// cannot be used is skipped, through GameControl::ReportBadEntry.

void PlaceFloors(GameControl& board, const std::vector<ObjElement>& objFloor);
void PlaceObstacles(GameControl& board, const std::vector<ObjElement>& objObstacles);
void PlaceBigObstacles(GameControl& board, const std::vector<ObjElement>& objBigObstacles);
void PlacePieces(GameControl& board, const std::vector<ObjElement>& objBoxes);
void PlaceExits(GameControl& board, const std::vector<ObjElement>& objTp);
void PlaceCages(GameControl& board, const std::vector<ObjElement>& objCage);
void PlaceCovers(GameControl& board, const std::vector<ObjElement>& objRubber);
void PlaceSpawners(GameControl& board, const std::vector<ObjElement>& objSetup);

}  // namespace orvane
