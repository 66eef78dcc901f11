/*
 * Offers the scene's operations as free functions, most of which pass straight to the current
 * Stage. Build and Spawn add a child and let the stage run a builder on it. CopyPictures clones
 * the visible part of a subtree without its behaviour.
 */
#include "engine/scene/scene.h"

#include "engine/catalog/catalog.h"
#include "engine/render/graphic.h"
#include "engine/scene/stage.h"

namespace orvane {
namespace {

// Pivot and size are set before the children are copied, since a child's local position is stored
// through them. Copies keep centred anchors, so they no longer stretch with a parent.
Node& CopyLooks(const Node& source, Node& parent) {
  Node& copy = parent.AddChild(source.name());
  copy.SetPivot(source.pivot());
  copy.SetSize(source.size());
  copy.SetLocalPosition(source.local_position());
  copy.SetScale(source.scale());
  copy.SetRotation(source.rotation());
  copy.SetAlpha(source.alpha());
  copy.SetClips(source.clips());
  // A node without an enabled graphic is still copied, to carry its children.
  if (source.graphic() && source.graphic()->enabled()) source.graphic()->CopyTo(copy);
  for (const Node* child : source.children()) {
    if (child->active() && !child->doomed()) CopyLooks(*child, copy);
  }
  return copy;
}

}  // namespace

void LoadScene(std::string_view name) { Stage::Current().RequestScene(name); }

const std::string& SceneName() { return Stage::Current().scene_name(); }

Node& SceneRoot() { return Stage::Current().scene_root(); }

Object& SceneOwner() { return SceneRoot(); }

Node& PersistentRoot() { return Stage::Current().persistent_root(); }

bool SceneIsUnloading() { return Stage::Current().unloading(); }

Signal<const std::string&>& OnSceneLoaded() { return Stage::Current().on_scene_loaded(); }

Node& Build(NodeRef parent, std::string_view name, const Builder& builder) {
  Node& root = parent->AddChild(name);
  Stage::Current().RunBuilder(root, builder);
  // A read of a place while it was built may have laid the parent out around half of it.
  parent->RequestLayout();
  return root;
}

Node& Spawn(std::string_view path, NodeRef parent) {
  const Builder* builder = Catalog::Instance().FindLayout(path);
  if (!builder) Fail("there is no layout \"{}\"", path);
  // "ui/shop" is named "shop"; without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  return Build(parent, path.substr(path.rfind('/') + 1), *builder);
}

void OutsideBuilders(const Callback& callback) { Stage::Current().OutsideBuilders(callback); }

Node& CopyPictures(NodeRef source, NodeRef parent) {
  // Made beside the source, where equal local values mean the same place, then moved by SetParent,
  // which keeps that place on the screen.
  Node& copy = CopyLooks(*source, source->parent());
  copy.SetParent(*parent);
  return copy;
}

}  // namespace orvane
