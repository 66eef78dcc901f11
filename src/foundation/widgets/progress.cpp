/*
 * Drives a progress bar and a progress ring, and builds both from kit parts. The bar leaves
 * drawing and animation to the kit's bar, and stops a fill under way so that it cannot overwrite a
 * newer value. The ring maps its fraction onto a fill range, and rolls by setting it anew in each
 * frame.
 */
#include "foundation/widgets/progress.h"

#include <algorithm>

#include "foundation/kit/kit.h"
#include "foundation/popups/ui_pop_manager.h"

namespace orvane {

void LoadBarCtrl::SetPercent(float fraction) {
  filling_.Stop();
  m_percent = std::min(fraction, 1.f);
  m_lardBar->SetProgress(m_percent);
}

Tween LoadBarCtrl::FillPercent(float fraction, double seconds) {
  filling_.Stop();
  m_percent = std::min(fraction, 1.f);
  return filling_ = m_lardBar->AnimateTo(m_percent, seconds);
}

void LoadBarCtrl::SetCount(int count, int total) {
  m_lardBar->SetCount(count, total);
  // Passing the bar's own fraction on stops a running fill and updates m_percent.
  SetPercent(m_lardBar->progress());
}

void CircleProgress::SetProgress(float fraction) {
  m_curProgress = std::min(fraction, 1.f);
  m_circleImage->SetFill(std::lerp(m_startRotate, m_endRotate, m_curProgress));
}

Task CircleProgress::CircleRoll(float fraction) {
  constexpr int kFrames = 20;
  const float goal = std::min(fraction, 1.f);
  // Queued before the first wait, so the popup does not depend on the roll reaching its end.
  if (goal == 1) UIPopManager::Instance().AddPopListFirst(PopLayerName::DreamPassUI);
  co_await Seconds(0.4);
  // Taken after the wait, from the progress shown by then: 0.2 to 0.6 gives 0.02 a frame.
  const float step = (goal - m_curProgress) / kFrames;
  for (int frame = 0; frame < kFrames; ++frame) {
    SetProgress(m_curProgress + step);
    co_await NextFrame();
  }
  // Removes the rounding error that the twenty additions gather.
  SetProgress(goal);
}

void CircleProgress::SetDotNum(int count) {
  // The label's parent must be the badge itself, as it is hidden as a whole.
  dotnumText->node().parent().SetActive(count > 0);
  dotnumText->SetNumber(count);
}

namespace widgets {

Built<LoadBarCtrl> LoadBar(NodeRef parent, std::string_view name, Vec2 size, const kit::Tone& tone) {
  const auto bar = kit::Bar(parent, name, tone).Size(size);
  return bar.node().Add<LoadBarCtrl>(bar);
}

Built<CircleProgress> ProgressRing(NodeRef parent, std::string_view name, float diameter) {
  const auto groove = kit::Picture(parent, name, "kit/ring").Size(diameter);
  groove->SetColor(kit::kInk.WithAlpha(0.7f));
  const auto ring = kit::Picture(groove, "fill", "kit/ring").Fill();
  ring->SetGradient(kit::kGo.top, kit::kGo.bottom);
  ring->SetFillFrom(FillFrom::kClockwise);
  ring->SetFill(0);
  const auto dot = kit::Badge(groove, "dot").At(Vec2(diameter * 0.36f)).Hidden();
  return groove.node().Add<CircleProgress>(ring, dot->label());
}

}  // namespace widgets
}  // namespace orvane
