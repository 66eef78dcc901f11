#pragma once

#include "engine/core/object.h"

namespace orvane {

class Node;

/// Behaviour or looks on a node. Made with `node.Add<T>(...)`; it ends with its node. A constructor only stores its
/// arguments: node() exists from OnAttached on.
class Component : public Object {
 public:
  Node& node() const { return *node_; }
  /// From OnAttached on.
  bool attached() const { return node_ != nullptr; }
  bool started() const { return started_; }
  /// Removes this component alone, at the end of the frame.
  void Remove();

 protected:
  /// Inside Add(), even while a layout is being built. For widgets that a builder goes on to use.
  virtual void OnAttached() {}
  /// Inside the call that creates the object, once its whole layout is built; active or not.
  virtual void OnCreated() {}
  /// At every change of activity, and after OnCreated for an active node.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  /// Once, later than OnCreated and before the first active frame. Callers fill a popup in between.
  virtual void OnStarted() {}
  /// Every step between SetUpdating(true) and SetUpdating(false), while started and shown.
  virtual void OnUpdate(float /*seconds*/) {}
  /// At the end of the frame, after OnHidden. Everything that is destroyed with it still exists.
  virtual void OnDestroyed() {}
  /// The node's size, or the number, order, activity or size of its children has changed. Runs once for all
  /// changes, before they can be observed, on components that asked with Node::WatchLayout.
  virtual void OnLayout() {}

  void SetUpdating(bool updating);

 private:
  friend class Node;
  friend class Stage;

  Node* node_ = nullptr;
  uint64_t serial_ = 0;
  bool created_ = false;
  bool shown_ = false;
  bool start_queued_ = false;
  bool started_ = false;
  bool updating_ = false;
  bool update_listed_ = false;
  bool ended_ = false;
};

}  // namespace orvane
