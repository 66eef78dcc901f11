#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "engine/tween/ease.h"

namespace orvane {

struct TweenState;

inline constexpr int kForever = -1;
enum class Looping { kRestart, kBackAndForth };

/// A change over time. It starts by itself, reads its start value when its turn comes, and ends silently, without
/// its callbacks, when its target is gone. The default ease is out-quad. A task can `co_await` it.
///
///     MoveTo(coin, {0, 400}, 0.3).With(Ease::kInBack).Delay(0.1).Then([this] { Count(); });
///     Sequence(this).Wait(0.2).Append(ScaleTo(bg, 1.05f, 0.1)).Join(FadeTo(bg, 0, 0.1)).Call([this] { Close(); });
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  /// On a sequence, one ease over the whole.
  Tween With(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Delay(double seconds) const;
  /// Plays `count` times in all, or kForever.
  Tween Loop(int count, Looping looping = Looping::kRestart) const;
  /// Runs when the tween has played out.
  Tween Then(Callback callback) const;
  /// Runs after each step of the change.
  Tween EachStep(Callback callback) const;
  /// Also ends with `owner`: for a callback that uses an object which the target may outlive.
  Tween OwnedBy(Owner owner) const;

  // Only for a Sequence.

  /// Starts when everything before it has ended.
  Tween Append(const Tween& part) const;
  /// Starts with the part appended last.
  Tween Join(const Tween& part) const;
  Tween Insert(double at, const Tween& part) const;
  Tween Wait(double seconds) const;
  Tween Call(Callback callback) const;
  Tween CallAt(double at, Callback callback) const;

  bool running() const;
  /// Leaves the target as it is now, and calls nothing.
  void Stop() const;
  /// Jumps to the end, with the callbacks.
  void Finish() const;

 private:
  TweenState& state() const;
  friend TaskWait operator co_await(const Tween& tween);

  std::shared_ptr<TweenState> state_;
};

/// Waits until the tween has ended, in whichever way.
TaskWait operator co_await(const Tween& tween);

/// An empty timeline, to be filled in the same step. A part whose target is gone is skipped.
Tween Sequence(Owner owner);
/// Calls `apply` with values from `from` to `to`.
Tween Animate(Owner owner, float from, float to, double seconds, std::function<void(float)> apply);
/// Stops the tweens that change this node or are owned by it. Another owner's sequence goes on without those parts.
void StopTweens(NodeRef target);
bool IsTweening(NodeRef target);

/// Where a move is measured: Node::position, Node::local_position or Node::world_position.
enum class Space { kAnchored, kLocal, kWorld };

Tween MoveTo(NodeRef node, Vec2 to, double seconds, Space space = Space::kAnchored);
Tween MoveXTo(NodeRef node, float x, double seconds, Space space = Space::kAnchored);
Tween MoveYTo(NodeRef node, float y, double seconds, Space space = Space::kAnchored);
/// Adds to whatever else moves the node.
Tween MoveBy(NodeRef node, Vec2 offset, double seconds, Space space = Space::kAnchored);
/// Goes to `to` in arcs that rise `height` above the straight line.
Tween JumpTo(NodeRef node, Vec2 to, float height, double seconds, Space space = Space::kAnchored, int jumps = 1);
/// Goes from where the node is through the points, along straight lines at an even pace.
Tween MoveAlong(NodeRef node, std::vector<Vec2> points, double seconds, Space space = Space::kAnchored);
Tween ScaleTo(NodeRef node, float scale, double seconds);
Tween ScaleTo(NodeRef node, Vec2 scale, double seconds);
/// Degrees are taken as they stand, so 720 is two turns.
Tween RotateTo(NodeRef node, float degrees, double seconds);
Tween RotateBy(NodeRef node, float degrees, double seconds);
Tween SizeTo(NodeRef node, Vec2 size, double seconds);
/// Fades the node with all below it.
Tween FadeTo(NodeRef node, float alpha, double seconds);
/// Fades only the node's own picture, box or text.
Tween FadeGraphicTo(NodeRef node, float alpha, double seconds);
Tween TintTo(NodeRef node, Color color, double seconds);
/// For a node with an Image.
Tween FillTo(NodeRef node, float amount, double seconds);
/// Swings by `amount` and dies away, `swings` times a second, ending where it began.
Tween PunchScale(NodeRef node, Vec2 amount, double seconds, int swings = 10);
Tween PunchPosition(NodeRef node, Vec2 amount, double seconds, int swings = 10);
Tween PunchRotation(NodeRef node, float degrees, double seconds, int swings = 10);
/// Trembles up to `strength` in any direction, ending where it began.
Tween Shake(NodeRef node, float strength, double seconds);

}  // namespace orvane
