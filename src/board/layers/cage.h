#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace orvane {

class Image;

/// Bars over a cell, which keep its piece from moving and take the hits in its place.
class Cage : public Component {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/Cage";
  static constexpr int kMaxLevel = 2;

  void Init(int level);
  /// Shows a hit that the cage has survived.
  void DoCage();

  int m_level = 0;
  bool m_matching = false;

 private:
  Handle<Image> bars_;
};

}  // namespace orvane
