#pragma once

#include <functional>
#include <optional>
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
    /// The place in the tree's order, before the items are sorted; counted only when a cover is drawn.
    int index = 0;
  };
  /// Where a node that hides what is drawn before it stands in the drawing order.
  struct Cover {
    int order = 0;
    /// The index that the first item collected within it gets.
    int index = 0;
    auto operator<=>(const Cover&) const = default;
  };

  /// Whether a cover that the frame draws keeps the item from being seen.
  bool Hidden(const Item& item) const;

  void Collect(const Node& node, Context context);
  /// Draws what a cover hides up to the item `hidden_reach`, and, `budgeted`, only as far as a frame's share of time
  /// goes; gives how far it went.
  size_t Paint(size_t hidden_reach, bool budgeted);
  void Draw(const Item& item);
  const Shader& ShaderFor(const Graphic& graphic) const;

  Rect screen_;
  std::vector<Item> items_;
  /// The cover drawn last, if any.
  std::optional<Cover> cover_;
  DrawList list_;
  std::function<void()> before_painting_;
  bool premultiplied_blending_ = true;
};

}  // namespace orvane
