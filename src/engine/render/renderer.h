#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/frame_builder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace orvane {

/// Draws the running app with an SDL renderer, and keeps that renderer's copies of the textures. An app is drawn by
/// one Renderer only, since a texture hands its pixels over once.
class Renderer {
 public:
  /// Takes `sdl` over.
  explicit Renderer(SDL_Renderer* sdl);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  SDL_Renderer* sdl() const { return sdl_; }
  /// Draws a frame into the current target. What lies beside the screen becomes the side bars.
  void Draw(Vec2 screen_corner = {0, 0});

 private:
  SDL_Texture* Upload(Texture& texture);
  void FreeEndedTextures();
  /// Fills the software lists with the batch's triangles as SDL's own rasteriser can draw them: none far beyond the
  /// target, none wholly beside it, and none so large that it overruns.
  void PrepareForSoftware(std::span<const DrawVertex> vertices, std::span<const int> indices);
  void AddForSoftware(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

  SDL_Renderer* sdl_;
  bool software_ = false;
  Vec2 target_size_{0, 0};
  std::vector<DrawVertex> software_vertices_;
  std::vector<int> software_indices_;
  FrameBuilder builder_;
  std::map<std::weak_ptr<Texture>, SDL_Texture*, std::owner_less<>> textures_;
};

}  // namespace orvane
