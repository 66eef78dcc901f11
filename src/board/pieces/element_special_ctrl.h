#pragma once

#include <string>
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
  /// The rig's dark copy of the body, shown while the piece lies in honey, as a plain piece's rim is.
  static constexpr std::string_view kHoneyRimName = "honeyRim";

  /// The rig's parent carries the swell and the jump of the build animation. The rig's "body" is the special's
  /// outline. A ball names a `rim_shape` for its rim in honey: a picture of its outline already grown by a rim's width,
  /// over a box that much larger than the body, drawn once, so that its edge is as smooth as any picture's. Copies of
  /// the body itself would bleach in the plain ball's soft halo and notch the super ball's star into a jagged ring.
  ElementSpecialCtrl(SpecialType type, Handle<Rig> rig, Handle<Node> shadow, std::string_view rim_shape = {})
      : type(type), skelAni(std::move(rig)), shadowObj(std::move(shadow)), rimShape(rim_shape) {}

  /// Plays the build animation, during which the two below are ignored.
  void SetCreation();
  void SetIdle();
  void SetFall();
  /// Puts the dark rim behind the body, made on first need, or takes it away; the piece calls it as it comes into
  /// honey and leaves it, at the same moments as a plain piece's rim.
  void ShowHoneyRim(bool shown);

  const SpecialType type;
  bool isCreation = false;

 private:
  void OnCreated() override { SetIdle(); }
  void OnCompleteAction();
  void MakeHoneyRim();

  Handle<Rig> skelAni;
  Handle<Node> shadowObj;
  std::string rimShape;
  Handle<Node> honeyRim;
};

}  // namespace orvane
