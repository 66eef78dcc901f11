#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace orvane {

/// A colour that changes with height.
struct Shading {
  Shading(Color plain) : top(plain), bottom(plain) {}
  Shading(Color top_color, Color bottom_color, const Rect& over) : top(top_color), bottom(bottom_color), span(over) {}

  Color At(Vec2 point) const { return Mix(bottom, top, (point.y - span.min.y) / span.size().y); }

  Color top;
  Color bottom;
  Rect span{{0, 0}, {1, 1}};
};

struct RoundedRect {
  Rect rect;
  float radius = 0;

  RoundedRect Inset(float distance) const;
};

/// Draws rounded shapes as triangles. Their edges fade out over one screen pixel, so they are smooth at any size.
class ShapeMesh {
 public:
  explicit ShapeMesh(Painter& painter);

  void Fill(const RoundedRect& shape, const Shading& shading);
  /// A band of this width inside the shape's edge.
  void Rim(const RoundedRect& shape, float width, Color color);
  /// What would show from under the shape of a copy that lay lower by `depth`.
  void Lip(const RoundedRect& shape, float depth, Color color);
  /// What rounding takes off a rectangle's corner; `inwards` is (±1, ±1) and points into the rectangle.
  void Fillet(Vec2 corner, Vec2 inwards, float radius, Color color);

 private:
  /// A run of points among the corners.
  struct Contour {
    int first;
    int count;
  };

  void PrepareArc(float radius);
  /// Goes counter-clockwise round the shape grown by `pixels`, starting with its bottom left corner.
  Contour Trace(const RoundedRect& shape, float pixels, const Shading& shading, int quarters = 4);
  void Add(Vec2 point, Color color) { corners_.push_back({point, solid_.uv.min, color}); }
  void JoinOpen(Contour inner, Contour outer);
  void JoinClosed(Contour inner, Contour outer);
  void AddQuad(int a, int b, int c, int d);
  void Flush();

  Painter& painter_;
  Sprite solid_;
  /// The size of a screen pixel in the node's units.
  Vec2 pixel_;
  /// Unit vectors from the x axis to the y axis.
  std::vector<Vec2> arc_;
  std::vector<Corner> corners_;
  std::vector<int> indices_;
};

}  // namespace orvane
