#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orvane {

struct BoardGrids;
class Element;

/// Gives the dark rim to each plain piece that lies in honey, and takes it from one that leaves the honey or that the
/// honey leaves, once a frame after the pieces have moved. It looks only at the cells under honey and at the pieces
/// that wear a rim, so a board without honey costs one look at each cell's honey flag.
class HoneyRims : public Component {
 public:
  void Refresh(const BoardGrids& board);

 private:
  std::vector<Handle<Element>> rimmed_;
};

}  // namespace orvane
