#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// The room of that number behind the home screen, with the clip in which it is furnished piece by piece.
void BuildHomeRoom(Node& root, int number);

}  // namespace orvane
