/*
 * Opens a desktop window through SDL and runs an app in it in real time. Window passes its calls
 * on to Desktop, whose constructor starts SDL's video, opens the window hidden, makes the renderer
 * and measures the screen. Run then loops: it hands over the pending events, asks the pacer how
 * many steps are due, and either steps the app or sleeps. Measure alone sets screen_, which the
 * app's size, the place of the drawing and the mapping of the pointer all follow.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window_input.h"
#include "engine/platform/window_size.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_pointer.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr SDL_Rect kUsualDesktop{0, 0, 1920, 1080};

/// How long ago the process started, from the kernel's own record, so that the time before main() counts too.
std::optional<double> ProcessAgeSeconds() {
  std::ifstream stat_file("/proc/self/stat");
  std::ifstream uptime_file("/proc/uptime");
  std::string stat;
  double uptime = 0;
  if (!std::getline(stat_file, stat) || !(uptime_file >> uptime)) return std::nullopt;
  // The program's name, in brackets, may hold spaces; the start time is the 20th field after it.
  const auto name_end = stat.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(name_end + 1));
  constexpr int kFieldsBeforeStartTime = 19;
  std::string skipped;
  for (int field = 0; field < kFieldsBeforeStartTime; ++field) fields >> skipped;
  unsigned long long start_ticks = 0;
  if (!(fields >> start_ticks)) return std::nullopt;
  // Both times count from boot: with an uptime of 500.25 s and a start at tick 50000, at 100 ticks
  // a second, the process is 0.25 s old.
  return uptime - static_cast<double>(start_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// SDL's video part, on a display that the player can see: left to itself it would fall back on an invisible one.
class Video {
 public:
  Video() {
    const char* drivers = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // SDL reads this hint as its video part starts, so it has to be set before that. The names are
    // tried in order, X11 first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw WindowError("there is no display to open a window on; start the game from a graphical desktop");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

Vec2 DesktopSize() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = kUsualDesktop;
  return {usable.w, usable.h};
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
  constexpr Uint32 kFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Asking for OpenGL now saves the renderer from making the window a second time.
  for (const Uint32 flags : {kFlags | SDL_WINDOW_OPENGL, kFlags}) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // Where OpenGL cannot be had, the second round asks for a plain window; the error is thrown
    // only when both fail.
    if (!window) continue;
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
  }
  throw WindowError(fmt::format("no window can be opened: {}", SDL_GetError()));
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  for (const Uint32 flags : {SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_SOFTWARE}) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
  }
  throw WindowError(fmt::format("the window cannot be drawn in: {}", SDL_GetError()));
}

}  // namespace

class Window::Desktop {
 public:
  // The desktop's size is asked for even when a size is given, as value_or computes its argument
  // first. SDL's video must be running by then, which the order of the members sees to.
  Desktop(const std::string& title, std::optional<Vec2> size)
      : window_(OpenWindow(title, size.value_or(WindowSizeFor(DesktopSize())))),
        renderer_(OpenRenderer(window_.get())) {
    Measure();
  }

  const Rect& screen() const { return screen_; }

  void Run(App& app) {
    SDL_ShowWindow(window_.get());
    FramePacer pacer;
    // The first frame is due at once.
    auto last = Clock::now() - std::chrono::duration_cast<Clock::duration>(Duration(kStepSeconds));
    while (!app.quit_requested()) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
      const auto now = Clock::now();
      // The exchange stores the new time as it hands out the old one, so what events, steps and
      // drawing take is counted in the next round.
      const int frames = pacer.Advance(Duration(now - std::exchange(last, now)).count());
      if (frames > 0) {
        Advance(app, frames);
      } else {
        std::this_thread::sleep_for(Duration(pacer.seconds_until_due()));
      }
    }
    SDL_HideWindow(window_.get());
  }

 private:
  void Advance(App& app, int frames) {
    Measure();
    // Comes before the steps, so that they already run at the new size.
    if (screen_.size() != app.options().window_pixels) app.Resize(screen_.size());
    // Each step that is due is run, but the result is drawn once: with three due, only the state
    // after the third is shown.
    for (int frame = 0; frame < frames; ++frame) app.Frame();
    input_.FollowTextField();
    // A minimized window still steps its app and only skips the drawing.
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    renderer_.Draw(screen_.min);
    SDL_RenderPresent(renderer_.sdl());
    if (!std::exchange(presented_, true)) {
      if (const auto age = ProcessAgeSeconds())
        LogInfo("The first frame was shown {:.0f} ms after the start", *age * 1000);
    }
  }

  // SDL reports the mouse in points while drawing is done in pixels. A window 800 points and 1600
  // pixels high gives 2 pixels to the point.
  void Measure() {
    glm::ivec2 points(0, 0);
    glm::ivec2 pixels(0, 0);
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
    // No height would mean a division by zero below; the last screen and mapping stay in use
    // instead.
    if (points.y <= 0) return;
    screen_ = ScreenWithin(pixels);
    input_.SetPlace(screen_, static_cast<float>(pixels.y) / static_cast<float>(points.y));
  }

  // Window events other than a change of focus need nothing here: a new size is picked up by
  // Measure when frames are next due.
  void Handle(const SDL_Event& event, App& app) {
    if (event.type == SDL_QUIT) return app.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return input_.Forward(event);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(app, true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(app, false);
  }

  void SetFocused(App& app, bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    // The button may be let go over another window, and that release might not arrive here, so the
    // press is ended before the app hears of the change.
    if (!focused) Input::Instance().PointerCancel();
    RunGuarded([&] { app.on_focus().Emit(focused); });
  }

  // Stays the first member: it is built before the window and the renderer and destroyed after
  // them, and both need SDL running throughout.
  Video video_;
  bool presented_ = false;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  WindowInput input_;
  Rect screen_;
  /// An app starts out focused, so the window's first focus is no return to the game.
  bool focused_ = true;
};

Window::Window(const std::string& title, std::optional<Vec2> size) : desktop_(std::make_unique<Desktop>(title, size)) {}

// Defined here, where Desktop is complete, as unique_ptr must know the type to delete it.
Window::~Window() = default;

Vec2 Window::screen_pixels() const { return desktop_->screen().size(); }

void Window::Run(App& app) { desktop_->Run(app); }

}  // namespace orvane
