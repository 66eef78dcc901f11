#pragma once

#include <string_view>

#include "board/model/piece_codes.h"
#include "engine/scene/node.h"

namespace orvane {

class Rig;

/// The animated body of a special piece, shown in place of its picture. It is the root behaviour of the layouts
/// "element/element_rocket1", "_rocket2", "_tnt", "_disco", "_disco_super" and "_fly".
class ElementSpecialCtrl : public Component {
 public:
  /// The names of a special's clips. Only the rockets have one for falling.
  struct ClipNames {
    std::string_view creation;
    std::string_view idle;
    std::string_view fall;
  };
  static const ClipNames& ClipsOf(SpecialType type);

  /// The rig's parent carries the swell and the jump of the build animation.
  ElementSpecialCtrl(SpecialType type, Handle<Rig> rig, Handle<Node> shadow)
      : type(type), skelAni(std::move(rig)), shadowObj(std::move(shadow)) {}

  /// Plays the build animation, during which the two below are ignored.
  void SetCreation();
  void SetIdle();
  void SetFall();

  const SpecialType type;
  bool isCreation = false;

 private:
  void OnCreated() override { SetIdle(); }
  void OnCompleteAction();

  Handle<Rig> skelAni;
  Handle<Node> shadowObj;
};

}  // namespace orvane
