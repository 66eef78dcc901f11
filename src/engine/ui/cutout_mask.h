#pragma once

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace orvane {

/// Covers its node's rectangle in its colour, except for a hole at each active child of `holes`. Holes have rounded
/// corners, and those that touch or overlap join up.
class CutoutMask : public Graphic {
 public:
  explicit CutoutMask(Handle<Node> holes, float corner_radius = 16) : holes_(holes), corner_radius_(corner_radius) {}

  /// Whether a touch inside a hole reaches what lies beneath. Off by default.
  void SetHolesPassTouches(bool pass) { holes_pass_touches_ = pass; }

  void Draw(Painter& painter) override;
  bool Covers(Vec2 point) const override;

 private:
  Handle<Node> holes_;
  float corner_radius_;
  bool holes_pass_touches_ = false;
};

}  // namespace orvane
