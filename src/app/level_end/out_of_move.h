#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace orvane {

/// The banner that drops across the board when the moves have run out, and then removes itself.
class OutOfMove : public Component {
 public:
  static constexpr std::string_view kPath = "UI/layer/OutOfMove";

 private:
  void OnStarted() override;
};

void BuildOutOfMove(Node& root);

}  // namespace orvane
