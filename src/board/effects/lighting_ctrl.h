#pragma once

#include "engine/scene/node.h"

namespace orvane {

class Label;

/// The counter of a boxing duel's hits.
class LightingCtrl : public Component {
 public:
  explicit LightingCtrl(Handle<Label> label) : numText(std::move(label)) {}

  /// Pops a counter in over `place`, above the board. Empty when no duel is running.
  static Handle<LightingCtrl> ShowDuringDuel(const Node& place);

  /// Shows "+num".
  void SetNum(int num);

 private:
  Handle<Label> numText;
};

}  // namespace orvane
