/*
 * Gives the board its shared table of picture places.
 */
#include "board/scene/shown_places.h"

#include "engine/storage/table.h"

namespace orvane {

const ShownPlaces& BoardShownPlaces() { return Table<ShownPlaces>("element_pic/places"); }

}  // namespace orvane
