#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace orvane {

/// Makes its node pressable: it squashes under the finger and reports clicks. It plays no sound of its own.
class Button : public Component {
 public:
  /// Listeners add up. `button->OnClick(this, [this] { Buy(); })`.
  void OnClick(Owner owner, Callback callback) { on_click_.Add(std::move(owner), std::move(callback)); }
  /// `button->OnClick(this, &Shop::Buy)`.
  template <class T, class Result, class Base>
  void OnClick(T* self, Result (Base::*method)()) {
    OnClick(self, [self, method] { (self->*method)(); });
  }
  void ClearListeners() { on_click_.Clear(); }
  /// Runs the listeners, as a tap would.
  void Click() { on_click_.Emit(); }

  /// A disabled button still takes the touch, and does nothing with it.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  /// Off for a button that is a whole panel, or is invisible.
  void SetSquashes(bool squashes) { squashes_ = squashes; }

 protected:
  void OnAttached() override;
  void OnUpdate(float seconds) override;
  void OnHidden() override;

 private:
  void Press();
  bool IsUnderFinger() const;
  void Relax();

  Signal<> on_click_;
  bool enabled_ = true;
  bool squashes_ = true;
  bool held_ = false;
  float squash_speed_ = 0;
};

}  // namespace orvane
