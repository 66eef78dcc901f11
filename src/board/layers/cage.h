#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// Bars over a cell, which keep its piece from moving and take the hits in its place.
class Cage : public Component {
 public:
  void Init(int level);
  /// Shows a hit that the cage has survived.
  void DoCage();

  int m_level = 0;
  bool m_matching = false;
};

}  // namespace orvane
