#pragma once

#include <string_view>

#include "engine/scene/built.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/kit/controls.h"

namespace orvane {

/// A horizontal progress bar that keeps the fraction it was last given, also while it is still filling.
class LoadBarCtrl : public Component {
 public:
  explicit LoadBarCtrl(Handle<kit::ProgressBar> bar) : text(bar->label()), m_lardBar(bar) {}

  /// Fractions above 1 count as 1.
  void SetPercent(float fraction);
  Tween FillPercent(float fraction, double seconds);
  /// Sets the fill, and the caption to "3/10".
  void SetCount(int count, int total);

  float m_percent = 0;
  /// The caption over the bar; empty at first.
  Handle<Label> text;

 private:
  Handle<kit::ProgressBar> m_lardBar;
  Tween filling_;
};

/// A progress ring with a count badge, as around the golden pass's button.
class CircleProgress : public Component {
 public:
  /// The ring's fill runs from `start` at no progress to `end` at full progress.
  CircleProgress(Handle<Image> ring, Handle<Label> dot_text, float start = 0, float end = 1)
      : dotnumText(dot_text), m_circleImage(ring), m_startRotate(start), m_endRotate(end) {}

  void SetProgress(float fraction);
  /// Rolls there after a short wait. A full ring puts the golden pass at the head of the popup queue.
  Task CircleRoll(float fraction);
  void SetFinish() { SetProgress(0); }
  /// 0 or less hides the badge.
  void SetDotNum(int count);

  Handle<Label> dotnumText;
  Handle<Image> m_circleImage;
  float m_curProgress = 0;

 private:
  float m_startRotate;
  float m_endRotate;
};

namespace widgets {

/// An empty bar in a dark groove.
Built<LoadBarCtrl> LoadBar(NodeRef parent, std::string_view name, Vec2 size, const kit::Tone& tone = kit::kGo);
/// An empty ring with a hidden badge. Its hole is four fifths of the diameter.
Built<CircleProgress> ProgressRing(NodeRef parent, std::string_view name, float diameter);

}  // namespace widgets
}  // namespace orvane
