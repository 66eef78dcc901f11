#pragma once

#include "engine/render/graphic.h"

namespace orvane {

struct BoxStyle {
  Color top;
  Color bottom;
  /// Cut to half of the shorter side, so a large one makes a pill or a disc.
  float radius = 32;
  /// A darker edge that shows under the face, inside the node's rectangle.
  Color lip = kTransparent;
  float lip_depth = 0;
  /// A rim around the face, inside the node's rectangle.
  Color rim = kTransparent;
  float rim_width = 0;
  /// The opacity of a white highlight along the top.
  float gloss = 0;
};

/// A rounded rectangle with a gradient, sharp at any size: the stuff of panels, buttons and bars.
class RoundedBox : public Graphic {
 public:
  explicit RoundedBox(const BoxStyle& style) : style_(style) {}

  const BoxStyle& style() const { return style_; }
  void SetStyle(const BoxStyle& style) { style_ = style; }

  void Draw(Painter& painter) override;
  void CopyTo(Node& copy) const override;

 private:
  BoxStyle style_;
};

}  // namespace orvane
