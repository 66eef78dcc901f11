#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/effects/flashes.h"
#include "board/model/piece_codes.h"
#include "engine/animation/particles.h"
#include "engine/scene/built.h"

/// What the board's effects are built from. Lengths are board units.
namespace orvane::effects {

inline constexpr std::string_view kGlow = "kit/glow";
inline constexpr std::string_view kRays = "kit/rays";
inline constexpr std::string_view kSparkle = "kit/sparkle";
inline constexpr std::string_view kWave = "effect/wave";
inline constexpr std::string_view kBang = "effect/bang";

inline constexpr Color kGold = Rgb(0xffd83d);
inline constexpr Color kPaleGold = Rgb(0xfff4b8);
inline constexpr Color kFlame = Rgb(0xff8a1f);
inline constexpr Color kSky = Rgb(0x8fe9ff);

constexpr Color TintOf(PieceColor color) {
  constexpr std::array kTints = {kWhite, Rgb(0xff3b55), Rgb(0xffd23a), Rgb(0x45b8ff), Rgb(0x52dd5c), Rgb(0xff8ad0)};
  return kTints.at(static_cast<int>(color));
}
std::vector<Color> Rainbow();

Particles& AddParticles(NodeRef parent, std::string_view name, ParticleStyle style);
/// Stars that fly out as far as `reach` and twinkle away.
ParticleStyle Sparks(int count, float reach, std::vector<Color> colors);
/// Clouds that swell on their way out to `reach`.
ParticleStyle Puffs(int count, float reach, std::vector<Color> colors);
/// The same particles as an endless stream, `rate` a second.
ParticleStyle Stream(ParticleStyle style, float rate);

/// A rocket of that length that points right, as the child "body".
Node& AddRocketBody(NodeRef parent, float length);
/// A TNT with a burning fuse.
Node& AddTntBody(NodeRef parent, float side);
/// A propeller; its part "rotor" is what turns.
Node& AddPropellerBody(NodeRef parent, float side);

// Each adds one family of layouts to the catalog.
void RegisterSpecialBodies();
void RegisterBlasts();
void RegisterHitBursts();
void RegisterTrails();
void RegisterFloatingLabels();

}  // namespace orvane::effects
