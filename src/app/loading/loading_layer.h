#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace orvane {

/// The full-screen cover through which the game moves between the home and board scenes. The screen that leaves
/// makes one and asks it to enter the other scene; that scene makes its own and asks it to hide. A cover takes
/// every touch from its creation, and is used once.
///
///     LoadingLayer::Create(node().parent()).EnterGame();
class LoadingLayer : public Component {
 public:
  static constexpr std::string_view kPath = "UI/layer/LoadingLayer";
  static LoadingLayer& Create(NodeRef parent);

  void EnterGame();
  void EnterMain();
  /// Fades out, removes the cover and then calls `action`, if there is one.
  void Hide(Callback action = {});

  /// The size of the centre parts, below 1 on narrow screens.
  float scale = 1;

 private:
  void OnCreated() override;
  Task Depart(std::string_view scene, double fade_seconds, double wait_seconds);
};

/// Opens the asset bundles that every level needs; those already open are skipped.
void LoadLevelBundles();

void RegisterLoadingLayer();

}  // namespace orvane
