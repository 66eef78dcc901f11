/*
 * Works out sizes in the portrait shape: it reads one from text, picks one for a new window and
 * fits the screen between bars.
 */
#include "engine/platform/window_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/scene/screen.h"

namespace orvane {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
constexpr float kDesignAspect = 0.5f;
/// The tallest phones; no screen is laid out for less.
constexpr float kNarrowestAspect = 9.f / 21;
constexpr float kShareOfDesktopHeight = 0.92f;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number, so "720 " is refused. One too large for an int leaves side at
  // 0, which the range then refuses.
  const bool read = std::from_chars(text.data(), end, side).ptr == end;
  return read && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<Vec2> ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Vec2(*width, *height);
}

Vec2 WindowSizeFor(Vec2 desktop) {
  // A desktop of 1920 by 1080 gives 1080 * 0.92 * 0.5 = 496.8, so a window of 496 by 992.
  const float width = std::floor(std::min(desktop.x, desktop.y * kShareOfDesktopHeight * kDesignAspect));
  return {width, width / kDesignAspect};
}

Rect ScreenWithin(Vec2 window) {
  // In a window of 900 by 2400 the height is cut to 900 / (9 / 21) = 2100, which leaves bars of
  // 150 above and below.
  const Vec2 size = glm::min(window, glm::floor(Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect)));
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner, corner + size};
}

}  // namespace orvane
