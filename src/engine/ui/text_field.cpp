/*
 * Keeps the committed text, the input method's unfinished text and a caret, and shows all three
 * through Refresh. Focus takes the keyboard, after which OnText, OnComposition and OnKey receive
 * the input. Edits of the committed text go through Replace, which also moves the caret and raises
 * on_changed. Blur gives the keyboard up, and OnKeyboardLost ends the edit.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"
#include "engine/scene/built.h"

namespace orvane {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;

bool IsControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

/// The blinking bar, on a node that covers the label.
class TextField::Caret : public Graphic {
 public:
  explicit Caret(Handle<Label> label) : label_(std::move(label)) {}

  void MoveTo(size_t offset) {
    offset_ = offset;
    // Restarts the blink, so the caret is visible at once wherever it lands.
    moved_at_ = GameTime();
  }

  void Draw(Painter& painter) override {
    if (std::fmod(GameTime() - moved_at_, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Rect line = label_->CaretAt(offset_);
    painter.FillRect(Rect::Around(line.centre(), {kCaretWidth, line.size().y}), label_->style().color);
  }

 private:
  Handle<Label> label_;
  size_t offset_ = 0;
  double moved_at_ = 0;
};

void TextField::OnAttached() {
  // The caret's node fills the label's and shares its pivot, so the rectangle from CaretAt can be
  // drawn as it is.
  caret_mark_ = Group(shown_, "caret").Pivot(shown_->node().pivot()).Fill()->Add<Caret>(shown_);
  Touches(node()).on_click.Add(this, [this](const Pointer&) { Focus(); });
  Refresh();
}

void TextField::SetText(std::string_view text) {
  composition_.clear();
  // The length limit holds here, but the filter does not: it applies to typed text.
  Replace(0, text_.size(), max_length_ > 0 ? Utf8Prefix(text, max_length_) : text);
}

void TextField::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) Blur();
}

void TextField::Focus() {
  if (!enabled_ || focused()) return;
  Input::Instance().GiveKeyboardTo(this);
  caret_ = text_.size();
  Refresh();
}

void TextField::Blur() {
  if (focused()) Input::Instance().GiveKeyboardTo(nullptr);
}

bool TextField::focused() const { return Input::Instance().keyboard_holder().get() == this; }

void TextField::OnText(std::string_view utf8) {
  std::string accepted;
  int length = Utf8Length(text_);
  // Refused characters use up none of the limit. With a limit of 5, "abc" in the field and digits
  // refused, typing "d1ef" adds "de".
  for (size_t offset = 0; offset < utf8.size() && (max_length_ <= 0 || length < max_length_);) {
    const char32_t character = NextCodePoint(utf8, offset);
    if (IsControl(character) || (accepts_ && !accepts_(character))) continue;
    AppendUtf8(accepted, character);
    ++length;
  }
  // Cleared before Replace refreshes the label, or the unfinished text would show beside its final
  // form.
  composition_.clear();
  Replace(caret_, caret_, accepted);
}

void TextField::OnComposition(std::string_view utf8) {
  composition_ = utf8;
  Refresh();
}

void TextField::OnKey(EditKey key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  const size_t before = PreviousCodePointOffset(text_, caret_);
  // Steps over a whole character, which may take several bytes, so the caret never splits one.
  const size_t after = caret_ + Utf8Prefix(std::string_view(text_).substr(caret_), 1).size();
  switch (key) {
    case EditKey::kBackspace:
      return Replace(before, caret_, {});
    case EditKey::kDelete:
      return Replace(caret_, after, {});
    case EditKey::kLeft:
      caret_ = before;
      break;
    case EditKey::kRight:
      caret_ = after;
      break;
    case EditKey::kHome:
      caret_ = 0;
      break;
    case EditKey::kEnd:
      caret_ = text_.size();
      break;
    case EditKey::kEnter:
      // Raised while the field still has the keyboard; the fall through to Blur then ends the
      // edit.
      on_submit.Emit(std::string(text_));
      [[fallthrough]];
    case EditKey::kEscape:
      return Blur();
  }
  Refresh();
}

void TextField::OnKeyboardLost() {
  composition_.clear();
  Refresh();
  on_edit_end.Emit(std::string(text_));
}

void TextField::Replace(size_t begin, size_t end, std::string_view with) {
  // Compared before the replacement overwrites the old bytes.
  const bool differs = text_.compare(begin, end - begin, with) != 0;
  text_.replace(begin, end - begin, with);
  caret_ = begin + with.size();
  Refresh();
  // A copy, since a listener may set the text.
  if (differs) on_changed.Emit(std::string(text_));
}

void TextField::Refresh() {
  // The unfinished text goes into a copy, so text() does not contain it until OnText commits it.
  shown_->SetText(std::string(text_).insert(caret_, composition_));
  if (placeholder_) placeholder_->node().SetActive(text_.empty() && composition_.empty());
  caret_mark_->node().SetActive(focused());
  caret_mark_->MoveTo(caret_ + composition_.size());
}

}  // namespace orvane
