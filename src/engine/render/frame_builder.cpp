#include "engine/render/frame_builder.h"

#include <algorithm>
#include <chrono>

#include "engine/render/atlas.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace orvane {
namespace {

/// What a frame may spend on drawing what a cover hides: the shaping and glyphs of its text, above all. The cover stays
/// whole for several frames, and a frame in which it is not whole draws everything at once.
constexpr auto kHiddenDrawingPerFrame = std::chrono::milliseconds(3);
/// The first frame of a scene, which the player waits for, gives it less.
constexpr auto kHiddenDrawingInFirstFrame = std::chrono::milliseconds(1);
/// How far, in pixels, a cover may fall short of the screen's edge by rounding.
constexpr float kCoverSlack = 0.01f;

bool Upright(const Affine& map) { return map.x_axis.y == 0 && map.y_axis.x == 0; }

}  // namespace

const DrawList& FrameBuilder::Build(Vec2 screen_corner) {
  App::Current().PrepareToDraw();
  Atlas::Instance().KeepWithinBudget();
  if (before_painting_) before_painting_();

  screen_ = {screen_corner, screen_corner + ScreenPixels()};
  const float scale = ScreenPixels().y / kCanvasHeight;
  items_.clear();
  cover_.reset();
  Collect(PersistentRoot().parent(), {.to_pixels = {{scale, 0}, {0, -scale}, screen_.centre()}, .clip = screen_});

  // Which items come before a cover is known by where they were collected.
  if (cover_) {
    for (size_t i = 0; i < items_.size(); ++i) items_[i].index = static_cast<int>(i);
  }
  const auto order = [](const Item& item) { return item.context.order; };
  if (!std::ranges::is_sorted(items_, {}, order)) std::ranges::stable_sort(items_, {}, order);

  // A frame that shows new pictures is painted twice: once to learn which, so that they decode side by side. What a
  // cover hides takes a little of each frame, and its pictures decode in the background, unwaited for.
  Atlas& atlas = Atlas::Instance();
  atlas.StartGathering(premultiplied_blending_, cover_.has_value());
  // Under a cover, what is seen is gathered first, so that its pictures decode while the hidden items are drawn.
  if (cover_) Paint(0, /*budgeted=*/false);
  const size_t hidden_reach = Paint(items_.size(), /*budgeted=*/true);
  if (atlas.LoadGathered()) Paint(hidden_reach, /*budgeted=*/false);
  return list_;
}

size_t FrameBuilder::Paint(size_t hidden_reach, bool budgeted) {
  list_.Clear();
  if (!cover_) {
    for (const auto& [graphic, context, index] : items_) {
      Painter painter(list_, context.to_pixels, context.clip, graphic->color() * kWhite.WithAlpha(context.alpha),
                      ShaderFor(*graphic));
      RunGuarded([&] { graphic->Draw(painter); });
    }
    return hidden_reach;
  }
  Atlas& atlas = Atlas::Instance();
  auto hidden_time = std::chrono::steady_clock::duration::zero();
  const auto hidden_budget = atlas.changing_scene() ? kHiddenDrawingInFirstFrame : kHiddenDrawingPerFrame;
  for (size_t i = 0; i < items_.size(); ++i) {
    const bool hidden = Hidden(items_[i]);
    if (!hidden) {
      Draw(items_[i]);
      continue;
    }
    if (i >= hidden_reach) continue;
    // Unseen, the rest waits for the next frame; it is under the cover, which stays whole for several.
    if (budgeted && hidden_time >= hidden_budget) {
      hidden_reach = i;
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    atlas.DrawHidden(true);
    Draw(items_[i]);
    atlas.DrawHidden(false);
    hidden_time += std::chrono::steady_clock::now() - start;
  }
  return hidden_reach;
}

void FrameBuilder::Draw(const Item& item) {
  const auto& [graphic, context, index] = item;
  Painter painter(list_, context.to_pixels, context.clip, graphic->color() * kWhite.WithAlpha(context.alpha),
                  ShaderFor(*graphic));
  RunGuarded([&] { graphic->Draw(painter); });
}

bool FrameBuilder::Hidden(const Item& item) const { return cover_ && Cover{item.context.order, item.index} < *cover_; }

const Shader& FrameBuilder::ShaderFor(const Graphic& graphic) const {
  const Shader& shader = ShaderOf(graphic.material());
  if (shader.blending == Blending::kPremultiplied && !premultiplied_blending_) return DefaultShader();
  return shader;
}

void FrameBuilder::Collect(const Node& node, Context context) {
  context.alpha *= std::min(node.alpha(), 1.f);
  context.to_pixels = context.to_pixels * node.drawn_to_parent();
  if (context.alpha <= 0 || context.to_pixels.determinant() == 0) return;
  if (node.sort_order()) {
    context.order = *node.sort_order();
    context.clip = screen_;
  }

  // Drawn whole, upright, over the whole screen, and clipped to none of it, it hides what comes before it; of two the
  // one drawn later counts.
  if (node.hides_beneath() && context.alpha >= 1 && Upright(context.to_pixels) &&
      context.clip.Covers(screen_, kCoverSlack) && context.to_pixels.Bounds(node.rect()).Covers(screen_, kCoverSlack)) {
    const Cover cover{context.order, static_cast<int>(items_.size())};
    if (!cover_ || *cover_ < cover) cover_ = cover;
  }

  Graphic* graphic = node.graphic();
  if (graphic && graphic->enabled() && graphic->color().a > 0 && !context.clip.empty()) {
    items_.push_back({graphic, context});
  }

  // Even when nothing is left of the clip, a descendant with a sort order may still be seen.
  if (node.clips()) context.clip = context.clip.Intersection(context.to_pixels.Bounds(node.rect()));
  for (const Node* child : node.children()) {
    if (child->active()) Collect(*child, context);
  }
}

}  // namespace orvane
