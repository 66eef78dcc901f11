#pragma once

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

enum class Axis { kHorizontal, kVertical };

struct StackOptions {
  float spacing = 0;
  Insets padding;
  /// Where the run of children lies along the axis, and each child across it. kStart is the left, or the top.
  Align along = Align::kCentre;
  Align across = Align::kCentre;
  /// The node takes the length of its children along the axis, as the content of a list does.
  bool fits_children = false;
};

/// Places the active children by their sizes in a row, left to right, or a column, top to bottom.
class StackLayout : public Component {
 public:
  explicit StackLayout(Axis axis, const StackOptions& options = {}) : axis_(axis), options_(options) {}
  void SetSpacing(float spacing);
  void SetPadding(Insets padding);
  /// Off leaves the children where they are, so that they can be animated.
  void SetEnabled(bool enabled);

 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnLayout() override;

 private:
  Axis axis_;
  StackOptions options_;
  bool enabled_ = true;
};

struct GridOptions {
  Vec2 cell{100, 100};
  Vec2 spacing{0, 0};
  /// 0 means as many as the node's width holds.
  int columns = 0;
  Insets padding;
  /// kCentre also centres a last row that is not full.
  Align horizontal = Align::kCentre;
  Align vertical = Align::kCentre;
  /// The node takes the height of its rows.
  bool fits_children = false;
};

/// Centres each active child in a cell, row by row from the top left. It leaves their sizes alone.
class GridLayout : public Component {
 public:
  explicit GridLayout(const GridOptions& options) : options_(options) {}
  const GridOptions& options() const { return options_; }
  void SetOptions(const GridOptions& options);
  void SetSpacing(Vec2 spacing);
  void SetEnabled(bool enabled);

 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnLayout() override;

 private:
  GridOptions options_;
  bool enabled_ = true;
};

}  // namespace orvane
