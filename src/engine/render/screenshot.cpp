#include "engine/render/screenshot.h"

#include <optional>

#include <SDL.h>
#include <sanitizer/lsan_interface.h>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_pointer.h"
#include "engine/scene/screen.h"

// Null unless the program runs under the leak checker.
#pragma weak __lsan_disable
#pragma weak __lsan_enable

namespace orvane {
namespace {

/// Keeps the leak checker from counting what is allocated while it lives: the OpenGL driver never frees its tables.
struct DriverAllocations {
  DriverAllocations() {
    if (__lsan_disable) __lsan_disable();
  }
  ~DriverAllocations() {
    if (__lsan_enable) __lsan_enable();
  }
};

/// A renderer without a display: OpenGL where there is one, since SDL's own software triangles are not filtered.
class OffscreenRenderer : public Singleton<OffscreenRenderer> {
 public:
  OffscreenRenderer() {
    SDL_Renderer* sdl = OpenAccelerated();
    if (!sdl) sdl = OpenSoftware();
    if (!sdl) throw BitmapError(SDL_GetError());
    renderer_.emplace(sdl);
  }

  ~OffscreenRenderer() override {
    renderer_.reset();
    window_.reset();
    SDL_VideoQuit();
  }

  Bitmap Capture() {
    const DriverAllocations unchecked;
    Bitmap shot(static_cast<int>(std::lround(ScreenPixels().x)), static_cast<int>(std::lround(ScreenPixels().y)));
    SDL_Renderer* sdl = renderer_->sdl();
    const SdlPointer<SDL_Texture, SDL_DestroyTexture> target(
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, shot.width(), shot.height()));
    if (!target || SDL_SetRenderTarget(sdl, target.get()) != 0) throw BitmapError(SDL_GetError());
    renderer_->Draw();
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot.data(), shot.width() * sizeof(Pixel)) != 0) {
      throw BitmapError(SDL_GetError());
    }
    return shot;
  }

 private:
  /// Frames go to a texture, so what the renderer is made for can be tiny.
  static constexpr int kStandInSide = 16;

  SDL_Renderer* OpenAccelerated() {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (wanted && std::string_view(wanted) == "dummy") return nullptr;
    // Nobody reads SDL's events here, so its handlers would make the process deaf to Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const DriverAllocations unchecked;
    if (SDL_VideoInit("offscreen") != 0) return nullptr;
    window_.reset(SDL_CreateWindow("", 0, 0, kStandInSide, kStandInSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window_) return nullptr;
    return SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }

  SDL_Renderer* OpenSoftware() {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kStandInSide, kStandInSide, 0, SDL_PIXELFORMAT_ARGB8888));
    return surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr;
  }

  SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
  SdlPointer<SDL_Surface, SDL_FreeSurface> surface_;
  std::optional<Renderer> renderer_;
};

}  // namespace

Bitmap TakeScreenshot() { return OffscreenRenderer::Instance().Capture(); }

bool SaveScreenshot(const std::filesystem::path& file) {
  try {
    TakeScreenshot().SavePng(file);
    return true;
  } catch (const BitmapError& error) {
    LogError("The picture {} cannot be saved: {}", file.string(), error.what());
    return false;
  }
}

}  // namespace orvane
