#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// What a builder function returns: a handle to the new widget, with calls that place it in one expression.
///
///     Handle<Label> title = kit::Text(paper, "title", kit::kHeading, Key("shop")).At(0, 300).Size(600, 90);
template <class T>
class Built : public Handle<T> {
 public:
  Built() = default;
  Built(T& widget) : Handle<T>(widget) {}

  Node& node() const { return *NodeRef(**this); }

  Built At(float x, float y) const { return At({x, y}); }
  Built At(Vec2 position) const { return node().SetPosition(position), *this; }
  Built Size(float side) const { return Size(side, side); }
  Built Size(float width, float height) const { return Size({width, height}); }
  Built Size(Vec2 size) const { return node().SetSize(size), *this; }
  Built Scale(float scale) const { return node().SetScale(scale), *this; }
  Built Mirror() const { return node().SetScale(node().scale() * Vec2(-1, 1)), *this; }
  Built Rotate(float degrees) const { return node().SetRotation(degrees), *this; }
  Built Alpha(float alpha) const { return node().SetAlpha(alpha), *this; }
  /// At() then counts from this point of the parent, such as `anchor::kTop`.
  Built Anchor(Vec2 point) const { return node().SetAnchor(point), *this; }
  Built Pivot(Vec2 point) const { return node().SetPivot(point), *this; }
  Built Fill(Insets insets = {}) const { return node().Fill(insets), *this; }
  Built FillWidth(float margin = 0) const { return node().FillWidth(margin), *this; }
  Built Hidden() const { return node().Hide(), *this; }
  Built Hittable() const { return node().SetHittable(true), *this; }
};

/// An empty node, to group or to mark a place.
inline Built<Node> Group(NodeRef parent, std::string_view name) { return parent->AddChild(name); }

}  // namespace orvane
