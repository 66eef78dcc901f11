/*
 * Builds the stock clips that a rig can play. A clip is a length in seconds and a set of tracks,
 * whose key times are shares of that length from 0 to 1. The values are changes to a part's rest
 * pose: 0 leaves a position or rotation as it is, and 1 a scale or opacity. Clips that begin and
 * end on these values join and loop without a jump.
 */
#include "engine/animation/rig.h"

namespace orvane {

// The length stays that of the left clip, and the added tracks stretch to it: a half-second hop
// added to a still clip of 2 seconds takes 2 seconds.
Clip operator+(Clip clip, const Clip& other) {
  clip.tracks.insert(clip.tracks.end(), other.tracks.begin(), other.tracks.end());
  return clip;
}

namespace clips {
namespace {

/// One round of a sine wave, so that a loop has no seam.
std::vector<Keyframe> Wave(float height) {
  // For a height of 10 the value goes from 0 to 10 at a quarter, to -10 at three quarters and back
  // to 0.
  return {{0, 0}, {0.25f, height, Ease::kOutSine}, {0.75f, -height}, {1, 0, Ease::kInSine}};
}

}  // namespace

// With no tracks the parts keep their rest pose, which makes a timed pause in a queue.
Clip Still(double seconds) { return {seconds, {}}; }

Clip Breathe(std::string part, double seconds) {
  return {seconds,
          {{part, Channel::kScaleX, {{0, 1}, {0.5f, 0.985f}, {1, 1}}},
           {part, Channel::kScaleY, {{0, 1}, {0.5f, 1.04f}, {1, 1}}}}};
}

Clip Float(std::string part, float height, double seconds) { return {seconds, {{part, Channel::kY, Wave(height)}}}; }

Clip Sway(std::string part, float degrees, double seconds) {
  return {seconds, {{part, Channel::kRotation, Wave(degrees)}}};
}

Clip Spin(std::string part, double seconds) {
  // A full turn ends where it began, and the even speed hides the seam of a loop.
  return {seconds, {{part, Channel::kRotation, {{0, 0}, {1, -360, Ease::kLinear}}}}};
}

Clip Hop(std::string part, float height, double seconds) {
  // The height's first key is at 0.15 and holds before that too, so the part squashes on the
  // ground before it rises.
  return {seconds,
          {{part, Channel::kY, {{0.15f, 0}, {0.5f, height, Ease::kOutQuad}, {0.8f, 0, Ease::kInQuad}}},
           {part, Channel::kScaleX, {{0, 1}, {0.15f, 1.1f}, {0.35f, 0.94f}, {0.75f, 1}, {0.86f, 1.08f}, {1, 1}}},
           {part, Channel::kScaleY, {{0, 1}, {0.15f, 0.88f}, {0.35f, 1.08f}, {0.75f, 1}, {0.86f, 0.9f}, {1, 1}}}}};
}

Clip Shake(std::string part, float degrees, double seconds) {
  // Each swing goes the other way and the later ones shrink: for 10 degrees 10, -10, 6, -3 and
  // then rest.
  const std::vector<Keyframe> swings = {
      {0, 0}, {0.15f, degrees}, {0.38f, -degrees}, {0.6f, degrees * 0.6f}, {0.8f, -degrees * 0.3f}, {1, 0}};
  return {seconds, {{part, Channel::kRotation, swings}}};
}

Clip Pop(std::string part, double seconds) {
  return {seconds, {{part, Channel::kScale, {{0, 0}, {0.65f, 1.15f, Ease::kOutQuad}, {1, 1}}}}};
}

Clip Vanish(std::string part, double seconds) {
  // Ends at opacity 0, and a finished clip holds its last pose, so the part stays unseen until the
  // rig is stopped or plays another clip.
  return {seconds,
          {{part, Channel::kScale, {{0, 1}, {1, 1.4f, Ease::kOutQuad}}},
           {part, Channel::kAlpha, {{0, 1}, {1, 0, Ease::kInQuad}}}}};
}

Clip Open(std::string part, float height, double seconds) {
  // The part first dips by 8% of the height, 4 units for a height of 50, then rises. It ends
  // raised and tilted, not at rest.
  return {seconds,
          {{part, Channel::kY, {{0, 0}, {0.2f, -height * 0.08f}, {0.7f, height, Ease::kOutBack}}},
           {part, Channel::kRotation, {{0.2f, 0}, {1, 24, Ease::kOutBack}}}}};
}

}  // namespace clips
}  // namespace orvane
