#pragma once

#include <cstdint>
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
/// A batch's triangles as SDL's software rasteriser can draw them: none far beyond the target, none wholly beside it,
/// and none large, since the long rays of the win celebration overran its buffers. A thin triangle may keep a long,
/// nearly level or upright side whole, up to the whole reach: such triangles write into the target only.
struct SoftwareTriangles {
  static constexpr float kLargestSide = 128;
  /// A long side is halved only if it rises, or runs across, by more than this, or not at all.
  static constexpr float kThinSide = 64;
  /// Whatever its sides, a triangle is cut below this, in square pixels, where SDL's picture coordinates overflow
  /// with four times the room.
  static constexpr float kLargestTwiceArea = 65536;

  void Prepare(std::span<const DrawVertex> from, std::span<const int> triangles, Vec2 target);
  /// Moves every corner to the nearest pixel corner. SDL's software renderer cuts the fractions off its corners, and
  /// off the sides of what it draws as a rectangle, each on its own, so two pictures whose edges meet a rounding error
  /// apart, or at a fraction of a pixel, would leave a column of pixels between them that neither covers. Corners are
  /// first rounded to a 256th of a pixel, so that two a rounding error to either side of a pixel's middle go together.
  void SnapToPixels();

  std::vector<DrawVertex> vertices;
  std::vector<int> indices;

 private:
  void Add(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, Vec2 target);
};

/// Draws white triangles, tinted by their corners' colours, with SDL's software rasteriser into pixels of the caller's
/// (ARGB, `stride` pixels from one row to the next), cut and rounded as a software frame is: for trying the rasteriser
/// on a target whose surroundings the caller can watch.
void DrawInSoftware(std::span<const DrawVertex> vertices, std::span<const int> triangles, uint32_t* pixels,
                    glm::ivec2 size, int stride);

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
  /// The renderer's copy of a texture, brought up to date; null when SDL cannot make one.
  SDL_Texture* Upload(Texture& texture);

 private:
  void FreeEndedTextures();

  SDL_Renderer* sdl_;
  /// SDL draws in software, and its rasteriser needs the triangles that SoftwareTriangles gives.
  bool software_ = false;
  SoftwareTriangles software_triangles_;
  FrameBuilder builder_;
  std::map<std::weak_ptr<Texture>, SDL_Texture*, std::owner_less<>> textures_;
};

}  // namespace orvane
