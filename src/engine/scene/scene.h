#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace orvane {

/// Gives a new node its children and components. No component hook runs until the outermost builder returns.
using Builder = std::function<void(Node& root)>;

/// Replaces the scene with a registered one, at the end of this step. The last request of a step holds.
void LoadScene(std::string_view name);
/// The name of the current scene; empty before the first.
const std::string& SceneName();
/// The current scene's root, which covers the screen. Its own components are created before all others.
Node& SceneRoot();
/// The parent of the nodes that survive a scene change. It covers the screen and is drawn over the scene.
Node& PersistentRoot();
/// True while the old scene's objects are being destroyed, also when the game stops.
bool SceneIsUnloading();
/// Raised with the scene's name once its created hooks have run, and before its started hooks.
Signal<const std::string&>& OnSceneLoaded();

/// Makes a child with `builder`, then runs the created and shown hooks of all that it made.
Node& Build(NodeRef parent, std::string_view name, const Builder& builder);
/// Builds the layout registered at `path`, named after the path's last segment. An unknown path is a fault.
Node& Spawn(std::string_view path, NodeRef parent);
/// The same, giving the behaviour on the layout's root.
template <class T>
T& Spawn(std::string_view path, NodeRef parent) {
  return Spawn(path, parent).Get<T>();
}
/// Runs `callback` so that the components it adds are created at once, even in the middle of a builder.
void OutsideBuilders(const Callback& callback);

/// A copy of what `source` shows right now, at the same place on the screen, without any behaviour.
Node& CopyPictures(NodeRef source, NodeRef parent);

}  // namespace orvane
