/*
 * Drives taps, drags and cancels through hit testing, touch signals and buttons, and checks which
 * node hears what, and in which order. The fixture's listeners append "name what" to one shared
 * list, which TakeHeard hands over and empties, so an expectation covers just what happened since
 * the call before it. Boxes are centred squares, 400 units wide unless a test says otherwise, so
 * one at the origin reaches 200 units each way; the coordinates in the tests rely on that.
 */
#include "tests/support/input_test.h"

#include <gmock/gmock.h>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public InputTest {
 protected:
  Node& Box(NodeRef parent, std::string_view name, float side = 400) {
    return *Group(parent, name).Size(side).Hittable();
  }

  void HearTaps(Node& node) {
    Hear(node, Touches(node).on_down, "down");
    Hear(node, Touches(node).on_up, "up");
    Hear(node, Touches(node).on_click, "click");
  }

  void HearDrags(Node& node, DragAxis axis = DragAxis::kAny) {
    Touches(node).drag_axis = axis;
    Hear(node, Touches(node).on_drag_begin, "begin");
    Hear(node, Touches(node).on_drag_end, "end");
  }

  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }
  static std::string HitAt(Vec2 point) { return HitTest(point) ? HitTest(point)->name() : "nothing"; }

 private:
  void Hear(Node& node, Signal<const Pointer&>& signal, std::string what) {
    // The text is put together when the listener is added, so a notice keeps the name that the
    // node had then.
    signal.Add(node, [this, notice = node.name() + " " + what](const Pointer&) { heard_.push_back(notice); });
  }

  std::vector<std::string> heard_;
};

TEST_F(TouchTest, WhatLetsATouchThrough) {
  // The touch at x = 100 falls inside "over", which reaches 200, but outside its holder of 50,
  // which reaches 25. So a clipping holder cuts "over" off there, and a box of 400 by 20 turned by
  // 90 degrees reaches only 10 units sideways and is missed.
  const struct {
    const char* change;
    void (*apply)(Node& over);
    const char* hit;
  } cases[] = {
      {"none", [](Node&) {}, "over"},
      {"transparent", [](Node& over) { over.Add<Image>().SetAlpha(0), over.SetAlpha(0); }, "over"},
      {"hidden", [](Node& over) { over.Hide(); }, "under"},
      {"destroyed", [](Node& over) { over.parent().Destroy(); }, "under"},
      {"scale 0", [](Node& over) { over.parent().SetScale({1, 0}); }, "under"},
      {"untouchable", [](Node& over) { over.parent().SetTouchable(false); }, "under"},
      {"graphic off", [](Node& over) { over.Add<Image>().SetEnabled(false); }, "under"},
      {"turned away", [](Node& over) { over.SetSize({400, 20}), over.SetRotation(90); }, "under"},
      {"clipped", [](Node& over) { over.parent().SetClips(true); }, "under"},
      {"lifted out of the clip", [](Node& over) { over.parent().SetClips(true), over.SetSortOrder(0); }, "over"},
      {"sorted down", [](Node& over) { over.parent().SetSortOrder(-1); }, "under"},
  };
  Box(root(), "under");
  for (const auto& [change, apply, hit] : cases) {
    Node& holder = *Group(root(), "holder").Size(50);
    apply(Box(holder, "over"));
    EXPECT_EQ(HitAt({100, 0}), hit) << change;
    // No frame runs between the cases, so this holder is doomed but not yet gone. Hit tests must
    // pass over it already, or its "over" would answer in a later case that expects "under".
    holder.Destroy();
  }
}

TEST_F(TouchTest, AClickGoesToTheNearestAncestorThatListens) {
  Node& outer = Box(root(), "outer");
  Node& inner = Box(outer, "inner");
  HearTaps(outer);
  HearTaps(inner);
  // The icon is what the tap hits, but it has no listeners, so the touch goes to "inner" and stops
  // there: "outer" hears nothing.
  Box(inner, "icon");
  Tap({0, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("inner down", "inner up", "inner click"));

  // A later sibling lies on top. With no listener on it or above it, the shield swallows the tap
  // instead of letting it through to the boxes beneath.
  Box(root(), "shield");
  Tap({0, 0});
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(TouchTest, WhatWithholdsAClick) {
  Node& box = Box(root(), "box");
  HearTaps(box);
  // A click depends on where the finger lifts: 150 is still within the box's reach of 200, while
  // 300 below is beyond it.
  Down({0, 0});
  Up({150, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("box down", "box up", "box click")) << "nothing took the drag";
  Down({0, 0});
  Up({300, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("box down", "box up")) << "lifted beside it";
  Down({0, 0});
  Input::Instance().PointerCancel();
  Up({0, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("box down", "box up")) << "cancelled";

  // A pixel is 1.5 units.
  HearDrags(box);
  // 14 units are 9.3 pixels and 16 are 10.7. The distance at which a drag begins lies between the
  // two, so the first touch is still a click and the second is a drag.
  Down({0, 0});
  Up({14, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("box down", "box up", "box click"));
  Pull({0, 0}, {16, 0});
  // The finger lifts where it went down, yet no click follows, because a drag that has begun
  // withholds it for the rest of the touch.
  Up({0, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("box down", "box begin", "box up", "box end"));
}

TEST_F(TouchTest, ADragStaysWithItsNodeWhereverThatGoesAndSurvivesItsEnd) {
  Node& piece = Box(root(), "piece");
  Node& layer = Box(root(), "layer", 0);
  Vec2 way{0, 0};
  HearDrags(piece);
  HearDrags(layer);
  // The piece moves under another node that listens for drags as well. The drag must stay with the
  // piece, so "layer" is never heard.
  Touches(piece).on_drag_begin.Add(piece, [&](const Pointer&) { piece.SetParent(layer); });
  Touches(piece).on_drag.Add(piece, [&](const Pointer& pointer) { way += pointer.canvas_delta; });
  Pull({0, 0}, {450, 0}, 50);
  Up({450, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("piece begin", "piece end"));
  // The deltas add up to the whole way from the touch's start, so what the finger moved before the
  // drag began is not lost.
  EXPECT_NEAR(way.x, 450, 0.01);

  Pull({0, 0}, {100, 0});
  // With its node destroyed the drag has nobody left to tell: the later move and lift bring no
  // "end" and no fault.
  piece.Destroy();
  Move({150, 0});
  Up({200, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("piece begin"));
}

TEST_F(TouchTest, APagerAndItsListShareDragsByDirection) {
  Node& pager = Box(root(), "pager");
  HearDrags(pager, DragAxis::kHorizontal);
  HearDrags(Box(pager, "list"), DragAxis::kVertical);
  // The first direction decides: 100 across and 40 up gives the drag to the pager, and the steep
  // way to (100, 400) afterwards does not hand it to the list.
  Pull({0, 0}, {100, 40});
  Up({100, 400});
  Pull({0, 0}, {40, 100});
  Up({400, 100});
  EXPECT_THAT(TakeHeard(), ElementsAre("pager begin", "pager end", "list begin", "list end"));
}

TEST_F(TouchTest, ABubbleDoesNotSeeTheEndOfTheTouchThatMadeIt) {
  int ends = 0;
  Node& box = Box(root(), "box");
  // The listener is added while a touch is down, as by a bubble that opens on a press and closes
  // at the next touch. The lift of that same touch must not reach it.
  Touches(box).on_down.Add(box, [&](const Pointer&) { OnAnyTouchEnded(box, [&] { ++ends; }); });
  Down({0, 0});
  EXPECT_TRUE(TouchBeganThisFrame());
  Up({0, 0});
  EXPECT_FALSE(TouchBeganThisFrame());
  EXPECT_TRUE(TouchEndedThisFrame());
  EXPECT_EQ(ends, 0);
  // This point is outside the box, so no second listener is added and the count rises by exactly
  // one.
  Tap({500, 900});
  EXPECT_EQ(ends, 1);
}

TEST_F(TouchTest, AFaultInOneHandlerDoesNotLoseTheTouch) {
  Node& box = Box(root(), "box");
  HearTaps(box);
  // Added after the recording listener, so "up" is noted before the fault; the click that follows
  // shows that the touch went on.
  Touches(box).on_up.Add(box, [](const Pointer&) { Fail("broken"); });
  Tap({0, 0});
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(TakeHeard(), ElementsAre("box down", "box up", "box click"));
}

TEST_F(TouchTest, AButtonSquashesWithoutTouchingItsScaleOrItsReach) {
  Node& box = Box(root(), "box");
  Button& button = box.Add<Button>();
  int clicks = 0;
  button.OnClick(box, [&] { ++clicks; });
  // The squash is kept apart from the scale and from hit testing. At a squash below 0.95 the drawn
  // edge is within 200 * 1.01 * 0.95 = 192 units, yet a lift at 198 still clicks.
  Down({198, 0});
  ScaleTo(box, 1.01f, 0.2);
  Wait(0.5);
  EXPECT_LT(box.squash(), 0.95f);
  Up({198, 0});
  Wait(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.squash(), 1);
  EXPECT_FLOAT_EQ(box.scale().x, 1.01f);

  button.SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.squash(), 1);
}

TEST_F(TouchTest, AButtonSpringsBackHoweverTheTouchLeavesIt) {
  Node& list = Box(root(), "list");
  HearDrags(list);
  Node& box = Box(list, "box");
  box.Add<Button>();
  const std::pair<const char*, Callback> endings[] = {
      {"its list was dragged", [&] { Move({0, 50}); }},
      {"cancelled", [] { Input::Instance().PointerCancel(); }},
      {"hidden", [&] { list.Hide(), list.Show(); }},
      {"slid off", [&] { list.Get<TouchArea>().Remove(), Frame(), Move({500, 0}); }},
  };
  // The last ending takes the list's TouchArea away for good, so that no drag can claim the touch
  // before it slides off. It has to stay last, as the first ending needs the list to take the
  // drag.
  for (const auto& [name, ending] : endings) {
    Down({0, 0});
    ASSERT_LT(box.squash(), 1);
    ending();
    Wait(0.6);
    EXPECT_NEAR(box.squash(), 1, 0.001) << name;
  }
}

}  // namespace
}  // namespace orvane
