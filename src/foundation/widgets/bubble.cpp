/*
 * Places text bubbles, switches on the arrow that faces the target and pops the bubble in. PointAt
 * finds side, position and scale by itself; the calls that only choose an arrow leave the position
 * alone, and KeepOnScreen can correct it afterwards. Positions are in canvas units from the middle
 * of the screen, while the frame's size and the arrow's place are in the bubble's own units, so
 * scales are multiplied in or divided out between them.
 */
#include "foundation/widgets/bubble.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "foundation/kit/kit.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr int kBubbleOrder = 40;
constexpr float kArrowLength = 30;
/// The room kept to the screen's sides, and between the arrow and the frame's rounded corners.
constexpr float kScreenMargin = 16;
constexpr float kCornerMargin = 76;

/// The scale at which a node's children are drawn on the canvas.
float CanvasScale(const Node& node) { return glm::length(node.to_canvas().y_axis); }

}  // namespace

void CloseOnNextTouch(NodeRef node) {
  OnAnyTouchEnded(*node, [node = Handle<Node>(*node)] { node->Destroy(); });
}

void ShowTextObj::ShowText(Wording text) {
  if (ui_.m_text) ui_.m_text->SetText(std::move(text));
}

void ShowTextObj::PointAt(NodeRef target) {
  const Rect aim = target->canvas_rect();
  const Vec2 room = CanvasSize() / 2.f - kScreenMargin;
  // A frame wider than the room shrinks to it: on a canvas 720 wide the room is 2 * 344 = 688, so
  // a frame of 860 gets 0.8.
  const float scale = std::min(1.f, 2 * room.x / frame().size().x);
  const Vec2 half = frame().size() * scale / 2.f;
  const float reach = half.y + kArrowLength * scale;
  // The bubble's centre lies `reach` beyond the target's edge and its far edge another `half.y`
  // on. If that does not fit above, the bubble goes below without a further test.
  const bool above = aim.max.y + reach + half.y <= room.y;
  const float leeway = std::max(room.x - half.x, 0.f);
  const float x = std::clamp(aim.centre().x, -leeway, leeway);
  node().SetCanvasPosition({x, above ? aim.max.y + reach : aim.min.y - reach});

  const float arrow_limit = std::max(frame().size().x / 2 - kCornerMargin, 0.f);
  // A canvas distance divided by the scale gives the frame's units: a target 100 to the left at
  // scale 0.8 puts the arrow at -125, unless the corner limit is nearer.
  const float arrow_x = std::clamp((aim.centre().x - x) / scale, -arrow_limit, arrow_limit);
  const float inherited = CanvasScale(node().parent());
  // The parent's scale is divided out, as it applies to the bubble too: 0.8 under a parent drawn
  // at 2 needs 0.4.
  PopWithArrow(above ? Arrow::kDown : Arrow::kUp, arrow_x, inherited > 0 ? scale / inherited : scale);
}

// `scale` is the one the bubble pops to; it is passed in because the node itself stands at 0 when
// the pop begins.
void ShowTextObj::KeepOnScreen(float scale) {
  const float inherited = CanvasScale(node().parent());
  const float drawn = inherited * scale;
  // Nothing is drawn at this scale, and the divisions below need it above 0.
  if (drawn <= 0) return;
  const float room = CanvasSize().x / 2 - kScreenMargin;
  const float half = frame().size().x / 2 * drawn;
  const float centre = node().canvas_position().x;
  // Past the right side the shift is negative, past the left positive: with room 344, centre 300
  // and half 100 it is 344 - 400 = -56.
  const float shift = std::min(room - (centre + half), 0.f) + std::max(-room - (centre - half), 0.f);
  if (shift == 0) return;
  node().SetLocalPosition(node().local_position() + Vec2(shift / inherited, 0));
  // Takes the arrow that is switched on, so the call that chooses the arrow must come first.
  Node& arrow = *(ui_.jiantou1->active() ? ui_.jiantou1 : ui_.jiantou2);
  const float arrow_limit = std::max(frame().size().x / 2 - kCornerMargin, 0.f);
  // Moves the arrow back by the same canvas distance, so it still points at its target: a shift of
  // -56 drawn at 0.8 moves it by 70.
  arrow.SetX(std::clamp(arrow.position().x - shift / drawn, -arrow_limit, arrow_limit));
}

void ShowTextObj::RightUp(float scale) { PopWithArrow(Arrow::kUp, Xpoint, scale); }
void ShowTextObj::RightDown(float scale) { PopWithArrow(Arrow::kDown, Xpoint, scale); }
void ShowTextObj::LeftDown() { PopWithArrow(Arrow::kDown, -Xpoint, 1); }
// Takes `x` with its sign and starts no pop, unlike the form without an argument.
void ShowTextObj::LeftDown(float x) { PlaceArrow(Arrow::kDown, x); }
void ShowTextObj::MiddleUp(float scale) { PopWithArrow(Arrow::kUp, 0, scale); }
void ShowTextObj::MiddleDown() { PopWithArrow(Arrow::kDown, 0, 1); }

void ShowTextObj::LeftUp(bool pop_in) {
  PlaceArrow(Arrow::kUp, -Xpoint);
  if (pop_in) Utils::PopScale(this);
}

void ShowTextObj::PlaceArrow(Arrow arrow, float x) {
  ui_.jiantou1->SetActive(arrow == Arrow::kUp);
  ui_.jiantou2->SetActive(arrow == Arrow::kDown);
  (arrow == Arrow::kUp ? ui_.jiantou1 : ui_.jiantou2)->SetX(x);
}

void ShowTextObj::PopWithArrow(Arrow arrow, float x, float scale) {
  PlaceArrow(arrow, x);
  Utils::PopScale(this, 0, scale);
}

namespace widgets {

ShowTextObj& TextBubble(NodeRef target, Wording text) {
  ShowTextObj& bubble = Utils::ShowBoxText(std::move(text), target);
  // The bubble is a child of its target, whose scale PointAt divides out.
  bubble.PointAt(target);
  return bubble;
}

ShowTextObj::Widgets BubbleFrame(Node& root, Vec2 size) {
  root.SetSortOrder(kBubbleOrder);
  root.SetLaidOut(false);
  const auto frame = kit::Panel(root, "kuang", kit::Rimmed(kit::Flat(kit::kPaper.top, 40), kit::kPaper.lip)).Size(size);
  // One tail picture serves both arrows, turned round for the top. The lower one starts visible,
  // until PlaceArrow chooses.
  return {
      .m_kuang = frame.node(),
      .jiantou1 =
          kit::Picture(frame, "jiantou1", "kit/bubble_tail").Anchor(anchor::kTop).At(0, 13).Rotate(180).Hidden().node(),
      .jiantou2 = kit::Picture(frame, "jiantou2", "kit/bubble_tail").Anchor(anchor::kBottom).At(0, -13).node(),
  };
}

}  // namespace widgets
}  // namespace orvane
