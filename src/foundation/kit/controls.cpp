#include "foundation/kit/controls.h"

#include <algorithm>

#include "foundation/kit/kit.h"

namespace orvane::kit {

void Caption::ShowCount(int count) {
  SetNumber(count);
  node().SetActive(count > 0);
}

void ProgressBar::SetProgress(float progress) {
  progress_ = progress > 0 ? std::min(progress, 1.f) : 0;  // Also for the not-a-number of 0 / 0.
  node().RequestLayout();
}

Tween ProgressBar::AnimateTo(float progress, double seconds) {
  return Animate(node(), progress_, progress, seconds, [this](float value) { SetProgress(value); });
}

void ProgressBar::SetCount(int count, int goal) {
  SetProgress(goal > 0 ? static_cast<float>(count) / goal : 1);
  SetText(fmt::format("{}/{}", count, goal));
}

void ProgressBar::SetCutsFill() {
  if (cut_) return;
  Node& cut = node().AddChild("cut");
  cut.SetClips(true);
  cut.SetSiblingIndex(fill_->sibling_index());
  fill_->SetParent(cut, Keep::kLocalPlace);
  cut_ = cut;
  node().RequestLayout();
}

// The fill runs the bar's whole length, so that a fraction of the bar is that fraction of its size, and sits a
// groove's width in from its long sides.
void ProgressBar::OnLayout() {
  constexpr float kGroove = 6;
  const Vec2 whole = node().size();
  const int along = whole.y > whole.x ? 1 : 0;
  const float thickness = std::max(whole[1 - along] - 2 * kGroove, 0.f);
  Vec2 room;  // The fill at the whole of the goal.
  room[1 - along] = thickness;
  room[along] = whole[along];
  Vec2 size = room;
  size[along] = whole[along] * progress_;
  Vec2 place(0);
  place[along] = (size[along] - whole[along]) / 2;
  fill_->SetActive(progress_ > 0);
  if (cut_) {
    // The whole fill stays, and a window of the share's length shows it.
    cut_->SetSize(size);
    cut_->SetPosition(place);
    fill_->SetSize(room);
    fill_->SetPosition(-place);
    return;
  }
  size[along] = std::max(thickness, size[along]);  // Shorter than its round ends, it would look crushed.
  place[along] = (size[along] - whole[along]) / 2;
  fill_->SetSize(size);
  fill_->SetPosition(place);
}

void Switch::OnAttached() {
  auto& button = node().Add<Button>();
  button.SetSquashes(false);
  button.OnClick(this, [this] {
    const Vec2 from = knob_->position();
    SetOn(!on_);
    knob_->SetPosition(from);
    MoveTo(knob_, KnobPlace(), 0.12);
    on_changed.Emit(on_);
  });
  SetOn(false);
}

void Switch::SetOn(bool on) {
  on_ = on;
  const Tone& tone = on ? kGo : kMuted;
  node().Get<RoundedBox>().SetStyle(Rimmed({.top = tone.bottom, .bottom = tone.top, .radius = kRound}, tone.lip, 5));
  StopTweens(knob_);
  knob_->SetPosition(KnobPlace());
}

Vec2 Switch::KnobPlace() const { return {(node().size().x - node().size().y) / (on_ ? 2 : -2), 0}; }

void TabBar::OnAttached() {
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    tabs_[index]->OnClick(this, [this, index] {
      Select(index);
      on_selected.Emit(index);
    });
  }
  Select(0);
}

void TabBar::Select(int index) {
  selected_ = index;
  for (int i = 0; i < std::ssize(tabs_); ++i) SetTone(tabs_[i], i == index ? kReward : kTitle);
}

}  // namespace orvane::kit
