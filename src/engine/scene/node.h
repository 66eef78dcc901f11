#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace orvane {

class Graphic;

/// Points of a rectangle, as anchors and pivots.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// What re-parenting leaves as it was.
enum class Keep { kScreenPlace, kLocalPlace };

/// A named rectangle in the scene's tree, carrying components. Children are drawn over their parent, later ones
/// over earlier ones. A new node is active, of size 0, and centred on its parent.
class Node final : public Object {
 public:
  ~Node() override;

  // The tree.

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  /// The names from the scene's root down to this node, joined by "/".
  std::string path() const;
  Node& AddChild(std::string_view name);
  /// Null only for the top of the stage.
  Node* parent_or_null() const { return parent_; }
  Node& parent() const;
  /// Includes children that are waiting to be destroyed. Copy it before adding or moving children in a loop.
  std::span<Node* const> children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  /// A missing child is a fault.
  Node& Child(int index) const;
  Node& Child(std::string_view path) const;
  /// The node at a path such as "bg/title", or an empty handle.
  Handle<Node> Find(std::string_view path) const;
  /// The first node of that name at any depth, or an empty handle.
  Handle<Node> FindDeep(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;
  void SetParent(Node& parent, Keep keep = Keep::kScreenPlace);
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void SendToBack() { SetSiblingIndex(0); }

  // Activity and lifetime.

  /// This node's own switch.
  bool active() const { return active_; }
  /// Active, and so are all its ancestors.
  bool shown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// Takes effect at the end of the frame; until then the node can be used, but takes no space and no touches.
  void Destroy();
  void DestroyAfter(double seconds);
  void DestroyChildren();
  bool doomed() const { return doomed_; }

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  template <class T>
  Handle<T> TryGet() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return {};
  }
  /// A missing component is a fault.
  template <class T>
  T& Get() const {
    T* found = TryGet<T>().get();
    if (!found) FailMissing(typeid(T));
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = TryGet<T>().get();
    return found ? *found : Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  Handle<T> TryGetAbove() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (Handle<T> found = node->TryGet<T>()) return found;
    }
    return {};
  }
  /// On this node and all below it, in drawing order.
  template <class T>
  std::vector<Handle<T>> AllBelow() {
    std::vector<Handle<T>> all;
    Visit([&](Node& node) {
      if (Handle<T> found = node.TryGet<T>()) all.push_back(found);
    });
    return all;
  }
  /// Calls `visitor` for this node and all below it, parents first.
  void Visit(const std::function<void(Node&)>& visitor);
  std::span<Component* const> components() const { return components_; }
  /// The one component that draws this node, or null.
  Graphic* graphic() const { return graphic_; }

  // Place, in the parent's units.

  /// Where the pivot stands, measured from the anchor.
  Vec2 position() const;
  void SetPosition(Vec2 position) { position_ = position; }
  void SetX(float x) { position_.x = x; }
  void SetY(float y) { position_.y = y; }
  /// Where the pivot stands, measured from the parent's pivot; the same as position() for centred anchors and pivots.
  Vec2 local_position() const;
  void SetLocalPosition(Vec2 position);
  Vec2 size() const;
  void SetSize(Vec2 size);
  /// The rectangle in this node's own space, whose origin is the pivot.
  Rect rect() const;
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  /// Degrees, counter-clockwise.
  float rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// Pins the node to a point of its parent's rectangle.
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  /// Where `min` and `max` differ the node grows and shrinks with its parent.
  void SetAnchors(Vec2 min, Vec2 max);
  /// Covers the parent, less the insets.
  void Fill(Insets insets = {});
  /// Takes the parent's width less a margin on each side, and keeps its height and vertical place.
  void FillWidth(float margin = 0);

  // Place on the screen. Canvas units have their origin at the screen's centre; see also screen.h.

  Affine to_parent() const;
  Affine to_canvas() const;
  Vec2 canvas_position() const { return to_canvas().origin; }
  void SetCanvasPosition(Vec2 position);
  Rect canvas_rect() const { return to_canvas().Bounds(rect()); }
  Vec2 world_position() const;
  void SetWorldPosition(Vec2 position);
  /// A point of this node's own space, in which its children's local positions lie, in world units; and back.
  Vec2 ToWorld(Vec2 point) const;
  Vec2 FromWorld(Vec2 world) const;
  Vec2 FromCanvas(Vec2 canvas) const { return to_canvas().Inverse().Apply(canvas); }

  // Drawing and touching.

  /// Multiplies the opacity of everything from this node down.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  /// A scale about the rectangle's centre that is only drawn: places, tweens and touches know nothing of it.
  float squash() const { return squash_; }
  void SetSquash(float squash) { squash_ = squash; }
  /// to_parent() with the squash.
  Affine drawn_to_parent() const {
    if (squash_ == 1) return to_parent();
    return to_parent() * Affine{{squash_, 0}, {0, squash_}, rect().centre() * (1 - squash_)};
  }
  /// Children are drawn and touched only inside this node's rectangle.
  bool clips() const { return clips_; }
  void SetClips(bool clips) { clips_ = clips; }
  /// Lifts this subtree out of the tree's order and out of its ancestors' clipping: higher orders are drawn later and
  /// touched first. The tree itself has order 0.
  std::optional<int> sort_order() const { return sort_order_; }
  void SetSortOrder(std::optional<int> order) { sort_order_ = order; }
  /// Declares that what this subtree draws is opaque wherever its rectangle reaches. While the node is drawn without
  /// any transparency and its rectangle covers the screen, nothing drawn before it can be seen, and pictures beneath it
  /// may be decoded in the background, over several frames. Off by default.
  bool hides_beneath() const { return hides_beneath_; }
  void SetHidesBeneath(bool hides) { hides_beneath_ = hides; }
  /// Whether this node's rectangle takes touches, and so keeps them from what lies beneath. Off by default.
  bool hittable() const { return hittable_; }
  void SetHittable(bool hittable) { hittable_ = hittable; }
  /// Off lets every touch pass through this node and all below it.
  bool touchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }

  // Automatic layout.

  /// Off keeps a parent's row, column or grid from placing this node.
  bool laid_out() const { return laid_out_; }
  void SetLaidOut(bool laid_out);
  /// From now on this node's components get OnLayout.
  void WatchLayout();
  void RequestLayout();

 private:
  friend class Component;
  friend class Graphic;
  friend class Stage;

  Node(std::string_view name, Node* parent);
  void Attach(Component* component);
  [[noreturn]] void FailMissing(const std::type_info& type) const;
  Vec2 AnchorPoint() const;
  void RefreshShown();
  void SizeChanged();
  void Unlink();

  std::string name_;
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<Component*> components_;
  Graphic* graphic_ = nullptr;
  Vec2 position_{0, 0};
  Vec2 size_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 pivot_ = anchor::kCentre;
  Vec2 anchor_min_ = anchor::kCentre;
  Vec2 anchor_max_ = anchor::kCentre;
  float rotation_ = 0;
  float alpha_ = 1;
  float squash_ = 1;
  std::optional<int> sort_order_;
  bool active_ = true;
  bool shown_ = true;
  bool doomed_ = false;
  bool clips_ = false;
  bool hides_beneath_ = false;
  bool hittable_ = false;
  bool touchable_ = true;
  bool laid_out_ = true;
  bool watches_layout_ = false;
  bool layout_queued_ = false;
};

/// A parameter that takes a node, a component (for its node), or a handle or pointer to either.
class NodeRef {
 public:
  NodeRef(Node& node) : node_(node) {}
  NodeRef(const Component& component) : node_(component.node()) {}
  NodeRef(const Component* component) : node_(component->node()) {}
  template <class T>
  NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

  Node& operator*() const { return node_; }
  Node* operator->() const { return &node_; }

 private:
  Node& node_;
};

}  // namespace orvane
