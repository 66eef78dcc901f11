#pragma once

#include <functional>

#include "foundation/state/singletons.h"

namespace orvane {

class Node;

// Lets a popup of the foundation offer a rewarded video through the game's video button.
struct VideoButtonHook : BaseSingelton<VideoButtonHook> {
  // Makes a tap on the node's Button show a video, and calls `on_complete` when one was watched to its end.
  std::function<void(Node& button, Callback on_complete)> attach = [](Node&, const Callback&) {};
};

}  // namespace orvane
