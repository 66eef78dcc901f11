/*
 * Places child nodes in a row, a column or a grid when their parent is laid out. Both layouts
 * gather the children that count, add up the room they need, resize the node if it is to fit them,
 * and work out positions in reading order, which Page turns into the node's coordinates. The
 * resize has to come before Page is made, since Page reads the node's rectangle once.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

std::vector<Node*> PlacedChildren(const Node& parent) {
  std::vector<Node*> placed;
  for (Node* child : parent.children()) {
    if (child->active() && !child->doomed() && child->laid_out()) placed.push_back(child);
  }
  return placed;
}

/// How much of the spare room goes before the thing that is aligned.
float Lead(Align align, float spare) {
  if (align == Align::kStart) return 0;
  // Spare room may be negative: a centred run that is too long then sticks out equally at both
  // ends.
  return align == Align::kCentre ? spare / 2 : spare;
}

// Three items of 100 with a spacing of 10 take 320.
float RunLength(int count, float item, float spacing) { return count > 0 ? count * (item + spacing) - spacing : 0; }

Vec2 Total(const Insets& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

/// The inside of a padded node, measured in reading order: from its top left corner, with y downwards.
class Page {
 public:
  Page(const Node& node, const Insets& padding)
      : corner_(node.rect().min.x + padding.left, node.rect().max.y - padding.top),
        size_(node.size() - Total(padding)) {}

  Vec2 size() const { return size_; }
  void Centre(Node& child, Vec2 at) const {
    // A position is that of the child's pivot, so the step from its centre to its pivot is added;
    // a centred pivot adds nothing.
    child.SetLocalPosition(corner_ + Vec2(at.x, -at.y) + (child.pivot() - anchor::kCentre) * child.size());
  }

 private:
  Vec2 corner_;
  Vec2 size_;
};

void SetLength(Node& node, int axis, float length) {
  Vec2 size = node.size();
  if (size[axis] == length) return;
  size[axis] = length;
  node.SetSize(size);
}

int ColumnsThatFit(const GridOptions& options, float width) {
  // Keeps a width that is an exact fit from losing a column to rounding.
  constexpr float kSlack = 0.01f;
  const float pitch = std::max(options.cell.x + options.spacing.x, 1.f);
  // The extra spacing makes up for the last column, which has none after it: cells of 100 with
  // spacing 10 in a width of 320 give 330.01 / 110, so 3. The result is at least 1, as OnLayout
  // divides by it.
  return std::max(1, static_cast<int>((width - Total(options.padding).x + options.spacing.x + kSlack) / pitch));
}

}  // namespace

void StackLayout::SetSpacing(float spacing) {
  options_.spacing = spacing;
  node().RequestLayout();
}

void StackLayout::SetPadding(Insets padding) {
  options_.padding = padding;
  node().RequestLayout();
}

void StackLayout::SetEnabled(bool enabled) {
  // Asking for the size settles a pending layout, so the children are left in their places.
  if (!enabled) node().size();
  enabled_ = enabled;
  node().RequestLayout();
}

void StackLayout::OnLayout() {
  if (!enabled_) return;
  const int along = axis_ == Axis::kHorizontal ? 0 : 1;
  const int across = 1 - along;
  const std::vector<Node*> children = PlacedChildren(node());

  // Starts one spacing short, since the loop adds one per child: 100 and 50 with spacing 10 come
  // to 160.
  float length = children.empty() ? 0 : -options_.spacing;
  for (const Node* child : children) length += child->size()[along] + options_.spacing;
  if (options_.fits_children) SetLength(node(), along, length + Total(options_.padding)[along]);

  const Page page(node(), options_.padding);
  float cursor = Lead(options_.along, page.size()[along] - length);
  for (Node* child : children) {
    const Vec2 size = child->size();
    Vec2 corner;
    corner[along] = cursor;
    corner[across] = Lead(options_.across, page.size()[across] - size[across]);
    page.Centre(*child, corner + size / 2.f);
    cursor += size[along] + options_.spacing;
  }
}

void GridLayout::SetOptions(const GridOptions& options) {
  options_ = options;
  node().RequestLayout();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  options_.spacing = spacing;
  node().RequestLayout();
}

void GridLayout::SetEnabled(bool enabled) {
  // Settles a pending layout while OnLayout still acts on it.
  if (!enabled) node().size();
  enabled_ = enabled;
  node().RequestLayout();
}

void GridLayout::OnLayout() {
  if (!enabled_) return;
  const std::vector<Node*> children = PlacedChildren(node());
  const int count = static_cast<int>(children.size());
  const Vec2 cell = options_.cell;
  const Vec2 spacing = options_.spacing;
  const int columns = options_.columns > 0 ? options_.columns : ColumnsThatFit(options_, node().size().x);
  // Rounds the rows up: 7 children in 3 columns take 3 rows, and no children take 0.
  const float height = RunLength((count + columns - 1) / columns, cell.y, spacing.y);
  if (options_.fits_children) SetLength(node(), 1, height + Total(options_.padding).y);

  const Page page(node(), options_.padding);
  const float top = Lead(options_.vertical, page.size().y - height);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // In that example the last row holds min(3, 7 - 6) = 1 child, and is aligned by its own width.
    const int in_row = std::min(columns, count - row * columns);
    const float left = Lead(options_.horizontal, page.size().x - RunLength(in_row, cell.x, spacing.x));
    page.Centre(*children[i], Vec2(left, top) + Vec2(i % columns, row) * (cell + spacing) + cell / 2.f);
  }
}

}  // namespace orvane
