#pragma once

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

/// Counts down the window of double rewards, and is what ends it.
class DoubleRewardCtrl : public Component {
 public:
  DoubleRewardCtrl(Handle<Node> badge, Handle<Label> time) : paiObj(std::move(badge)), m_timeText(std::move(time)) {}

 private:
  void OnStarted() override;
  void Tick();

  Handle<Node> paiObj;
  Handle<Label> m_timeText;
};

}  // namespace orvane
