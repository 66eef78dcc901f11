/*
 * Keeps the scene's tree: which node owns which, what is shown, and where each rectangle lies.
 * Places are stored relative to anchors in the parent and worked out on reading, by walking up the
 * tree. Changes of size, order or activity go through RequestLayout, which queues watching nodes
 * with the stage, and reads of position or size settle that queue first. Destruction is handed to
 * the stage as well.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include <cxxabi.h>

#include "engine/render/graphic.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace orvane {
namespace {

/// A child that is waiting to be destroyed answers only when no other has the name.
Node* ChildNamed(const Node& parent, std::string_view name) {
  Node* doomed = nullptr;
  for (Node* child : parent.children()) {
    if (child->name() != name) continue;
    if (!child->doomed()) return child;
    if (!doomed) doomed = child;
  }
  return doomed;
}

}  // namespace

void Component::Remove() { Stage::Current().Doom(*this); }

void Component::SetUpdating(bool updating) {
  updating_ = updating;
  if (updating) Stage::Current().ListForUpdates(*this);
}

void Graphic::OnAttached() {
  if (node().graphic_) Fail("\"{}\" has a graphic already", node().path());
  node().graphic_ = this;
}

// A new node is active, so its parent alone decides whether it starts out shown.
Node::Node(std::string_view name, Node* parent) : name_(name), parent_(parent), shown_(!parent || parent->shown_) {}

// Components go before children, the last added first. Each leaves the list before its destructor
// runs, so nothing can find it there half destroyed.
Node::~Node() {
  while (!components_.empty()) {
    const std::unique_ptr<Component> last(components_.back());
    components_.pop_back();
  }
  for (Node* child : std::exchange(children_, {})) delete child;
}

// The top of the stage is left out: a "bg" under a root "shop" gives "shop/bg".
std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name_ : name_; }

Node& Node::AddChild(std::string_view name) {
  RequestLayout();
  return *children_.emplace_back(new Node(name, this));
}

Node& Node::parent() const {
  if (!parent_) Fail("the top of the stage has no parent");
  return *parent_;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= child_count()) Fail("\"{}\" has no child number {}", path(), index);
  return *children_[index];
}

Node& Node::Child(std::string_view child_path) const {
  Node* child = Find(child_path).get();
  if (!child) Fail("\"{}\" has no child \"{}\"", path(), child_path);
  return *child;
}

// "bg/title" looks up "bg", then "title" within it. There is no backtracking: if two children are
// called "bg", the second is not searched.
Handle<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* child = ChildNamed(*this, path.substr(0, slash));
  return child && slash != path.npos ? child->Find(path.substr(slash + 1)) : child;
}

// Direct children are tried before anything deeper, then each child's subtree in turn.
Handle<Node> Node::FindDeep(std::string_view name) const {
  if (Node* child = ChildNamed(*this, name)) return child;
  for (const Node* child : children_) {
    if (Handle<Node> found = child->FindDeep(name)) return found;
  }
  return {};
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
  visitor(*this);
  // By index, since a visitor that adds children may move the vector's storage; children added at
  // the end are visited too.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
}

// Leaves the node without a parent, so the caller must give it a new one or delete it.
void Node::Unlink() {
  std::erase(parent_->children_, this);
  parent_->RequestLayout();
  parent_ = nullptr;
}

void Node::SetParent(Node& new_parent, Keep keep) {
  if (new_parent.IsWithin(*this)) Fail("\"{}\" cannot be put inside itself", path());
  // Both are read while the old parent is still linked, because they are computed through it.
  const Affine place = to_canvas();
  const Vec2 old_size = size();
  Unlink();
  parent_ = &new_parent;
  new_parent.children_.push_back(this);

  const Affine parent_place = new_parent.to_canvas();
  // A parent scaled to 0 has no inverse, so the stored values then stay as they are.
  if (keep == Keep::kScreenPlace && parent_place.determinant() != 0) {
    const Affine local = parent_place.Inverse() * place;
    SetSize(old_size);
    SetLocalPosition(local.origin);
    if (local.determinant() != 0) {
      // A matrix cannot tell a mirror in x from a mirror in y with a half turn, so the old sign of
      // scale_.x decides. With x axis (-2, 0) and determinant -6, a negative sign gives scale (-2,
      // 3) and rotation 0; a positive one gives (2, -3) and 180 degrees.
      const float mirror = scale_.x < 0 ? -1 : 1;
      scale_.x = glm::length(local.x_axis) * mirror;
      scale_.y = local.determinant() / scale_.x;
      rotation_ = Degrees(std::atan2(local.x_axis.y * mirror, local.x_axis.x * mirror));
    }
  }
  SizeChanged();
  RefreshShown();
}

int Node::sibling_index() const {
  const auto siblings = parent().children();
  return std::ranges::find(siblings, this) - siblings.begin();
}

// The index counts among the other siblings, as this node is taken out first. In A, B, C, moving A
// to 3 is clamped to 2 and gives B, C, A; BringToFront relies on that clamp.
void Node::SetSiblingIndex(int index) {
  auto& siblings = parent().children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
  parent_->RequestLayout();
}

void Node::BringToFront() { SetSiblingIndex(parent().child_count()); }

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) parent_->RequestLayout();
  RefreshShown();
}

void Node::RefreshShown() {
  // The whole subtree changes before any hook can look at it.
  std::vector<Component*> affected;
  const auto refresh = [&](auto& self, Node& node) -> void {
    const bool shown = node.active_ && (!node.parent_ || node.parent_->shown_);
    // What lies below depends on this node only through shown_, so an unchanged node ends the
    // descent.
    if (std::exchange(node.shown_, shown) == shown) return;
    affected.insert(affected.end(), node.components_.begin(), node.components_.end());
    for (Node* child : node.children_) self(self, *child);
  };
  refresh(refresh, *this);
  for (Component* component : affected) Stage::Current().SyncShown(*component);
}

void Node::Destroy() {
  if (std::exchange(doomed_, true)) return;
  parent().RequestLayout();
  Stage::Current().Doom(*this);
}

void Node::DestroyAfter(double seconds) {
  After(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  for (Node* child : children_) child->Destroy();
}

// The node is set and the component listed before OnAttached, so that the hook can already use
// both.
void Node::Attach(Component* component) {
  component->node_ = this;
  components_.push_back(component);
  component->OnAttached();
  Stage::Current().Added(*component);
}

void Node::FailMissing(const std::type_info& type) const {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  Fail("\"{}\" has no {}", path(), name ? name.get() : type.name());
}

Vec2 Node::position() const {
  Stage::SettleLayout();
  return position_;
}

// The offset from the parent's pivot to the point that position_ counts from. In a 600 by 400
// parent with a centred pivot, kTop gives (0, 200). Between spread anchors, this node's pivot
// picks the point.
Vec2 Node::AnchorPoint() const {
  if (!parent_) return {0, 0};
  const Vec2 share = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_ - parent_->pivot_;
  // A share of 0 needs no parent size, which saves settling the layout and walking up.
  return share == Vec2(0, 0) ? share : share * parent_->size();
}

Vec2 Node::local_position() const {
  Stage::SettleLayout();
  return position_ + AnchorPoint();
}

void Node::SetLocalPosition(Vec2 position) { position_ = position - AnchorPoint(); }

Vec2 Node::size() const {
  Stage::SettleLayout();
  if (anchor_min_ == anchor_max_ || !parent_) return size_;
  // With anchors from 0 to 1 in a parent 600 wide, a stored -40 reads as 560.
  return size_ + (anchor_max_ - anchor_min_) * parent_->size();
}

// What is stored is the size beyond the share of the parent that the anchors span.
void Node::SetSize(Vec2 size) {
  if (anchor_min_ != anchor_max_ && parent_) size -= (anchor_max_ - anchor_min_) * parent_->size();
  if (std::exchange(size_, size) != size) SizeChanged();
}

Rect Node::rect() const {
  const Vec2 extent = size();
  return {-pivot_ * extent, (1.f - pivot_) * extent};
}

// position_ stays, so the rectangle shifts around it; that counts as a change even though the size
// is the same.
void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) SizeChanged();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  const Vec2 old_size = anchor_min_ == anchor_max_ ? size_ : size();
  // An axis whose anchors meet keeps the size it had; one that is spread starts at exactly the
  // parent's share.
  for (const int axis : {0, 1}) size_[axis] = min[axis] == max[axis] ? old_size[axis] : 0;
  anchor_min_ = min;
  anchor_max_ = max;
  SizeChanged();
}

void Node::Fill(Insets insets) {
  // Only a change asks for layout, or a parent that fills its child while being laid out would never settle.
  SetAnchors({0, 0}, {1, 1});
  const Vec2 beyond = -Vec2(insets.left + insets.right, insets.bottom + insets.top);
  // Insets of 10 left and 30 right make the width -40 beyond the parent's, and a centred pivot
  // then stands at 10 - 20 = -10 from the anchor point.
  position_ = Vec2(insets.left, insets.bottom) + pivot_ * beyond;
  if (std::exchange(size_, beyond) != beyond) SizeChanged();
}

void Node::FillWidth(float margin) {
  anchor_min_.x = 0;
  anchor_max_.x = 1;
  size_.x = -2 * margin;
  position_.x = margin + pivot_.x * size_.x;
  SizeChanged();
}

// Goes up only to a parent that places this node, and down only to children whose spread anchors
// make their size follow.
void Node::SizeChanged() {
  RequestLayout();
  if (parent_ && laid_out_) parent_->RequestLayout();
  for (Node* child : children_) {
    if (child->anchor_min_ != child->anchor_max_) child->SizeChanged();
  }
}

Affine Node::to_parent() const {
  if (rotation_ == 0) return {{scale_.x, 0}, {0, scale_.y}, local_position()};
  const float cos = std::cos(Radians(rotation_));
  const float sin = std::sin(Radians(rotation_));
  return {Vec2(cos, sin) * scale_.x, Vec2(-sin, cos) * scale_.y, local_position()};
}

// The top of the stage is the canvas itself, so its own place and scale do not count.
Affine Node::to_canvas() const { return parent_ ? parent_->to_canvas() * to_parent() : Affine{}; }

void Node::SetCanvasPosition(Vec2 position) { SetLocalPosition(parent().FromCanvas(position)); }

Vec2 Node::world_position() const { return CanvasToWorld(canvas_position()); }

void Node::SetWorldPosition(Vec2 position) { SetCanvasPosition(WorldToCanvas(position)); }

Vec2 Node::ToWorld(Vec2 point) const { return CanvasToWorld(to_canvas().Apply(point)); }

Vec2 Node::FromWorld(Vec2 world) const { return FromCanvas(WorldToCanvas(world)); }

void Node::SetLaidOut(bool laid_out) {
  laid_out_ = laid_out;
  parent().RequestLayout();
}

void Node::WatchLayout() {
  watches_layout_ = true;
  RequestLayout();
}

void Node::RequestLayout() {
  // A node that does not watch leaves the flag alone, so WatchLayout can still queue it later. The
  // flag keeps a node from being queued twice.
  if (watches_layout_ && !std::exchange(layout_queued_, true)) Stage::Current().QueueLayout(*this);
}

}  // namespace orvane
