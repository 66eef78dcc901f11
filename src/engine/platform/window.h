#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"

namespace orvane {

class App;

/// There is no display, or no window can be had on it. The message is meant for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The desktop window: it draws one app, steps it in real time, and feeds it the mouse and the keyboard.
class Window {
 public:
  /// Without a size it fits the desktop. It stays hidden until Run. Throws WindowError.
  Window(const std::string& title, std::optional<Vec2> size);
  ~Window();

  /// What the app has to draw on, without the bars.
  Vec2 screen_pixels() const;
  /// Returns when the window is closed, the app asks to quit, or the process gets SIGINT or SIGTERM.
  void Run(App& app);

 private:
  class Desktop;
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace orvane
