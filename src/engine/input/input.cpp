/*
 * Queues what the window reports as closures and runs them in the input phase, in the order they
 * came. The hit node and the keyboard's holder are looked up only when a closure runs, so it sees
 * what the earlier ones changed. Finger reports drive the one Touch, while keys go to the
 * keyboard's holder or else to on_key. The free functions at the end work on the same State
 * through Input::Instance().
 */
#include "engine/input/input.h"

#include <utility>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/app.h"
#include "engine/scene/screen.h"

namespace orvane {
namespace {

void TurnWheel(Vec2 pixels, float notches) {
  // Climbs from the hit node to the first one that listens for the wheel and stops there, so the
  // listeners further up hear nothing.
  for (Node* node = HitTest(PixelsToCanvas(pixels)).get(); node; node = node->parent_or_null()) {
    const auto area = node->TryGet<TouchArea>();
    if (area && !area->on_wheel.empty()) return area->on_wheel.Emit(notches);
  }
}

}  // namespace

struct Input::State {
  void Deliver() {
    if (reports.empty()) return;
    // The queue is emptied before the first closure runs, so a report made by a handler waits for
    // the next delivery and cannot upset this loop.
    for (const Callback& report : std::exchange(reports, {})) RunGuarded(report);
  }

  void BeginTouch(Vec2 pixels) {
    // A second press without a lift ends the touch before it, without a click.
    EndTouch(false);
    // Counted before any handler of this touch runs: a listener added during touch 5 remembers 5
    // and stays silent until touch 6, while one added earlier hears touch 5 as well.
    ++touch_number;
    began_step = StepCount();
    const Handle<Node> target = HitTest(PixelsToCanvas(pixels));
    // A touch on the holder's node or inside it leaves the keyboard where it is; a touch anywhere
    // else, or on nothing, takes it away.
    if (keyboard && !(target && target->IsWithin(keyboard->node()))) RunGuarded([&] { HandKeyboardTo(nullptr); });
    touch.Begin(pixels, target);
    on_any_began.Emit();
  }

  void EndTouch(bool may_click) {
    if (!touch.down()) return;
    ended_step = StepCount();
    touch.End(may_click);
    on_any_ended.Emit();
  }

  void HandKeyboardTo(const Handle<KeyboardClient>& client) {
    if (keyboard == client) return;
    // The new holder is in place before the old one is told, so OnKeyboardLost already sees the
    // change.
    if (const auto loser = std::exchange(keyboard, client)) loser->OnKeyboardLost();
  }

  Callback ForLaterTouches(Callback callback) const {
    return [this, known = touch_number, callback = std::move(callback)] {
      if (touch_number > known) RunGuarded(callback);
    };
  }

  std::vector<Callback> reports;
  Touch touch;
  int64_t touch_number = 0;
  int64_t began_step = -1;
  int64_t ended_step = -1;
  Signal<> on_any_began;
  Signal<> on_any_ended;
  Handle<KeyboardClient> keyboard;
};

Input::Input() : state_(std::make_unique<State>()) {
  App::Current().at(Phase::kInput).Add(this, [this] { state_->Deliver(); });
}

Input::~Input() = default;

void Input::PointerDown(Vec2 pixels) {
  state_->reports.push_back([this, pixels] { state_->BeginTouch(pixels); });
}

void Input::PointerMove(Vec2 pixels) {
  state_->reports.push_back([this, pixels] { state_->touch.Move(pixels); });
}

void Input::PointerUp(Vec2 pixels) {
  // The move goes first, so a lift far from the last reported place can still become a drag, and
  // then gives no click.
  PointerMove(pixels);
  state_->reports.push_back([this] { state_->EndTouch(true); });
}

void Input::PointerCancel() {
  state_->reports.push_back([this] { state_->EndTouch(false); });
}

void Input::Wheel(Vec2 pixels, float notches) {
  state_->reports.push_back([pixels, notches] { TurnWheel(pixels, notches); });
}

void Input::PressKey(EditKey key) {
  state_->reports.push_back([this, key] { state_->keyboard ? state_->keyboard->OnKey(key) : on_key.Emit(key); });
}

void Input::TypeText(std::string utf8) {
  state_->reports.push_back([this, text = std::move(utf8)] {
    if (state_->keyboard) state_->keyboard->OnText(text);
  });
}

void Input::Compose(std::string utf8) {
  state_->reports.push_back([this, text = std::move(utf8)] {
    if (state_->keyboard) state_->keyboard->OnComposition(text);
  });
}

std::optional<Rect> Input::text_input_area() const {
  if (!state_->keyboard) return std::nullopt;
  const Rect field = state_->keyboard->node().canvas_rect();
  return Rect{CanvasToPixels(field.min), CanvasToPixels(field.max)};
}

void Input::GiveKeyboardTo(Handle<KeyboardClient> client) { state_->HandKeyboardTo(client); }

Handle<KeyboardClient> Input::keyboard_holder() const { return state_->keyboard; }

bool TouchBeganThisFrame() { return Input::Instance().state_->began_step == StepCount(); }

bool TouchEndedThisFrame() { return Input::Instance().state_->ended_step == StepCount(); }

bool TouchIsDown() { return Input::Instance().state_->touch.down(); }

const Pointer& CurrentPointer() { return Input::Instance().state_->touch.pointer(); }

void OnAnyTouchBegan(Owner owner, Callback callback) {
  auto& state = *Input::Instance().state_;
  state.on_any_began.Add(std::move(owner), state.ForLaterTouches(std::move(callback)));
}

void OnAnyTouchEnded(Owner owner, Callback callback) {
  auto& state = *Input::Instance().state_;
  state.on_any_ended.Add(std::move(owner), state.ForLaterTouches(std::move(callback)));
}

}  // namespace orvane
