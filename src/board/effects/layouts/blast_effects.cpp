// The light and smoke of specials and boosters.

#include "board/effects/layouts/effect_parts.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/image.h"
#include "foundation/kit/kit.h"

namespace orvane::effects {
namespace {

constexpr Color kSmoke = Rgb(0xf3e9ff, 0.8f);
constexpr Color kViolet = Rgb(0xc9a2ff);

/// A fireball with a shock wave that reaches `radius`.
void BuildExplosion(Node& root, float radius, float seconds) {
  // Flashes are sized by their whole side, particles by their reach from the middle. For a radius
  // of 210 the first shock wave grows from 84 to 504.
  const float side = 2 * radius;
  AddParticles(root, "smoke", Puffs(14, radius * 0.85f, {kSmoke}));
  AddParticles(root, "fire", Puffs(16, radius * 0.6f, {kFlame, kGold, Rgb(0xff5a2b)}));
  // The second wave starts a fifth of `seconds` late and lives as long as the first, so the light
  // lasts 1.2 times `seconds`: 0.54 for 0.45.
  root.AddChild("light").Add<Flashes>(std::vector<Flash>{
      {kGlow, kGold, side * 0.6f, side * 1.5f, seconds},
      {kWave, kPaleGold, side * 0.2f, side * 1.2f, seconds},
      {kWave, kFlame.WithAlpha(0.8f), side * 0.1f, side * 0.95f, seconds, seconds / 5},
      {kBang, kGold, side * 0.3f, side * 0.9f, seconds * 0.6f, 0, 12},
      {kBang, kWhite, side * 0.2f, side * 0.62f, seconds * 0.5f, 0, -16},
  });
  // The number of sparks grows with the radius, rounded down: 23 for 210, 51 for 460.
  AddParticles(root, "sparks", Sparks(static_cast<int>(radius / 9), radius * 1.25f, {kPaleGold, kGold, kWhite}));
}

/// A flash, a ring and stars, all within `radius`.
void BuildPop(Node& root, float radius, Color tint, std::vector<Color> sparks) {
  const float side = 2 * radius;
  root.Add<Flashes>(std::vector<Flash>{
      {kGlow, tint, side * 0.7f, side * 1.3f, 0.35f},
      {kWave, tint, side * 0.3f, side, 0.35f},
      {kSparkle, kWhite, side * 0.4f, side * 0.9f, 0.22f, 0, 45},
  });
  // A radius of 65 gives 9 sparks, one of 190 gives 27.
  AddParticles(root, "sparks", Sparks(static_cast<int>(radius / 7), radius * 1.2f, std::move(sparks)));
}

/// Slight, since a big blast shows one in every cell.
void BuildGlint(Node& root) {
  root.Add<Flashes>(std::vector<Flash>{{kSparkle, kWhite, 50, 110, 0.2f, 0, 30}});
  AddParticles(root, "sparks", Sparks(3, 60, {kWhite}));
}

void BuildImpact(Node& root) {
  AddParticles(root, "dust", Puffs(7, 70, {kSmoke}));
  // The two bangs turn against each other, 15 degrees each way.
  root.AddChild("light").Add<Flashes>(std::vector<Flash>{
      {kWave, kWhite, 50, 230, 0.35f},
      {kBang, kGold, 70, 190, 0.26f, 0, 15},
      {kBang, kWhite, 40, 120, 0.22f, 0, -15},
  });
  AddParticles(root, "stars", Sparks(12, 130, {kGold, kWhite}));
}

void BuildTakeOff(Node& root) {
  root.Add<Flashes>(std::vector<Flash>{{kWave, kSky, 60, 270, 0.4f}, {kWave, kWhite, 40, 190, 0.35f, 0.08f}});
  AddParticles(root, "wind", Puffs(9, 95, {kWhite.WithAlpha(0.7f)}));
}

/// Light that gathers in the cell, and breaks out as the special appears there.
void BuildCompose(Node& root) {
  // Delay of the rays and the outgoing wave. The gathering wave, which shrinks from 240 to 50,
  // ends at 0.22 and so overlaps them by 0.04 seconds.
  constexpr float kAppears = 0.18f;
  root.Add<Flashes>(std::vector<Flash>{
      {kWave, kPaleGold, 240, 50, 0.22f},
      {kGlow, kWhite, 60, 170, 0.3f},
      {kRays, kPaleGold, 120, 300, 0.45f, kAppears, 50},
      {kWave, kWhite, 60, 220, 0.35f, kAppears},
  });
  AddParticles(root, "sparks", Sparks(12, 110, {kGold, kWhite}));
}

/// What surrounds a special for as long as it charges.
void BuildAura(Node& root) {
  kit::Rays(root, "rays", kPaleGold).Scale(0.5f);
  // Life and period are equal, so each wave starts anew the moment it ends. The second runs half a
  // period behind, which leaves no gap between them.
  root.AddChild("waves").Add<Flashes>(
      std::vector<Flash>{{kWave, kViolet, 90, 280, 0.6f}, {kWave, kSky, 90, 280, 0.6f, 0.3f}}, 0.6f);
  AddParticles(root, "sparks", Stream(Sparks(0, 150, Rainbow()), 36));
}

void BuildDarkness(Node& root) {
  root.Fill();
  root.Add<Image>().SetColor(Rgb(0x0c0524));
  // Built invisible; it darkens nothing until its alpha is raised from outside.
  root.SetAlpha(0);
}

/// The whirl of the dice's shuffle.
void BuildWhirl(Node& root) {
  constexpr float kStart = 0.3f;
  std::vector<Flash> whirl = {{kRays, kWhite.WithAlpha(0.7f), 200, 900, 1.4f, kStart, -240}};
  // The list already holds the rays, so its size is 1 for the first wave, which starts at 0.44.
  // With five colors the last starts at 1.0 and ends at 1.7, together with the rays. Another entry
  // put before this loop would delay all the waves.
  for (const Color& color : Rainbow()) whirl.push_back({kWave, color, 80, 820, 0.7f, kStart + whirl.size() * 0.14f});
  root.Add<Flashes>(std::move(whirl));
  ParticleStyle sparks = Stream(Sparks(0, 380, Rainbow()), 60);
  // Gives the otherwise endless stream the same 1.4 seconds as the rays.
  sparks.duration = 1.4f;
  AddParticles(root, "sparks", std::move(sparks));
}

}  // namespace

// The paths are the keys by which effects are asked for, and a builder may serve several of them:
// a change to BuildImpact shows in both "HammerEff" and "fly_end".
void RegisterBlasts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("game/effects/BombEff", [](Node& root) { BuildExplosion(root, 210, 0.45f); });
  catalog.AddLayout("vorn_effect/DoubleBosster02", [](Node& root) { BuildExplosion(root, 460, 0.65f); });
  catalog.AddLayout("game/effects/jizhong", [](Node& root) { BuildPop(root, 65, kWhite, {kWhite, kPaleGold}); });
  catalog.AddLayout("vorn_effect/BoosterEff02", [](Node& root) { BuildPop(root, 190, kViolet, Rainbow()); });
  catalog.AddLayout("vorn_effect/BaseElementEff", BuildGlint);
  catalog.AddLayout("vorn_effect/BoosterEff01", BuildAura);
  catalog.AddLayout("vorn_effect/ComposeEff_6", BuildCompose);
  catalog.AddLayout("vorn_effect/EffPanel", BuildDarkness);
  catalog.AddLayout("vorn_effect/HammerEff", BuildImpact);
  catalog.AddLayout("game/effects/fly_end", BuildImpact);
  catalog.AddLayout("game/effects/fly_start", BuildTakeOff);
  catalog.AddLayout("game/effects/brush", BuildWhirl);
}

}  // namespace orvane::effects
