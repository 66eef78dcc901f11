#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace orvane {

class Graphic;
class Node;

/// Turns the running app's scene into a draw list. It needs no graphics card.
class FrameBuilder {
 public:
  /// `screen_corner` is the top left corner of the screen within the window, in pixels. The list is good until the
  /// app goes on.
  const DrawList& Build(Vec2 screen_corner = {0, 0});
  /// Runs in every Build once the atlas may have started afresh, before any picture is decoded.
  void SetBeforePainting(std::function<void()> callback) { before_painting_ = std::move(callback); }
  /// A renderer that cannot blend premultiplied colours has its graphics drawn with the default program instead.
  void SetPremultipliedBlending(bool supported) { premultiplied_blending_ = supported; }

 private:
  /// What a node hands down to its children.
  struct Context {
    Affine to_pixels;
    Rect clip;
    float alpha = 1;
    int order = 0;
  };
  struct Item {
    Graphic* graphic;
    Context context;
  };

  void Collect(const Node& node, Context context);
  void Paint();
  const Shader& ShaderFor(const Graphic& graphic) const;

  Rect screen_;
  std::vector<Item> items_;
  DrawList list_;
  std::function<void()> before_painting_;
  bool premultiplied_blending_ = true;
};

}  // namespace orvane
