#pragma once

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

/// Destroys the node when the next touch ends, wherever that is.
void CloseOnNextTouch(NodeRef node);

/// A speech bubble, centred on its node and drawn over the popups, that lives until the next touch ends.
class ShowTextObj : public Component {
 public:
  struct Widgets {
    Handle<Node> m_kuang;   ///< The frame.
    Handle<Node> jiantou1;  ///< The arrow on its top edge.
    Handle<Node> jiantou2;  ///< The arrow on its bottom edge.
    Handle<Label> m_text;   ///< Optional.
  };

  explicit ShowTextObj(Widgets widgets) : ui_(std::move(widgets)) {}

  void ShowText(Wording text);
  void SetPoint(float x) { Xpoint = x; }

  /// Stands over `target`, or under it where there is no room, keeps inside the screen, aims its arrow and pops in.
  void PointAt(NodeRef target);

  // For a bubble that its caller has placed. Each shows one arrow, and pops the bubble in.
  void RightUp(float scale = 1);
  void RightDown(float scale = 1);
  void LeftUp(bool pop_in = true);
  void LeftDown();
  /// Does not pop in.
  void LeftDown(float x);
  void MiddleUp(float scale = 1);
  void MiddleDown();

  /// For a bubble that its caller has placed, aimed and popped in at `scale`: slides it sideways as far as it would
  /// reach past the screen's side, and its arrow back the other way, so that the arrow points where it did.
  void KeepOnScreen(float scale = 1);

  Node& frame() const { return *ui_.m_kuang; }

  /// How far from the middle the arrow stands in the left and right placements.
  float Xpoint = 80;

 protected:
  Label* text() const { return ui_.m_text.get(); }

 private:
  enum class Arrow { kUp, kDown };

  void OnCreated() override { CloseOnNextTouch(this); }
  void PlaceArrow(Arrow arrow, float x);
  void PopWithArrow(Arrow arrow, float x, float scale);

  Widgets ui_;
};

namespace widgets {

/// Explains `target` in a bubble that points at it.
ShowTextObj& TextBubble(NodeRef target, Wording text);
/// Gives `root` an empty bubble's frame and arrows, for a bubble with contents of its own:
/// `root.Add<ShowTextObj>(widgets::BubbleFrame(root, {500, 300}))`.
ShowTextObj::Widgets BubbleFrame(Node& root, Vec2 size);

}  // namespace widgets
}  // namespace orvane
