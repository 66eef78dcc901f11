#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace orvane {

class Scheduler;

/// Owns every node, and runs the components' hooks at the right moments. Only the engine talks to it directly.
class Stage {
 public:
  Stage(Scheduler& scheduler, Vec2 canvas_size);
  /// Frees what is left without running any hook.
  ~Stage();

  static Stage& Current();
  /// Lays out what has changed, if anything has; cheap enough for every read of a node's place.
  static void SettleLayout() {
    if (current_ && !current_->layout_queue_.empty()) current_->RunLayout();
  }

  /// The parent of the scene's root and of the persistent root.
  Node& top() const { return *top_; }
  Node& scene_root() const { return *scene_root_; }
  Node& persistent_root() const { return *persistent_root_; }
  const std::string& scene_name() const { return scene_name_; }
  bool unloading() const { return unloading_; }
  Signal<const std::string&>& on_scene_loaded() { return on_scene_loaded_; }
  /// How many OnLayout calls there have been.
  int64_t layout_count() const { return layout_count_; }

  enum class FirstCreated { kInOrder, kRoot };
  void RunBuilder(Node& root, const Builder& builder, FirstCreated first = FirstCreated::kInOrder);
  void OutsideBuilders(const Callback& callback);
  void RequestScene(std::string_view name);

  void Added(Component& component);
  /// Runs OnShown or OnHidden if the component has not yet heard of its node's state.
  void SyncShown(Component& component);
  void ListForUpdates(Component& component);
  void Doom(Node& node) { doomed_nodes_.push_back(node); }
  void Doom(Component& component) { doomed_components_.push_back(component); }
  void QueueLayout(Node& node) { layout_queue_.push_back(node); }

  void RunStarted();
  void RunUpdates(float seconds);
  void RunDestruction();
  void RunSceneChange();
  /// Destroys the scene and then the persistent nodes, with their hooks.
  void Shutdown();

 private:
  Node& AddFullScreen(std::string_view name);
  void Create(Component& component);
  void End(Component& component);
  bool EndAllBelow(Node& root);
  void MarkDead(Node& root);
  void RunLayout();
  void UnloadScene();

  static inline Stage* current_ = nullptr;

  Scheduler& scheduler_;
  std::unique_ptr<Node> top_;
  Handle<Node> scene_root_;
  Handle<Node> persistent_root_;
  std::string scene_name_;
  std::optional<std::string> next_scene_;
  bool unloading_ = false;
  Signal<const std::string&> on_scene_loaded_;

  uint64_t last_serial_ = 0;
  /// What the running builder has added; null outside builders.
  std::vector<Handle<Component>>* uncreated_ = nullptr;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Node>> doomed_nodes_;
  std::vector<Handle<Component>> doomed_components_;
  std::vector<Handle<Node>> layout_queue_;
  bool laying_out_ = false;
  int64_t layout_count_ = 0;
};

}  // namespace orvane
