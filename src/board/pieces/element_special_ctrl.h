#pragma once

#include "board/model/piece_codes.h"
#include "engine/scene/node.h"

namespace orvane {

/// The animated body of a special piece, shown in place of its picture. It is the root behaviour of the layouts
/// "element/element_rocket1", "_rocket2", "_tnt", "_disco", "_disco_super" and "_fly".
class ElementSpecialCtrl : public Component {
 public:
  explicit ElementSpecialCtrl(SpecialType type) : type(type) {}

  /// Plays the build animation, during which the two below are ignored.
  void SetCreation();
  void SetIdle();
  void SetFall();

  const SpecialType type;
  bool isCreation = false;
};

}  // namespace orvane
