#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/input/pointer.h"

namespace orvane {

/// How far the finger moves, in pixels, before a touch becomes a drag.
inline constexpr float kDragThresholdPixels = 10;

enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter, kEscape };

/// Something that can hold the keyboard.
class KeyboardClient : public Component {
 public:
  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnComposition(std::string_view utf8) = 0;
  virtual void OnKey(EditKey key) = 0;
  virtual void OnKeyboardLost() = 0;
};

/// Where the window, or a script in its place, reports what the player does. Reports wait for the input phase of
/// the next step, and are then handed to the nodes in order. Places are screen pixels from the bottom left corner.
class Input : public Singleton<Input> {
 public:
  Input();
  ~Input() override;

  void PointerDown(Vec2 pixels);
  /// Ignored while the finger is up.
  void PointerMove(Vec2 pixels);
  void PointerUp(Vec2 pixels);
  /// Ends a touch without a click, as when the window loses the focus.
  void PointerCancel();
  /// Positive notches are away from the player.
  void Wheel(Vec2 pixels, float notches);
  void PressKey(EditKey key);
  /// Finished text, typed or pasted.
  void TypeText(std::string utf8);
  /// The input method's unfinished text, which replaces the one before; empty ends the composition.
  void Compose(std::string utf8);

  /// The screen pixels of the field that holds the keyboard; nothing while no text is wanted.
  std::optional<Rect> text_input_area() const;
  /// Takes the keyboard from its holder and gives it to `client`, which may be empty.
  void GiveKeyboardTo(Handle<KeyboardClient> client);
  Handle<KeyboardClient> keyboard_holder() const;

  /// A key that was pressed while no field held the keyboard.
  Signal<EditKey> on_key;
  /// The same for the keys of the letters, which are given in lower case.
  Signal<char> on_letter;

 private:
  friend bool TouchBeganThisFrame();
  friend bool TouchEndedThisFrame();
  friend bool TouchIsDown();
  friend const Pointer& CurrentPointer();
  friend void OnAnyTouchBegan(Owner owner, Callback callback);
  friend void OnAnyTouchEnded(Owner owner, Callback callback);

  struct State;
  std::unique_ptr<State> state_;
};

/// The topmost hittable node at a point of the canvas; empty when there is none.
Handle<Node> HitTest(Vec2 canvas);

}  // namespace orvane
