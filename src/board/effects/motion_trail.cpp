/*
 * Each update records where the node is on the canvas, and each draw turns these timed samples
 * into a ribbon, a white core, a glow at the head and strewn motes. OnUpdate alone adds and drops
 * samples; the drawing only reads them and fades each by its age. No mote is stored: its place
 * comes from the seed of its sample.
 */
#include "board/effects/motion_trail.h"

#include <algorithm>
#include <cmath>

#include "board/effects/ribbon.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace orvane {
namespace {

constexpr int kMotesPerSample = 2;
constexpr float kCoreShare = 0.35f;

}  // namespace

void MotionTrail::OnUpdate(float) {
  const double now = GameTime();
  // The last sample is kept, to tell whether the node has moved.
  while (samples_.size() > 1 && now - samples_.front().time > std::max(style_.life, style_.mote_life)) {
    // With the default lives a sample is dropped after 0.45 seconds, though the ribbon already
    // skips it from 0.3 on.
    samples_.pop_front();
  }
  const Vec2 place = node().canvas_position();
  // The distance is taken from the last stored sample, so slow steps add up until they pass 1
  // unit.
  if (samples_.empty() || glm::distance(place, samples_.back().place) > 1) {
    samples_.push_back({place, now, CosmeticRng().Next()});
  }
}

void MotionTrail::Draw(Painter& painter) {
  const Affine from_canvas = node().to_canvas().Inverse();
  DrawMotes(painter, from_canvas);

  std::vector<RibbonPoint> band;
  for (const Sample& sample : samples_) {
    const auto share = static_cast<float>((GameTime() - sample.time) / style_.life);
    if (share >= 1) continue;
    // Squaring holds the head's colour longer: at half its life a point is a quarter of the way to
    // the tail's colour, and its width is down to 0.65.
    const Color color = Mix(style_.head, style_.tail.WithAlpha(0), share * share);
    band.push_back({from_canvas.Apply(sample.place), style_.width * std::lerp(1.f, 0.3f, share), color});
  }
  if (band.empty()) return;

  // Copied before the loop below turns the band into the white core, as the first glow needs the
  // old width and colour.
  const RibbonPoint head = band.back();
  DrawRibbon(painter, band);
  for (RibbonPoint& point : band) point = {point.position, point.width * kCoreShare, kWhite.WithAlpha(point.color.a)};
  DrawRibbon(painter, band);
  painter.DrawPicture(Catalog::Instance().Picture("kit/glow"), head.position, Vec2(head.width * 2), 0, head.color);
  painter.DrawPicture(Catalog::Instance().Picture("kit/glow"), head.position, Vec2(head.width), 0, band.back().color);
}

void MotionTrail::DrawMotes(Painter& painter, const Affine& from_canvas) const {
  const PictureAsset& picture = Catalog::Instance().Picture(style_.mote);
  for (size_t i = 1; i < samples_.size(); ++i) {
    const auto share = static_cast<float>((GameTime() - samples_[i].time) / style_.mote_life);
    if (share >= 1) continue;
    // The same seed gives the same motes in each frame. The number and order of draws must not
    // depend on the age, or the motes would jump.
    Random random(samples_[i].seed);
    for (int mote = 0; mote < kMotesPerSample; ++mote) {
      const Vec2 start = from_canvas.Apply(glm::mix(samples_[i - 1].place, samples_[i].place, random.Float()));
      const Vec2 drift = Vec2{random.Float(-1, 1), random.Float(-1, 1)} * style_.width * (0.2f + 0.5f * share);
      const float side = style_.mote_size * random.Float(0.5f, 1) * (1 - share / 2);
      const Color color = style_.mote_color.WithAlpha(style_.mote_color.a * (1 - share));
      painter.DrawPicture(picture, start + drift, Vec2(side), random.Float(0, 360) + 90 * share, color);
    }
  }
}

}  // namespace orvane
