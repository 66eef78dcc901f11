#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace orvane {

struct FloatRange {
  float min = 0;
  float max = 0;
};

/// Lengths are in the node's units, times in seconds, angles in degrees counter-clockwise from the right.
struct ParticleStyle {
  /// Each particle takes one picture and one colour.
  std::vector<std::string> pictures;
  std::vector<Color> colors = {kWhite};
  /// Thrown at the start.
  int burst = 12;
  /// Thrown each second after that, for `duration`; a duration of 0 goes on for ever.
  float rate = 0;
  float duration = 0;
  FloatRange life{0.4f, 0.7f};
  FloatRange speed{150, 350};
  FloatRange direction{0, 360};
  FloatRange size{20, 36};
  FloatRange spin{-240, 240};
  /// Particles start anywhere in a rectangle of this size.
  Vec2 area{0, 0};
  /// Downwards, in units a second squared.
  float gravity = 0;
  /// How quickly they slow down, per second.
  float drag = 0;
  /// The size at the end of a life, as a share of the size at its start.
  float end_scale = 0.3f;
  /// The share of a life after which a particle fades.
  float fade_from = 0.6f;
};

/// Draws particles whose places are a function of time, so they cost nothing in a step that is not drawn.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style);
  ~Particles() override;

  void Restart();
  /// Seconds until the last particle has gone; infinite for an endless stream.
  float length() const;

  void Draw(Painter& painter) override;

 protected:
  void OnAttached() override;
  /// An effect plays from its start whenever its node is shown.
  void OnShown() override { Restart(); }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A child with these particles, which destroys itself after the last.
Node& EmitParticles(NodeRef parent, Vec2 position, ParticleStyle style);

}  // namespace orvane
