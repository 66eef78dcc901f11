#include <limits>

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/scene.h"

namespace orvane {
namespace {

bool TakesTouch(const Node& node, Vec2 point) {
  if (!node.hittable() || !node.rect().Contains(point)) return false;
  const Graphic* graphic = node.graphic();
  return !graphic || (graphic->enabled() && graphic->Covers(point));
}

/// Walks the tree in drawing order and keeps the last hit of the highest sort order.
class HitSearch {
 public:
  /// `point` is in the space of the node's parent.
  void Visit(Node& node, Vec2 point, int order, bool clipped) {
    if (!node.active() || node.doomed() || !node.touchable()) return;
    const Affine to_parent = node.to_parent();
    if (to_parent.determinant() == 0) return;

    point = to_parent.Inverse().Apply(point);
    if (node.sort_order()) {
      order = *node.sort_order();
      clipped = false;
    }
    if (!clipped && order >= best_order_ && TakesTouch(node, point)) {
      best_ = &node;
      best_order_ = order;
    }
    clipped = clipped || (node.clips() && !node.rect().Contains(point));
    for (int i = 0; i < node.child_count(); ++i) Visit(node.Child(i), point, order, clipped);
  }

  Node* best() const { return best_; }

 private:
  Node* best_ = nullptr;
  int best_order_ = std::numeric_limits<int>::min();
};

}  // namespace

Handle<Node> HitTest(Vec2 canvas) {
  HitSearch search;
  search.Visit(PersistentRoot().parent(), canvas, 0, false);
  return search.best();
}

}  // namespace orvane
