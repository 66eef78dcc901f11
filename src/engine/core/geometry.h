#pragma once

#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace orvane {

/// x points right and y up, in every space.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// Whether the whole of `other` lies within, give or take `slack` on each side.
  bool Covers(const Rect& other, float slack = 0) const {
    return min.x <= other.min.x + slack && min.y <= other.min.y + slack && max.x >= other.max.x - slack &&
           max.y >= other.max.y - slack;
  }
};

/// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
};

/// A two-dimensional affine map.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  Vec2 ApplyToVector(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  /// The map that applies `inner` first and then this one.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x_axis), ApplyToVector(inner.y_axis), Apply(inner.origin)};
  }
  float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  /// A map that flattens everything has no inverse, and gives one that sends every point to (0, 0).
  Affine Inverse() const;
  /// The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
};

/// Straight (not premultiplied) colour, each part from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// `Rgb(0x4fd6d0)`.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace orvane
