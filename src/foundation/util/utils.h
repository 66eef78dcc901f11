#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/util/screen_fit.h"

namespace orvane {

class GuideTip;
class ShowBoxes;
class ShowTextObj;
struct RewardStep;

/// The small operations that nearly every screen uses. Times are seconds.
namespace Utils {

// Pop-ins show the node and grow it from nothing.

/// By way of 1.1 times the scale, in 0.4 s.
Tween PopScale(NodeRef node, double delay = 0, float scale = 1);
/// By way of 1.04 times the scale, in 0.3 s.
Tween PopScaleSoon(NodeRef node, double delay = 0, float scale = 1);
/// By way of `peak` to 1, in 0.2 s.
Tween PopScale2(NodeRef node, float peak);
/// Straight to 1, in 0.15 s.
Tween PopScale3(NodeRef node, double delay = 0);
/// From one scale to another, with a slight overshoot.
Tween PopScale4(NodeRef node, float from, float to, double seconds);
/// Swells and shrinks to nothing in 0.4 s. The node stays active.
Tween HideScale(NodeRef node, double delay = 0);

/// How something just won leaves, after it has popped in at `scale`: it holds, and then floats `rise` canvas units up
/// as it fades out.
struct FloatAway {
  float scale = 1;
  /// From the pop to the rise, and of the rise.
  double hold = 0.5;
  double seconds = 0.5;
  float rise = 120;
  /// Into the rise before the fade, which ends with it.
  double fade_delay = 0;
};
/// Pops the node in where it stands and floats it away; then it is destroyed.
///
///     Utils::PopAndFloatAway(won, {.scale = 1.3f, .rise = 160});
void PopAndFloatAway(NodeRef node, FloatAway how = {});

/// Fades a text, which it also shows, or an image. Either loses its tint.
Tween DoFade(Graphic& graphic, float from, float to, double seconds, double delay = 0, Callback on_done = {});
/// Fades a node with all below it.
Tween DoFade(Node& group, float from, float to, double seconds, double delay = 0, Callback on_done = {});

/// Scales an effect, particles included.
void SetLiziScale(NodeRef effect, float scale);
/// Draws the node over everything of a lower order.
void AddCanvasLayer(NodeRef node, int order);

// Rolling numbers end with their label. "{0}" in the format stands for the number.

/// Rolls up for at most 30 frames and then pops to `end`. It never rolls down.
Task RollNumber(Handle<Label> label, std::string format, int start, int end);
/// Counts up by one, over about half a second.
Task RollNumber2(Handle<Label> label, std::string format, int start, int end);
/// Counts down in twenty steps, over 0.8 s.
Task RollNumber3(Handle<Label> label, std::string format, int start, int end);

// Spans of days are cut towards zero. A text that is no date counts as the beginning of time.

/// Days from the given date to the date of `moment`.
int ContnueTime(DateTime moment, int year, int month, int day);
/// Days from the date of `earlier` to the date of `later`: the midnights between them.
int ContnueDays(DateTime later, DateTime earlier);
/// Full days between two texts as DateTime::ToString writes them.
int ContnueTime(std::string_view later, std::string_view earlier);
int ContnueTimeNow(std::string_view earlier);
double ContnueTimeHour(DateTime later, DateTime earlier);
inline int GetWeekOfYear(DateTime moment) { return moment.week_of_year(); }
inline int GetMonthOfYear(DateTime moment) { return moment.month(); }

/// The screen's height outside its safe area, in design units. The last answer is kept in SafeInsetTop.
float GetSafeTop();
inline float SafeInsetTop = 0;

/// A toast that stays until it is tapped. Both toasts play the button sound.
void ShowGuideTip(Wording text);
/// The same, for a caller that follows the toast.
GuideTip& OpenGuideTip(Wording text);
/// A toast that floats away by itself.
void ShowGuideTip2(Wording text);

/// Bubbles that the caller goes on to place; widgets::RewardBubble and widgets::TextBubble also do that.
ShowBoxes& ShowRewardBox(const std::vector<RewardStep>& list, NodeRef parent);
ShowTextObj& ShowBoxText(Wording text, NodeRef parent);

/// The timeline of a "+amount" that floats up, in seconds from its start: it grows from `start_scale` to `scale` as it
/// fades in, rises by `rise` canvas units, and fades out.
struct AmountFloat {
  float start_scale = 0.3f;
  float scale = 0.65f;
  double grow = 0.3;
  double fade_in = 0.3;
  double rise_at = 0;
  float rise = 50;
  double rise_seconds = 1;
  double fade_out_at = 0.7;
  double fade_out = 0.3;
};
/// Shows "+amount" on a label that stands where it should start, floats it up and destroys it; then `then` runs.
///
///     Utils::FloatAmountText(Spawn("game_prefabs/coinText", Global().UIRoot2), 2, {.rise = 80});
void FloatAmountText(Node& text, int amount, const AmountFloat& how = {}, Callback then = {});

/// Flies eight coins from a world position to the coin counter. An amount above 0 floats up as "+amount", after which
/// "ChangeCoin" is raised.
void FlyCoin(Vec2 from, int amount);
/// The same for pass experience and "ChangeExp".
void FlyExp(Vec2 from, int amount);

}  // namespace Utils
}  // namespace orvane
