#include "engine/render/frame_builder.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace orvane {

const DrawList& FrameBuilder::Build(Vec2 screen_corner) {
  App::Current().PrepareToDraw();
  Atlas::Instance().KeepWithinBudget();
  if (before_painting_) before_painting_();

  screen_ = {screen_corner, screen_corner + ScreenPixels()};
  const float scale = ScreenPixels().y / kCanvasHeight;
  items_.clear();
  Collect(PersistentRoot().parent(), {.to_pixels = {{scale, 0}, {0, -scale}, screen_.centre()}, .clip = screen_});

  const auto order = [](const Item& item) { return item.context.order; };
  if (!std::ranges::is_sorted(items_, {}, order)) std::ranges::stable_sort(items_, {}, order);

  // A frame that shows new pictures is painted twice: once to learn which, so that they decode side by side.
  Atlas::Instance().StartGathering(premultiplied_blending_);
  Paint();
  if (Atlas::Instance().LoadGathered()) Paint();
  return list_;
}

void FrameBuilder::Paint() {
  list_.Clear();
  for (const auto& [graphic, context] : items_) {
    Painter painter(list_, context.to_pixels, context.clip, graphic->color() * kWhite.WithAlpha(context.alpha),
                    ShaderFor(*graphic));
    RunGuarded([&] { graphic->Draw(painter); });
  }
}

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
