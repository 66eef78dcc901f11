#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace orvane {

/// Makes its node a place to type: a tap gives it the keyboard, and Enter or a tap elsewhere takes it away.
class TextField : public KeyboardClient {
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
  void OnHidden() override { Blur(); }

 private:
  class Caret;

  void OnText(std::string_view utf8) override;
  void OnComposition(std::string_view utf8) override;
  void OnKey(EditKey key) override;
  void OnKeyboardLost() override;
  /// Puts `with` in place of the bytes from `begin` to `end`, and the caret after it.
  void Replace(size_t begin, size_t end, std::string_view with);
  void Refresh();

  Handle<Label> shown_;
  Handle<Label> placeholder_;
  Handle<Caret> caret_mark_;
  std::string text_;
  /// The input method's unfinished text, shown at the caret.
  std::string composition_;
  /// A byte offset into the text.
  size_t caret_ = 0;
  int max_length_ = 0;
  std::function<bool(char32_t)> accepts_;
  bool enabled_ = true;
};

}  // namespace orvane
