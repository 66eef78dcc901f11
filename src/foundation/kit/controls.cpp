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

void ProgressBar::OnLayout() {
  constexpr float kMargin = 6;
  const Vec2 room = glm::max(node().size() - 2 * kMargin, 0.f);
  const int along = room.y > room.x ? 1 : 0;
  const float thickness = room[1 - along];
  Vec2 size = room;
  size[along] = room[along] * progress_;
  fill_->SetActive(progress_ > 0);
  if (cut_) {
    cut_->SetSize(size);
    cut_->SetPosition((size - room) / 2.f);
    fill_->SetSize(room);
    fill_->SetPosition((room - size) / 2.f);
    return;
  }
  size[along] = std::max(thickness, size[along]);  // Shorter than its round ends, it would look crushed.
  fill_->SetSize(size);
  fill_->SetPosition((size - room) / 2.f);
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
