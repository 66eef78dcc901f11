/*
 * Draws bursts and streams of particles without simulating them. Each draw works out from the game
 * time which particle numbers may be alive, and DrawParticle derives everything about one of them
 * from the seed, its number and its age. A restart therefore needs no more than a new seed and a
 * new start time. EmitParticles wraps this in a child node that is destroyed after the longest
 * possible life, unless the stream is endless.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

float Within(const FloatRange& range, Random& random) { return random.Float(range.min, range.max); }

/// The way that a speed of 1 makes in `age` seconds against the drag.
float Coasted(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

/// The same for a steady pull of 1.
float Fallen(float age, float drag) { return drag > 0 ? (age - Coasted(age, drag)) / drag : age * age / 2; }

}  // namespace

struct Particles::State {
  /// All that is random about a particle follows from its number, so nothing is stored for it.
  void DrawParticle(Painter& painter, int64_t number, float age) const {
    // Each frame repeats the same draws in the same order. A draw that was skipped or added
    // depending on the age would change the later ones and make the particle jump. The number is
    // mixed once more so that neighbouring numbers do not give related streams.
    Random random(Random(seed + number).Next());
    const float share = age / Within(style.life, random);
    // Written as a negation so that a life of 0 at age 0, whose share is not a number, is dropped
    // too.
    if (!(share < 1)) return;

    const float heading = Radians(Within(style.direction, random));
    const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(style.speed, random);
    const Vec2 start = Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)} * style.area;
    // Height grows upwards, so the fall is subtracted. With a drag of 2 a particle thrown at speed
    // 100 comes no further than 50 units, since its way levels off at speed divided by drag.
    const Vec2 place = start + velocity * Coasted(age, style.drag) - Vec2(0, style.gravity * Fallen(age, style.drag));
    const float side = Within(style.size, random) * std::lerp(1.f, style.end_scale, share);
    const float spin = Within(style.spin, random);
    // What does not spin stays upright.
    const float degrees = spin == 0 ? 0 : random.Float(0, 360) + spin * age;
    Color color = style.colors.empty() ? kWhite : random.Pick(style.colors);
    // With fade_from at 0.6 and a share of 0.8, 0.2 / 0.4 leaves half the opacity. A fade_from of
    // 1 never gets to the division, because the share is below 1.
    if (share > style.fade_from) color.a *= (1 - share) / (1 - style.fade_from);

    if (pictures.empty()) return painter.FillRect(Rect::Around(place, {side, side}), color);
    const PictureAsset& picture = *random.Pick(pictures);
    // The longer side gets the drawn size and the shape is kept: a picture of 100 by 50 at size 30
    // is drawn as 30 by 15.
    painter.DrawPicture(picture, place, picture.size * side / std::max(picture.size.x, picture.size.y), degrees, color);
  }

  ParticleStyle style;
  std::vector<const PictureAsset*> pictures;
  uint64_t seed = 0;
  double start_time = 0;
};

Particles::Particles(ParticleStyle style) : state_(std::make_unique<State>(State{.style = std::move(style)})) {}

Particles::~Particles() = default;

void Particles::OnAttached() {
  Graphic::OnAttached();
  // The pictures are looked up once and kept as pointers, so the catalog's entries have to stay
  // where they are while this lives.
  for (const std::string& path : state_->style.pictures) state_->pictures.push_back(&Catalog::Instance().Picture(path));
  Restart();
}

void Particles::Restart() {
  state_->seed = CosmeticRng().Next();
  state_->start_time = GameTime();
}

float Particles::length() const {
  const ParticleStyle& style = state_->style;
  // A plain burst is gone after the longest life. A stream's last particle may be born at the very
  // end of its duration and then live as long.
  if (style.rate <= 0) return style.life.max;
  return style.duration > 0 ? style.duration + style.life.max : std::numeric_limits<float>::infinity();
}

void Particles::Draw(Painter& painter) {
  const ParticleStyle& style = state_->style;
  const double time = GameTime() - state_->start_time;
  if (time < style.life.max) {
    for (int number = 0; number < style.burst; ++number) state_->DrawParticle(painter, number, time);
  }
  if (style.rate <= 0) return;

  // After the duration no more are born, but those in flight are still drawn.
  const double last_birth = style.duration > 0 ? std::min<double>(time, style.duration) : time;
  // Skips those that must be gone: at a rate of 10, a longest life of 1 and a time of 3, the
  // numbers run from 20 to 30. DrawParticle drops the ones among them whose own life was shorter.
  const auto oldest = static_cast<int64_t>(std::max(0.0, time - style.life.max) * style.rate);
  for (int64_t number = oldest; number <= last_birth * style.rate; ++number) {
    // Stream numbers follow those of the burst, so that no stream particle copies one of the
    // burst. Its birth is its number divided by the rate.
    state_->DrawParticle(painter, style.burst + number, time - number / static_cast<double>(style.rate));
  }
}

Node& EmitParticles(NodeRef parent, Vec2 position, ParticleStyle style) {
  Node& node = parent->AddChild("particles");
  node.SetLaidOut(false);
  node.SetPosition(position);
  // The style has been moved away, so the length is asked of the component.
  const float length = node.Add<Particles>(std::move(style)).length();
  if (std::isfinite(length)) node.DestroyAfter(length);
  return node;
}

}  // namespace orvane
