/*
 * Holds the parts that the effect layouts share, the call that registers all their families, and
 * the early reading of pictures. Sparks and Puffs turn a reach into speeds and sizes, Stream makes
 * a steady flow of such a style, and AddParticles hangs the result on a new child node. The bodies
 * combine pictures with these particles.
 */
#include "board/effects/layouts/effect_parts.h"

#include "board/board_feature.h"
#include "engine/catalog/catalog.h"
#include "engine/render/atlas.h"
#include "foundation/kit/kit.h"

namespace orvane {

void RegisterBoardEffects() {
  effects::RegisterSpecialBodies();
  effects::RegisterBlasts();
  effects::RegisterHitBursts();
  effects::RegisterTrails();
  effects::RegisterFloatingLabels();
}

void ReadSpecialPicturesAhead() {
  // Those that the busiest board read for the first time once its cascade had begun. The specials' bodies are drawn
  // by rigs, with premultiplied colours; the glows and rays both by rigs and by bursts.
  constexpr std::array<std::string_view, 8> kInRigs = {
      "special/rocket", "special/tnt",      "special/propeller_hull", "special/propeller_rotor",
      "special/ball",   "special/ball_rim", effects::kGlow,           effects::kRays};
  // Glow and rays stand in both lists because they are drawn with both kinds of blending, and each
  // kind is prefetched by itself.
  constexpr std::array<std::string_view, 8> kInBursts = {effects::kGlow,   effects::kRays,  effects::kSparkle,
                                                         effects::kWave,   effects::kBang,  "effect/puff",
                                                         "effect/shard_1", "effect/shard_2"};
  const Catalog& catalog = Catalog::Instance();
  Atlas& atlas = Atlas::Instance();
  for (const std::string_view path : kInRigs) {
    const PictureAsset& picture = catalog.Picture(path);
    atlas.Prefetch(picture, picture.size, Blending::kPremultiplied);
  }
  for (const std::string_view path : kInBursts) {
    const PictureAsset& picture = catalog.Picture(path);
    atlas.Prefetch(picture, picture.size);
  }
}

namespace effects {

// One tint for each entry of kPieceColors, in that order. BuildWhirl starts a wave per entry, so
// the length also sets how long its whirl lasts.
std::vector<Color> Rainbow() {
  std::vector<Color> colors;
  for (PieceColor color : kPieceColors) colors.push_back(TintOf(color));
  return colors;
}

// Returns the particles so that the caller can go on to their node, to move or hide it.
Particles& AddParticles(NodeRef parent, std::string_view name, ParticleStyle style) {
  return parent->AddChild(name).Add<Particles>(std::move(style));
}

// Against a drag, a particle comes to rest after its speed divided by that drag.

ParticleStyle Sparks(int count, float reach, std::vector<Color> colors) {
  // Speeds are the wanted distance times the drag, so the rule above gives the distance back. A
  // reach of 130 gives speeds from 312 to 780, which end 52 to 130 units out.
  constexpr float kDrag = 6;
  return {.pictures = {std::string(kSparkle)},
          .colors = std::move(colors),
          .burst = count,
          .life = {0.35f, 0.55f + reach / 1200},
          .speed = {reach * kDrag * 0.4f, reach * kDrag},
          .size = {16 + reach / 30, 28 + reach / 14},
          .drag = kDrag,
          .end_scale = 0.2f};
}

ParticleStyle Puffs(int count, float reach, std::vector<Color> colors) {
  // Works as in Sparks: a reach of 70 gives speeds up to 490 and a rest at 70. The negative
  // gravity then lets the clouds drift upwards.
  constexpr float kDrag = 7;
  return {.pictures = {"effect/puff"},
          .colors = std::move(colors),
          .burst = count,
          .life = {0.3f, 0.45f + reach / 1200},
          .speed = {reach * kDrag * 0.45f, reach * kDrag},
          .size = {14 + reach * 0.25f, 20 + reach * 0.42f},
          .spin = {-70, 70},
          .gravity = -260,
          .drag = kDrag,
          .end_scale = 1.5f,
          .fade_from = 0.25f};
}

// Works on its own copy of the style. The burst is dropped, so the count given to Sparks or Puffs
// has no effect here, and callers pass 0.
ParticleStyle Stream(ParticleStyle style, float rate) {
  style.burst = 0;
  style.rate = rate;
  return style;
}

Node& AddRocketBody(NodeRef parent, float length) {
  return kit::Picture(parent, "body", "special/rocket").Size(length).node();
}

Node& AddTntBody(NodeRef parent, float side) {
  // As a share of the side, measured from the body's middle: for a side of 100 the sparks sit at
  // (30, 32).
  constexpr Vec2 kFuseTip{0.3f, 0.32f};
  Node& body = kit::Picture(parent, "body", "special/tnt").Size(side).node();
  ParticleStyle sparks = Stream(Sparks(0, side / 4, {kPaleGold, kGold}), 12);
  // Replaces the sizes from Sparks, which have a fixed part, by ones that shrink and grow with the
  // body.
  sparks.size = {side * 0.12f, side * 0.24f};
  // A child of the body, so the fuse follows when the body moves or turns.
  AddParticles(body, "fuse", std::move(sparks)).node().SetPosition(kFuseTip * side);
  return body;
}

Node& AddPropellerBody(NodeRef parent, float side) {
  Node& body = kit::Picture(parent, "body", "special/propeller_hull").Size(side).node();
  // Hangs below the hull, so it moves along with it and can still turn by itself.
  kit::Picture(body, "rotor", "special/propeller_rotor").Size(side);
  return body;
}

}  // namespace effects
}  // namespace orvane
