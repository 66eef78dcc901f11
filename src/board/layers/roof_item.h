#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

namespace orvane {

class Image;

/// The tiles over one roofed cell, which join up with those of its roofed neighbours.
class RoofItem : public Component {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/RoofItem";

  /// Redraws it. Each flag says that the neighbour on that side is roofed too.
  void Init(bool top, bool down, bool right, bool left);

  bool m_top = false;
  bool m_down = false;
  bool m_right = false;
  bool m_left = false;

 protected:
  void OnAttached() override;

 private:
  void InitView();
  /// Where a quarter stands when nothing moves it.
  static Vec2 RestingPlace(int quarter);

  std::array<Handle<Image>, 4> m_roofImages;  ///< The quarters, in rows from the bottom left.
  Handle<Node> eaves_;
};

}  // namespace orvane
