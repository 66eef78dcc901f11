#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

/// Makes its node a place to type: a tap gives it the keyboard, and Enter or a tap elsewhere takes it away.
class TextField : public Component {
 public:
  /// `shown` displays the text; `placeholder`, which may be empty, is visible while there is none.
  TextField(Handle<Label> shown, Handle<Label> placeholder) : shown_(shown), placeholder_(placeholder) {}

  const std::string& text() const { return text_; }
  /// Raises on_changed when the text differs.
  void SetText(std::string_view text);
  /// In characters; 0 sets no limit.
  void SetMaxLength(int characters) { max_length_ = characters; }
  /// Refuses the typed characters for which `accepts` answers false.
  void SetFilter(std::function<bool(char32_t)> accepts) { accepts_ = std::move(accepts); }
  void SetEnabled(bool enabled);
  void Focus();
  void Blur();
  bool focused() const;

  Signal<const std::string&> on_changed;
  /// Enter was pressed; on_edit_end follows.
  Signal<const std::string&> on_submit;
  Signal<const std::string&> on_edit_end;

 protected:
  void OnAttached() override;

 private:
  Handle<Label> shown_;
  Handle<Label> placeholder_;
  std::string text_;
  int max_length_ = 0;
  std::function<bool(char32_t)> accepts_;
  bool enabled_ = true;
};

}  // namespace orvane
