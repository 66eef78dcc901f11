/*
 * Draws every flash from the time since OnShown alone, so showing the node again restarts them.
 */
#include "board/effects/flashes.h"

#include <cmath>

#include "engine/catalog/catalog.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"
#include "engine/tween/ease.h"

namespace orvane {

void Flashes::OnShown() { start_time_ = GameTime(); }

void Flashes::Draw(Painter& painter) {
  const auto time = static_cast<float>(GameTime() - start_time_);
  for (const Flash& flash : flashes_) {
    const float age = time - flash.delay;
    // With period 0.6, delay 0.3 and life 0.6, a time of 1.2 gives age 0.9, remainder 0.3 and
    // share 0.5. Without a period the share passes 1 and the flash stays gone.
    const float share = (period_ > 0 ? std::fmod(age, period_) : age) / flash.life;
    if (age < 0 || share >= 1) continue;

    const float side = std::lerp(flash.from, flash.to, Eased(Ease::kOutCubic, share));
    const Color color = flash.color.WithAlpha(flash.color.a * (1 - Eased(Ease::kInQuad, share)));
    painter.DrawPicture(Catalog::Instance().Picture(flash.picture), {0, 0}, Vec2(side), flash.turn * share, color);
  }
}

}  // namespace orvane
