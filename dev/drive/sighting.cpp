/*
 * Walks the node tree and flattens it into a list of rectangles, clips and visibility, which the
 * target search reads. Transform, clip, opacity and sort order flow down the recursion by value,
 * while visibility flows back up from children to parents. One static KeptSurvey lets lookups
 * within a step share a list while a StillScreen lives; SurveyScreen() itself makes a fresh one on
 * each call. It prepares the drawing first, because the rectangles are read from the nodes as they
 * then stand.
 */
#include "dev/drive/sighting.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"
#include "engine/storage/json_value.h"
#include "engine/text/paragraph.h"
#include "engine/ui/label.h"

namespace orvane {
namespace {

/// What a node takes over from its ancestors.
struct Inherited {
  Affine to_canvas;
  Rect clip;
  float alpha = 1;
  int depth = 0;
  int sort_order = 0;
};

Rect WholeScreen() { return Rect::Around({0, 0}, CanvasSize()); }

/// Also true for a rectangle without a size that lies inside the clip, and false for one that only borders on it.
bool ShowsIn(const Rect& rect, const Rect& clip) {
  // An overlap of half a unit or less does not count: with a clip from 0 to 100, a node that
  // starts at 99.5 is off the screen and one that starts at 99 is on it.
  constexpr float kRounding = 0.5f;
  return !clip.empty() && glm::all(glm::lessThan(rect.min, clip.max - kRounding)) &&
         glm::all(glm::greaterThan(rect.max, clip.min + kRounding));
}

// Appends the node, then its subtree, so the deeper entries that directly follow a node are its
// descendants. LookOf() in the target search relies on this order.
bool Survey(Node& node, Inherited state, std::vector<Sighting>& all) {
  if (!node.active() || node.doomed()) return false;
  state.to_canvas = state.to_canvas * node.to_parent();
  state.alpha *= node.alpha();
  // A node with its own sort order escapes the clips of its ancestors, and so does what lies below
  // it.
  if (node.sort_order()) {
    state.sort_order = *node.sort_order();
    state.clip = WholeScreen();
  }
  const Rect rect = state.to_canvas.Bounds(node.rect());
  // An index, not a reference: the children append to the same vector, which may move its
  // elements.
  const size_t index = all.size();
  all.push_back({.node = node, .rect = rect, .clip = state.clip, .depth = state.depth, .sort_order = state.sort_order});

  bool visible = state.alpha > 0 && state.to_canvas.determinant() != 0 && ShowsIn(rect, state.clip);
  // Done after the node is listed, so a node's clip limits its children and not itself.
  if (node.clips()) state.clip = state.clip.Intersection(rect);
  ++state.depth;
  // `|=` does not short-circuit, so the children are surveyed and listed even when the node is
  // already known to be visible.
  for (int i = 0; i < node.child_count(); ++i) visible |= Survey(node.Child(i), state, all);
  return all[index].visible = visible;
}

std::string WithoutMarkup(std::string text) {
  for (const std::string_view tag : {"<color=", "</color"}) {
    // After an erase the search goes on from the same place: "<color=red>Hi</color>" becomes
    // "Hi</color>" in the first round of tags and "Hi" in the second. A tag without its ">" stays
    // in the text.
    for (size_t begin = text.find(tag); begin != std::string::npos; begin = text.find(tag, begin)) {
      const size_t end = text.find('>', begin);
      if (end == std::string::npos) break;
      text.erase(begin, end + 1 - begin);
    }
  }
  return text;
}

std::string Describe(const Sighting& seen) {
  std::string line = std::string(2 * seen.depth, ' ') + seen.node->name();
  if (const std::string text = ShownText(*seen.node); !text.empty()) line += " " + JsonValue(text).ToText();
  // Canvas y grows upwards and picture y downwards, so the top left corner takes the smallest x
  // and the largest y.
  const Vec2 corner = CanvasToPicture({seen.rect.min.x, seen.rect.max.y});
  const Vec2 size = CanvasToPicture({seen.rect.max.x, seen.rect.min.y}) - corner;
  return fmt::format("{} [{},{} {}x{}]", line, std::lround(corner.x), std::lround(corner.y), std::lround(size.x),
                     std::lround(size.y));
}

/// The survey that a StillScreen keeps, and the moment it shows.
struct KeptSurvey {
  int keepers = 0;
  std::shared_ptr<const std::vector<Sighting>> screen;
  const App* app = nullptr;
  int64_t step = 0;
};

KeptSurvey& Kept() {
  static KeptSurvey kept;
  return kept;
}

}  // namespace

StillScreen::StillScreen() { ++Kept().keepers; }

StillScreen::~StillScreen() {
  // StillScreens may nest; the list is dropped with the last of them.
  if (--Kept().keepers == 0) Kept().screen.reset();
}

std::shared_ptr<const std::vector<Sighting>> LookAtScreen() {
  KeptSurvey& kept = Kept();
  if (kept.keepers == 0) return std::make_shared<const std::vector<Sighting>>(SurveyScreen());
  App& app = App::Current();
  const int64_t step = app.scheduler().step();
  // Changes made within the same step do not show in a kept list. The app is compared too, since
  // another app could be at the same step number.
  if (!kept.screen || kept.app != &app || kept.step != step) {
    // The count must be carried over, or the living StillScreens would bring it below zero. A
    // caller that still holds the old list keeps it alive through its shared_ptr.
    kept = {.keepers = kept.keepers,
            .screen = std::make_shared<const std::vector<Sighting>>(SurveyScreen()),
            .app = &app,
            .step = step};
  }
  return kept.screen;
}

std::vector<Sighting> SurveyScreen() {
  App::Current().PrepareToDraw();
  std::vector<Sighting> all;
  for (Node* root : PersistentRoot().parent().children()) Survey(*root, {.clip = WholeScreen()}, all);
  return all;
}

std::string ShownText(const Node& node) {
  const auto* label = dynamic_cast<const Label*>(node.graphic());
  if (!label || !label->enabled() || label->color().a <= 0) return {};
  return WithoutPhraseBoundaries(WithoutMarkup(label->text()));
}

// On a screen 600 pixels high, picture y 10 is pixel y 590.
Vec2 PictureToCanvas(Vec2 pixels) { return PixelsToCanvas({pixels.x, ScreenPixels().y - pixels.y}); }

Vec2 CanvasToPicture(Vec2 canvas) {
  const Vec2 pixels = CanvasToPixels(canvas);
  return {pixels.x, ScreenPixels().y - pixels.y};
}

std::string DescribeScreen() {
  std::vector<std::string> lines;
  for (const Sighting& seen : SurveyScreen()) {
    // A visible node makes its ancestors visible, so leaving out the others never breaks the
    // indentation.
    if (seen.visible) lines.push_back(Describe(seen));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace orvane
