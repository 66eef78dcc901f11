#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/kit/theme.h"

namespace orvane::kit {

/// A widget around one text: a badge, pill, counter, ribbon or bubble.
class Caption : public Component {
 public:
  explicit Caption(Handle<Label> label) : label_(std::move(label)) {}

  Label& label() const { return *label_; }
  void SetText(Wording wording) { label_->SetText(std::move(wording)); }
  void SetNumber(long long number) { label_->SetNumber(number); }
  /// Shows the count, and hides the whole widget at 0.
  void ShowCount(int count);

 private:
  Handle<Label> label_;
};

/// A track that fills from the left (or, when higher than wide, from the bottom), with a text on it.
class ProgressBar : public Component {
 public:
  ProgressBar(Handle<Node> fill, Handle<Label> label) : fill_(std::move(fill)), label_(std::move(label)) {}

  /// From 0 to 1.
  float progress() const { return progress_; }
  void SetProgress(float progress);
  Tween AnimateTo(float progress, double seconds);
  /// Sets the progress and the text "count/goal".
  void SetCount(int count, int goal);
  void SetText(Wording wording) { label_->SetText(std::move(wording)); }
  Label& label() const { return *label_; }
  /// Cuts the fill off at its share of the track, however short, where it would otherwise keep its round ends whole.
  void SetCutsFill();

 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnLayout() override;

 private:
  Handle<Node> fill_;
  Handle<Label> label_;
  /// Holds the fill and shows no more of it than the progress.
  Handle<Node> cut_;
  float progress_ = 0;
};

/// An on/off switch.
class Switch : public Component {
 public:
  explicit Switch(Handle<Node> knob) : knob_(std::move(knob)) {}

  bool on() const { return on_; }
  /// Raises nothing; on_changed is for the player's taps.
  void SetOn(bool on);

  Signal<bool> on_changed;

 protected:
  void OnAttached() override;

 private:
  Vec2 KnobPlace() const;

  Handle<Node> knob_;
  bool on_ = false;
};

/// A row of buttons of which one is selected.
class TabBar : public Component {
 public:
  explicit TabBar(std::vector<Handle<Button>> tabs) : tabs_(std::move(tabs)) {}

  int selected() const { return selected_; }
  /// Raises nothing; on_selected is for the player's taps.
  void Select(int index);
  Button& tab(int index) const { return *At(tabs_, index); }

  Signal<int> on_selected;

 protected:
  void OnAttached() override;

 private:
  std::vector<Handle<Button>> tabs_;
  int selected_ = 0;
};

}  // namespace orvane::kit
