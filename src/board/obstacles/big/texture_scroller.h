#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace orvane {

/// A reel: runs through pictures in its node's Image, slows down, and stops on a chosen one.
class TextureScroller : public Component {
 public:
  explicit TextureScroller(std::vector<std::string> pictures) : textures(std::move(pictures)) {}

  /// Replaces a scroll that is running.
  void StartScrolling(int targetIndex);
  void SetTexture(int index);

 private:
  Task Scroll(int targetIndex);

  std::vector<std::string> textures;
  Task scrollingCoroutine;
};

}  // namespace orvane
