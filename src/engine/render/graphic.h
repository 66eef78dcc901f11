#pragma once

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvane {

class Painter;

/// The component that draws a node; a node has at most one.
class Graphic : public Component {
 public:
  /// Multiplies everything that this graphic draws.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  /// Off hides this graphic, and lets touches through its node, while the children stay.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  /// Shared with the other graphics of its kind; null draws with the default program. It must outlive the graphic.
  const Material* material() const { return material_; }
  void SetMaterial(const Material* material) { material_ = material; }

  /// Draws in the node's own space, which the painter has been set to.
  virtual void Draw(Painter& painter) = 0;
  /// Whether a touch at this point of the node's rectangle hits.
  virtual bool Covers(Vec2 /*point*/) const { return true; }
  /// Gives `copy` a graphic that looks the same, where that makes sense.
  virtual void CopyTo(Node& /*copy*/) const {}

 protected:
  void OnAttached() override;

 private:
  Color color_;
  bool enabled_ = true;
  const Material* material_ = nullptr;
};

}  // namespace orvane
