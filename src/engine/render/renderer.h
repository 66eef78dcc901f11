#pragma once

#include <map>
#include <memory>

#include "engine/render/frame_builder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace orvane {

/// Draws the running app with an SDL renderer, and keeps that renderer's copies of the textures. An app is drawn by
/// one Renderer only, since a texture hands its pixels over once.
class Renderer {
 public:
  /// Takes `sdl` over.
  explicit Renderer(SDL_Renderer* sdl) : sdl_(sdl) {}
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  SDL_Renderer* sdl() const { return sdl_; }
  /// Draws a frame into the current target. What lies beside the screen becomes the side bars.
  void Draw(Vec2 screen_corner = {0, 0});

 private:
  SDL_Texture* Upload(Texture& texture);
  void FreeEndedTextures();

  SDL_Renderer* sdl_;
  FrameBuilder builder_;
  std::map<std::weak_ptr<Texture>, SDL_Texture*, std::owner_less<>> textures_;
};

}  // namespace orvane
