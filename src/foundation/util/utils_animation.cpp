/*
 * Builds pops, fades and floats as tweens, and runs the rolling numbers as coroutines that write
 * to a label between waits. The pops that grow from nothing set scale 0 at once, before their
 * delay, so a waiting node is active but has no size. Those that swell first share ScaleByWayOf.
 */
#include "foundation/language/language_manager.h"
#include "foundation/util/utils.h"

namespace orvane::Utils {
namespace {

constexpr float kSwell = 1.1f;
constexpr float kSlightSwell = 1.04f;
constexpr float kSlightOvershoot = 0.9f;

void ShowAtScale(NodeRef node, float scale) {
  node->Show();
  node->SetScale(scale);
}

Tween ScaleByWayOf(NodeRef node, double delay, float peak, float end, double seconds_each) {
  // Each leg takes `seconds_each`, so the whole lasts the delay plus twice that: PopScale passes
  // 0.2 for its 0.4 s.
  return Sequence(*node).Wait(delay).Append(ScaleTo(node, peak, seconds_each)).Append(ScaleTo(node, end, seconds_each));
}

Tween Delayed(Node& node, double delay, const Tween& change, Callback on_done) {
  const Tween timeline = Sequence(node).Wait(delay).Append(change);
  return on_done ? timeline.Call(std::move(on_done)) : timeline;
}

void ShowNumber(const Handle<Label>& label, std::string_view format, std::int64_t number) {
  label->SetText(FillPlaceholders(format, {std::to_string(number)}));
}

}  // namespace

Tween PopScale(NodeRef node, double delay, float scale) {
  ShowAtScale(node, 0);
  return ScaleByWayOf(node, delay, kSwell * scale, scale, 0.2);
}

void PopAndFloatAway(NodeRef node, FloatAway how) {
  Node& shown = *node;
  PopScale(shown, 0, how.scale);
  // Runs beside the pop, and `hold` counts from the same start. With hold 0.5, seconds 0.5 and
  // fade_delay 0.2, the fade starts at 0.7 and lasts 0.3, so it ends with the rise at 1.0.
  // `fade_delay` must stay below `seconds`, or no time is left for the fade.
  Sequence(shown)
      .Wait(how.hold)
      .Append(MoveBy(shown, {0, how.rise}, how.seconds))
      .Insert(how.hold + how.fade_delay, FadeTo(shown, 0, how.seconds - how.fade_delay))
      .Then([&shown] { shown.Destroy(); });
}

Tween PopScaleSoon(NodeRef node, double delay, float scale) {
  ShowAtScale(node, 0);
  return ScaleByWayOf(node, delay, kSlightSwell * scale, scale, 0.15);
}

Tween PopScale2(NodeRef node, float peak) {
  ShowAtScale(node, 0);
  return ScaleByWayOf(node, 0, peak, 1, 0.1);
}

Tween PopScale3(NodeRef node, double delay) {
  ShowAtScale(node, 0);
  return ScaleTo(node, 1.f, 0.15).Delay(delay);
}

Tween PopScale4(NodeRef node, float from, float to, double seconds) {
  ShowAtScale(node, from);
  return ScaleTo(node, to, seconds).With(Ease::kOutBack, kSlightOvershoot);
}

// The peak is an absolute scale, so the swell suits a node that stands at 1.
Tween HideScale(NodeRef node, double delay) { return ScaleByWayOf(node, delay, kSwell, 0, 0.2); }

Tween DoFade(Graphic& graphic, float from, float to, double seconds, double delay, Callback on_done) {
  if (dynamic_cast<Label*>(&graphic)) graphic.node().Show();
  // Set before the delay, so the graphic waits at `from`.
  graphic.SetColor(kWhite.WithAlpha(from));
  return Delayed(graphic.node(), delay, FadeGraphicTo(graphic, to, seconds), std::move(on_done));
}

Tween DoFade(Node& group, float from, float to, double seconds, double delay, Callback on_done) {
  group.SetAlpha(from);
  return Delayed(group, delay, FadeTo(group, to, seconds), std::move(on_done));
}

void SetLiziScale(NodeRef effect, float scale) { effect->SetScale(scale); }

void AddCanvasLayer(NodeRef node, int order) { node->SetSortOrder(order); }

Task RollNumber(Handle<Label> label, std::string format, int start, int end) {
  constexpr std::int64_t kMostFrames = 30;
  co_await NextFrame();
  // Widened first, since the difference of two ints may not fit an int.
  const std::int64_t gap = std::int64_t{end} - start;
  // From 0 to 100 the step is 3: thirty frames reach 90, and the line after the loop jumps to 100.
  // A gap of 5 takes five frames of 1, and a gap of 0 or less skips the loop.
  const std::int64_t step = std::max<std::int64_t>(gap / kMostFrames, 1);
  for (int frame = 1; frame <= std::min(gap, kMostFrames); ++frame) {
    ShowNumber(label, format, start + frame * step);
    co_await NextFrame();
  }
  ShowNumber(label, format, end);
  ScaleByWayOf(label, 0, kSwell, 1, 0.1);
}

Task RollNumber2(Handle<Label> label, std::string format, int start, int end) {
  constexpr double kSeconds = 0.5;
  const double count = static_cast<double>(end) - start;
  for (int number = start; number < end;) {
    // The loop is entered only when `start` is below `end`, so `count` is above 0 here.
    co_await Seconds(kSeconds / count);
    ShowNumber(label, format, ++number);
  }
  // When `start` is not below `end`, this is the only write, and it comes without a wait.
  ShowNumber(label, format, end);
}

Task RollNumber3(Handle<Label> label, std::string format, int start, int end) {
  constexpr int kSteps = 20;
  // From 100 to 5 the stride is 95 / 20 = 4: step 19 shows 24, and the last step shows `end`
  // itself, which takes up the remainder.
  const std::int64_t stride = (std::int64_t{start} - end) / kSteps;
  for (int step = 1; step <= kSteps; ++step) {
    co_await Seconds(0.04);
    ShowNumber(label, format, step < kSteps ? start - step * stride : end);
  }
}

}  // namespace orvane::Utils
