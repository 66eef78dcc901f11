/*
 * Turns SDL's mouse and keyboard events into calls on the shared Input. SetPlace has to come
 * first, and again whenever the window changes, since ToScreen and FollowTextField both go through
 * the mapping that it sets. Text reaches Input as typed text, as a composition or from the
 * clipboard, while keys that edit go by a table of their own.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/sdl_pointer.h"

namespace orvane {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::kBackspace}, {SDLK_DELETE, EditKey::kDelete},  {SDLK_LEFT, EditKey::kLeft},
    {SDLK_RIGHT, EditKey::kRight},         {SDLK_HOME, EditKey::kHome},      {SDLK_END, EditKey::kEnd},
    {SDLK_RETURN, EditKey::kEnter},        {SDLK_KP_ENTER, EditKey::kEnter}, {SDLK_ESCAPE, EditKey::kEscape},
};

void ForwardKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    // SDL allocates the clipboard's text for the caller, so the pointer frees it with SDL_free.
    const SdlPointer<char, SDL_free> clipboard(SDL_GetClipboardText());
    if (clipboard) Input::Instance().TypeText(clipboard.get());
  }
  for (const auto& [code, edit_key] : kEditKeys) {
    if (code == key.sym) Input::Instance().PressKey(edit_key);
  }
  // SDL's codes for letters are their lower-case ASCII values, so the cast below gives 'a' to 'z'
  // whether or not Shift is down.
  const bool is_letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
  if (is_letter && !Input::Instance().keyboard_holder()) Input::Instance().on_letter.Emit(static_cast<char>(key.sym));
}

}  // namespace

void WindowInput::SetPlace(const Rect& screen, float pixels_per_point) {
  // Scales points to pixels, turns y to run upwards and moves the origin to the screen's lower
  // left corner. At 2 pixels to the point and a screen from (100, 0) to (900, 1600), the point
  // (60, 10) becomes (20, 1580).
  to_screen_ = {{pixels_per_point, 0}, {0, -pixels_per_point}, {-screen.min.x, screen.max.y}};
  screen_size_ = screen.size();
}

void WindowInput::Forward(const SDL_Event& event) {
  Input& input = Input::Instance();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Not held to the screen as a press is, so a drag that began inside can still end over the
      // bars.
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      ForwardKey(event.key.keysym);
      break;
    case SDL_TEXTINPUT:
      input.TypeText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      input.Compose(event.edit.text);
      break;
    default:
      break;
  }
}

void WindowInput::FollowTextField() {
  const std::optional<Rect> field = Input::Instance().text_input_area();
  // Goes on only when a field has appeared or gone, so text input is not started or stopped anew
  // on each call.
  if (field.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!field) return SDL_StopTextInput();

  // SDL wants the area in points with y running down, so the mapping is undone.
  const Rect points = to_screen_.Inverse().Bounds(*field);
  const glm::ivec2 corner(points.min);
  const glm::ivec2 size(points.size());
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

// Half a point is added to aim at the middle of the point, not its corner.
Vec2 WindowInput::ToScreen(int x, int y) const { return to_screen_.Apply(Vec2(x, y) + 0.5f); }

// What lies behind the bars cannot be seen, so it must not be touched.
void WindowInput::Press(Vec2 pixels) const {
  if (Rect{{0, 0}, screen_size_}.Contains(pixels)) Input::Instance().PointerDown(pixels);
}

}  // namespace orvane
