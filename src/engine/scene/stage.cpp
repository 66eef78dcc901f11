/*
 * Holds the node tree and drives components through being created, shown, started, updated, hidden
 * and destroyed. While a builder runs, new components are only listed, and the outermost builder
 * creates them once it has returned; outside builders that happens at once. Starts, updates,
 * layouts and destruction wait in lists of handles that the Run methods work through, so a hook
 * can ask for more without disturbing the pass that called it. Doom only notes an object;
 * RunDestruction ends, unlinks and frees it.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/render/graphic.h"
#include "engine/scene/app.h"
#include "engine/scene/scheduler.h"

namespace orvane {
namespace {

/// Gives a variable a value until the end of the scope, however that is left.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), previous_(std::exchange(variable, value)) {}
  ~ScopedValue() { variable_ = previous_; }

 private:
  T& variable_;
  T previous_;
};

bool IsDoomedOrWithinDoomed(const Node* node) {
  return node && (node->doomed() || IsDoomedOrWithinDoomed(node->parent_or_null()));
}

}  // namespace

Stage::Stage(Scheduler& scheduler, Vec2 canvas_size) : scheduler_(scheduler), top_(new Node("", nullptr)) {
  current_ = this;
  top_->SetSize(canvas_size);
  scene_root_ = AddFullScreen("");
  persistent_root_ = AddFullScreen("Persistent");
}

Stage::~Stage() {
  // Handles die and the scheduler lets go of its callbacks before the first node is freed.
  MarkDead(*top_);
  scheduler_.Clear();
  top_.reset();
  current_ = nullptr;
}

Stage& Stage::Current() {
  if (!current_) Fail("there is no stage, because no game is running");
  return *current_;
}

Node& Stage::AddFullScreen(std::string_view name) {
  Node& node = top_->AddChild(name);
  node.Fill();
  return node;
}

void Stage::RunBuilder(Node& root, const Builder& builder, FirstCreated first) {
  // A nested builder adds to the outer one's list, so its components are created with the rest.
  if (uncreated_) return builder(root);
  std::vector<Handle<Component>> added;
  try {
    // The list is detached again before the creation below, so what an OnCreated hook adds is
    // created at once.
    const ScopedValue building(uncreated_, &added);
    builder(root);
  } catch (...) {
    if (&root != scene_root_.get()) root.Destroy();  // Half a popup would block the screen for good.
    throw;
  }
  if (first == FirstCreated::kRoot) {
    // Components added as child A, root R, child B are created as R, A, B.
    std::ranges::stable_partition(added, [&](const auto& component) { return &component->node() == &root; });
  }
  for (const auto& component : added) Create(*component);
}

void Stage::OutsideBuilders(const Callback& callback) {
  const ScopedValue outside(uncreated_, nullptr);
  callback();
}

void Stage::Added(Component& component) {
  if (uncreated_) {
    uncreated_->push_back(component);
  } else {
    Create(component);
  }
}

void Stage::Create(Component& component) {
  // The serial is the order of creation, by which RunStarted sorts.
  component.serial_ = ++last_serial_;
  RunGuarded([&] { component.OnCreated(); });
  // Set only after the hook, so that a SyncShown during OnCreated does nothing and OnShown comes
  // second.
  component.created_ = true;
  SyncShown(component);
}

void Stage::SyncShown(Component& component) {
  const bool shown = component.node_->shown_;
  if (!component.created_ || component.ended_ || component.shown_ == shown) return;
  component.shown_ = shown;
  // Shown, hidden and shown again before RunStarted still makes one entry.
  if (shown && !component.started_ && !std::exchange(component.start_queued_, true)) unstarted_.push_back(component);
  RunGuarded([&] { shown ? component.OnShown() : component.OnHidden(); });
}

void Stage::RunStarted() {
  // An OnStarted hook may show further components, which form the next batch.
  while (!unstarted_.empty()) {
    auto batch = std::exchange(unstarted_, {});
    std::erase_if(batch, [](const auto& component) { return !component; });
    std::ranges::sort(batch, {}, [](const auto& component) { return component->serial_; });
    for (const auto& component : batch) {
      // Cleared even for a component that is skipped as hidden, so that its next showing queues it
      // again.
      component->start_queued_ = false;
      if (!component->shown_ || IsDoomedOrWithinDoomed(component->node_)) continue;
      component->started_ = true;
      RunGuarded([&] { component->OnStarted(); });
    }
  }
}

void Stage::ListForUpdates(Component& component) {
  if (!std::exchange(component.update_listed_, true)) updating_.push_back(component);
}

void Stage::RunUpdates(float seconds) {
  // The count is taken beforehand, so a component listed by a hook waits for the next call; the
  // index stays valid when the vector grows.
  for (size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component* component = updating_[i].get();
    if (component && component->updating_ && component->started_ && component->shown_) {
      RunGuarded([&] { component->OnUpdate(seconds); });
    }
  }
  // Entries leave only here, after the pass, and clearing the flag lets ListForUpdates add the
  // component again.
  std::erase_if(updating_, [](const auto& component) {
    if (component) component->update_listed_ = component->updating_;
    return !component || !component->updating_;
  });
}

void Stage::End(Component& component) {
  // Marked first, so a second End does nothing. A component whose OnCreated has not finished gets
  // no further hooks.
  if (std::exchange(component.ended_, true) || !component.created_) return;
  if (std::exchange(component.shown_, false)) RunGuarded([&] { component.OnHidden(); });
  RunGuarded([&] { component.OnDestroyed(); });
}

bool Stage::EndAllBelow(Node& root) {
  root.SetActive(false);
  // Gathered before any hook runs, because a hook may add components to the nodes being visited.
  // The result tells RunDestruction whether another pass is needed.
  std::vector<Component*> living;
  root.Visit([&](Node& node) {
    std::ranges::copy_if(node.components_, std::back_inserter(living), [](Component* one) { return !one->ended_; });
  });
  for (Component* component : living) End(*component);
  return !living.empty();
}

void Stage::MarkDead(Node& root) {
  root.lifeline()->alive = false;
  for (Component* component : root.components_) component->lifeline()->alive = false;
  for (Node* child : root.children_) MarkDead(*child);
}

void Stage::RunDestruction() {
  // Hooks may doom more objects, which go in another round.
  while (!doomed_nodes_.empty() || !doomed_components_.empty()) {
    const auto components = std::exchange(doomed_components_, {});
    const auto nodes = std::exchange(doomed_nodes_, {});
    for (const auto& component : components) {
      if (component) End(*component);
    }
    // The hooks may create more objects under a node that is going.
    for (bool any = true; any;) {
      any = false;
      for (const auto& node : nodes) any |= node && EndAllBelow(*node);
    }

    // Every handle dies before any destructor runs, a task's included.
    std::vector<std::unique_ptr<Object>> remains;
    for (const auto& component : components) {
      if (!component) continue;
      Node& node = component->node();
      std::erase(node.components_, component.get());
      if (node.graphic_ == component.get()) node.graphic_ = nullptr;
      // Once marked dead, a component that was doomed twice reads as empty at its second entry,
      // and so is freed once.
      remains.emplace_back(component.get())->lifeline()->alive = false;
    }
    // With a parent and its child both doomed, either order frees the child once: if the child
    // comes first it is unlinked from the parent, and if the parent does, MarkDead empties the
    // child's handle.
    for (const auto& node : nodes) {
      if (!node) continue;
      node->Unlink();
      remains.emplace_back(node.get());
      MarkDead(*node);
    }
    // Coroutines unwind while `remains` still holds the objects, which are freed at the end of the
    // round.
    scheduler_.DiscardOrphanedTasks();
  }
}

void Stage::RunLayout() {
  // A hook that reads a node's place may come back here through SettleLayout.
  if (laying_out_) return;
  const ScopedValue busy(laying_out_, true);
  // A layout may resize its node and so ask for another; two that never agree must not hang the game.
  constexpr int kMostRounds = 16;
  // What is still queued after the last round stays for the next call.
  for (int round = 0; round < kMostRounds && !layout_queue_.empty(); ++round) {
    for (const auto& node : std::exchange(layout_queue_, {})) {
      if (!node) continue;
      // Cleared before the hooks, so that they can queue this node for the next round.
      node->layout_queued_ = false;
      ++layout_count_;
      for (Component* component : std::vector(node->components_)) RunGuarded([&] { component->OnLayout(); });
    }
  }
}

void Stage::RequestScene(std::string_view name) {
  // Checked here so that a wrong name fails in the caller. A later request replaces one still
  // pending.
  if (!Catalog::Instance().FindLayout(name)) Fail("there is no scene \"{}\"", name);
  next_scene_ = name;
}

void Stage::UnloadScene() {
  scene_root_->Destroy();
  RunDestruction();
  scene_root_ = AddFullScreen("");
  scene_root_->SendToBack();
}

void Stage::RunSceneChange() {
  if (!next_scene_) return;
  // Emptied first, so a scene requested by a hook during this change is kept for the next call.
  const std::string name = *std::exchange(next_scene_, std::nullopt);
  {
    const ScopedValue going(unloading_, true);
    UnloadScene();
  }
  scene_name_ = name;
  scene_root_->SetName(name);
  // If the builder throws, the new root stays and the signal below is still sent.
  RunGuarded([&] { RunBuilder(*scene_root_, *Catalog::Instance().FindLayout(name), FirstCreated::kRoot); });
  RunGuarded([&] { on_scene_loaded_.Emit(name); });
  RunStarted();
}

void Stage::Shutdown() {
  unloading_ = true;
  RunDestruction();
  UnloadScene();
  // Persistent nodes go last, so they are still there for the scene's closing hooks.
  persistent_root_->DestroyChildren();
  RunDestruction();
}

}  // namespace orvane
