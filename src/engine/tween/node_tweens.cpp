/*
 * Builds the tweens that change a node's place, scale, rotation, size, colour or fill. Change goes
 * to a given end: it reads the start value when the function passed to StartTween runs, not when
 * the tween is built, then writes absolute values, so of two on one value the later write wins.
 * Blend adds only what its offset gained since the last step, so its tweens can overlap. The
 * punches and Shake are blends whose offset ends at 0; JumpTo and MoveAlong work out a path of
 * their own.
 */
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

// A tween ends with its node, so its functions may hold a plain reference to it.
namespace orvane {
namespace {

Vec2 PositionIn(const Node& node, Space space) {
  if (space == Space::kAnchored) return node.position();
  return space == Space::kLocal ? node.local_position() : node.world_position();
}

void PlaceIn(Node& node, Space space, Vec2 position) {
  if (space == Space::kAnchored) return node.SetPosition(position);
  space == Space::kLocal ? node.SetLocalPosition(position) : node.SetWorldPosition(position);
}

/// Exact at both ends, so that what was sent to a cell's centre stands on it.
template <class T>
T Between(const T& from, const T& to, float way) {
  // The sum below could round to a neighbour of `to`.
  if (way == 1) return to;
  if constexpr (std::is_same_v<T, Color>) {
    return Mix(from, to, way);
  } else {
    return from + (to - from) * way;
  }
}

template <class T, class Get, class Set>
Tween Change(NodeRef node, T to, double seconds, Get get, Set set) {
  return StartTween(*node, seconds, [=]() -> TweenApply {
    return [=, from = T(std::invoke(get, *node))](float way) { std::invoke(set, *node, Between(from, to, way)); };
  });
}

/// Adds `offset_at(way)` to a value as it changes, so that several such tweens blend.
template <class OffsetAt, class AddTo>
Tween Blend(NodeRef node, double seconds, OffsetAt offset_at, AddTo add) {
  return StartTween(*node, seconds, [=]() -> TweenApply {
    // Begins at a zero of the offset's own type. decltype does not evaluate the call, so Shake
    // draws no random numbers here.
    return [=, applied = decltype(offset_at(0.f))(0)](float way) mutable {
      const auto offset = offset_at(way);
      // For an offset of 100, way 0.25 adds 25 and way 0.75 then adds 75 - 25 = 50; what others
      // added in between stays.
      add(*node, offset - std::exchange(applied, offset));
    };
  });
}

Tween MoveAxisTo(NodeRef node, int axis, float to, double seconds, Space space) {
  const auto set = [=](Node& target, float value) {
    // Read again on each step, so that MoveXTo and MoveYTo can run together without undoing each
    // other's axis.
    Vec2 position = PositionIn(target, space);
    position[axis] = value;
    PlaceIn(target, space, position);
  };
  return Change(node, to, seconds, [=](const Node& target) { return PositionIn(target, space)[axis]; }, set);
}

Graphic& GraphicOf(const Node& node) {
  if (!node.graphic()) Fail("\"{}\" has no graphic", node.path());
  return *node.graphic();
}

/// A swing that starts and ends at 0, and first peaks near 1.
auto DampedSwing(double seconds, int swings) {
  // 0.5 seconds at 10 swings make 5 half waves. With at least 2, it swings to both sides and
  // first_peak, a divisor, stays at 0.75 or more.
  const float half_waves = std::max(2.f, std::round(static_cast<float>(seconds) * swings));
  // With 5 half waves the sine first reaches 1 at way 0.1, where the damping leaves 0.9; dividing
  // by that brings the peak to 1.
  const float first_peak = 1 - 0.5f / half_waves;
  return [=](float way) { return std::sin(way * half_waves * kPi) * (1 - way) / first_peak; };
}

void AddToPosition(Node& node, Vec2 change) { node.SetPosition(node.position() + change); }
void AddToRotation(Node& node, float change) { node.SetRotation(node.rotation() + change); }

}  // namespace

Tween Animate(Owner owner, float from, float to, double seconds, std::function<void(float)> apply) {
  return StartTween(std::move(owner), seconds,
                    [=]() -> TweenApply { return [=](float way) { apply(Between(from, to, way)); }; });
}

Tween MoveTo(NodeRef node, Vec2 to, double seconds, Space space) {
  return Change(
      node, to, seconds, [=](const Node& target) { return PositionIn(target, space); },
      [=](Node& target, Vec2 position) { PlaceIn(target, space, position); });
}

Tween MoveXTo(NodeRef node, float x, double seconds, Space space) { return MoveAxisTo(node, 0, x, seconds, space); }

Tween MoveYTo(NodeRef node, float y, double seconds, Space space) { return MoveAxisTo(node, 1, y, seconds, space); }

Tween MoveBy(NodeRef node, Vec2 offset, double seconds, Space space) {
  return Blend(
      node, seconds, [=](float way) { return offset * way; },
      [=](Node& target, Vec2 change) { PlaceIn(target, space, PositionIn(target, space) + change); });
}

Tween JumpTo(NodeRef node, Vec2 to, float height, double seconds, Space space, int jumps) {
  const auto begin = [=]() -> TweenApply {
    return [=, from = PositionIn(*node, space)](float way) {
      // With 2 jumps, way 0.25 gives arc 0.5 and the full height, as 4 * 0.5 * 0.5 = 1; at way 0.5
      // and 1 arc is 0 and the node is down.
      const float arc = way * jumps - std::floor(way * jumps);
      PlaceIn(*node, space, Between(from, to, way) + Vec2(0, height * 4 * arc * (1 - arc)));
    };
  };
  // Linear, so that each jump takes the same time.
  return StartTween(*node, seconds, begin).With(Ease::kLinear);
}

Tween MoveAlong(NodeRef node, std::vector<Vec2> points, double seconds, Space space) {
  return StartTween(*node, seconds, [=]() mutable -> TweenApply {
    points.insert(points.begin(), PositionIn(*node, space));
    // The distance along the path at each point: 0, 30, 40 for (0, 0), (30, 0), (30, 10). Way 0.9
    // is then 36, which is 0.6 of the way between the last two.
    std::vector<float> reached = {0};
    for (size_t i = 1; i < points.size(); ++i)
      reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
    return [=](float way) {
      // A back ease can give a way below 0, for which upper_bound would find the first entry, with
      // none before it.
      const float distance = std::max(way, 0.f) * reached.back();
      // The first point farther than `distance`, so the divisor below is above 0 even where points
      // coincide.
      const size_t next = std::ranges::upper_bound(reached, distance) - reached.begin();
      // Reached at way 1 and beyond, and when the path has no length.
      if (next == points.size()) return PlaceIn(*node, space, points.back());
      const float share = (distance - reached[next - 1]) / (reached[next] - reached[next - 1]);
      PlaceIn(*node, space, Between(points[next - 1], points[next], share));
    };
  });
}

Tween ScaleTo(NodeRef node, float scale, double seconds) { return ScaleTo(node, Vec2(scale, scale), seconds); }

Tween ScaleTo(NodeRef node, Vec2 scale, double seconds) {
  return Change(node, scale, seconds, &Node::scale, [](Node& target, Vec2 value) { target.SetScale(value); });
}

// Degrees change as plain numbers: from 350 to 10 the node turns back through 180, not on by 20.
Tween RotateTo(NodeRef node, float degrees, double seconds) {
  return Change(node, degrees, seconds, &Node::rotation, &Node::SetRotation);
}

Tween RotateBy(NodeRef node, float degrees, double seconds) {
  return Blend(node, seconds, [=](float way) { return degrees * way; }, AddToRotation);
}

Tween SizeTo(NodeRef node, Vec2 size, double seconds) {
  return Change(node, size, seconds, &Node::size, &Node::SetSize);
}

Tween FadeTo(NodeRef node, float alpha, double seconds) {
  return Change(node, alpha, seconds, &Node::alpha, &Node::SetAlpha);
}

// Changes the alpha in the graphic's own colour, where FadeTo changes the node's.
Tween FadeGraphicTo(NodeRef node, float alpha, double seconds) {
  return Change(
      node, alpha, seconds, [](const Node& target) { return GraphicOf(target).color().a; },
      [](Node& target, float value) { GraphicOf(target).SetAlpha(value); });
}

Tween TintTo(NodeRef node, Color color, double seconds) {
  return Change(
      node, color, seconds, [](const Node& target) { return GraphicOf(target).color(); },
      [](Node& target, Color value) { GraphicOf(target).SetColor(value); });
}

Tween FillTo(NodeRef node, float amount, double seconds) {
  return Change(
      node, amount, seconds, [](const Node& target) { return target.Get<Image>().fill(); },
      [](Node& target, float value) { target.Get<Image>().SetFill(value); });
}

// The swing ends at 0, so the changes added cancel out and the scale comes back, along with
// whatever other tweens added meanwhile.
Tween PunchScale(NodeRef node, Vec2 amount, double seconds, int swings) {
  return Blend(
             node, seconds, [=, swing = DampedSwing(seconds, swings)](float way) { return amount * swing(way); },
             [](Node& target, Vec2 change) { target.SetScale(target.scale() + change); })
      .With(Ease::kLinear);
}

Tween PunchPosition(NodeRef node, Vec2 amount, double seconds, int swings) {
  const auto offset_at = [=, swing = DampedSwing(seconds, swings)](float way) { return amount * swing(way); };
  return Blend(node, seconds, offset_at, AddToPosition).With(Ease::kLinear);
}

Tween PunchRotation(NodeRef node, float degrees, double seconds, int swings) {
  const auto offset_at = [=, swing = DampedSwing(seconds, swings)](float way) { return degrees * swing(way); };
  return Blend(node, seconds, offset_at, AddToRotation).With(Ease::kLinear);
}

Tween Shake(NodeRef node, float strength, double seconds) {
  const auto offset_at = [=](float way) {
    // A new offset on each step, within a range that shrinks to 0: at strength 10 and way 0.5, up
    // to 5 either way on each axis.
    return Vec2(CosmeticRng().Float(-1, 1), CosmeticRng().Float(-1, 1)) * strength * (1 - way);
  };
  return Blend(node, seconds, offset_at, AddToPosition).With(Ease::kLinear);
}

}  // namespace orvane
