#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace orvane {

/// The one finger, as a handler sees it.
struct Pointer {
  /// Screen pixels from the bottom left corner: now, and where the touch began.
  Vec2 pixels{0, 0};
  Vec2 press_pixels{0, 0};
  /// The same in canvas units, and the way since the last notice.
  Vec2 canvas{0, 0};
  Vec2 press_canvas{0, 0};
  Vec2 canvas_delta{0, 0};
  /// The node that the touch landed on.
  Handle<Node> target;
  /// Some node has taken this touch as a drag.
  bool dragging = false;

  Vec2 world() const;
};

enum class DragAxis { kAny, kHorizontal, kVertical };

/// Gives a node pointer handlers, and makes it hittable. The topmost hittable node takes a touch, and each notice
/// goes to the nearest node from there upwards that listens for it.
///
///     Touches(node()).on_click.Add(this, [this](const Pointer&) { Close(); });
class TouchArea : public Component {
 public:
  Signal<const Pointer&> on_down;
  Signal<const Pointer&> on_up;
  /// Not after a drag that some node took, nor when the finger is lifted off this node.
  Signal<const Pointer&> on_click;
  Signal<const Pointer&> on_drag_begin;
  Signal<const Pointer&> on_drag;
  Signal<const Pointer&> on_drag_end;
  /// Notches of the mouse wheel; positive is away from the player.
  Signal<float> on_wheel;
  /// A drag that starts along the other axis goes to an ancestor that wants it, if there is one.
  DragAxis drag_axis = DragAxis::kAny;

 protected:
  void OnAttached() override { node().SetHittable(true); }
};

inline TouchArea& Touches(NodeRef node) { return node->GetOrAdd<TouchArea>(); }

/// Whether the finger came down, or was lifted, in this step, wherever that was.
bool TouchBeganThisFrame();
bool TouchEndedThisFrame();
bool TouchIsDown();
const Pointer& CurrentPointer();
/// Calls back when a touch that begins after this call begins or ends, wherever that is. So a bubble that closes
/// on any touch does not see the end of the one that made it.
void OnAnyTouchBegan(Owner owner, Callback callback);
void OnAnyTouchEnded(Owner owner, Callback callback);

}  // namespace orvane
