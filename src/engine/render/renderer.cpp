#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <SDL.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace orvane {
namespace {

constexpr Pixel kBackdrop{0x1d, 0x15, 0x33, 0xff};

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Texture* CreateTexture(SDL_Renderer* sdl, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    LogError("A texture of {} x {} cannot be made: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

/// How far beyond the target a vertex may lie for SDL's software rasteriser.
constexpr float kSoftwareReach = 8192;

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode BlendingOf(const Shader& shader) {
  return shader.blending == Blending::kPremultiplied ? PremultipliedBlending() : SDL_BLENDMODE_BLEND;
}

/// SDL's software renderer knows only its fixed blend modes.
bool CanBlendPremultiplied(SDL_Renderer* sdl) {
  SDL_Texture* probe = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return false;
  const bool supported = SDL_SetTextureBlendMode(probe, PremultipliedBlending()) == 0;
  SDL_DestroyTexture(probe);
  return supported;
}

bool WithinReach(const DrawVertex& vertex) {
  return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
         std::abs(vertex.position.x) < kSoftwareReach && std::abs(vertex.position.y) < kSoftwareReach;
}

/// Whether the side from p to q is to be halved; the same either way round. A long side is halved where that leaves
/// the halves on it once the corners are rounded to pixels: when it is level or upright, or steep enough that the
/// triangles beside it are far wider than the pixel it may move. A long, nearly level side is left whole: it belongs
/// to a thin triangle, which is small, and a point moved off such a side would fold the triangle over its neighbour.
bool TooLong(const DrawVertex& p, const DrawVertex& q) {
  const Vec2 span = glm::abs(p.position - q.position);
  const float longer = std::max(span.x, span.y);
  const float shorter = std::min(span.x, span.y);
  return longer > SoftwareTriangles::kLargestSide && (shorter == 0 || shorter > SoftwareTriangles::kThinSide);
}

/// Twice the area, in square pixels.
float TwiceTheArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  return std::abs(ab.x * ac.y - ab.y * ac.x);
}

/// The same either way round, to the last bit, so that two triangles that share a side cut it at the same point.
DrawVertex Midway(const DrawVertex& p, const DrawVertex& q) {
  const auto mean = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y) / 2); };
  return {.position = (p.position + q.position) / 2.f,
          .color = {mean(p.color.r, q.color.r), mean(p.color.g, q.color.g), mean(p.color.b, q.color.b),
                    mean(p.color.a, q.color.a)},
          .uv = (p.uv + q.uv) / 2.f};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  builder_.SetPremultipliedBlending(CanBlendPremultiplied(sdl_));
  // When the atlas starts afresh, its old pages go before the new ones are filled, and are not held twice.
  builder_.SetBeforePainting([this] { FreeEndedTextures(); });
}

// SDL frees a renderer's textures with it.
Renderer::~Renderer() { SDL_DestroyRenderer(sdl_); }

void Renderer::Draw(Vec2 screen_corner) {
  const DrawList& list = builder_.Build(screen_corner);
  int width = 0;
  int height = 0;
  if (software_) SDL_GetRendererOutputSize(sdl_, &width, &height);
  FreeEndedTextures();
  SDL_SetRenderDrawColor(sdl_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderClear(sdl_);
  for (const DrawBatch& batch : list.batches()) {
    SDL_Texture* texture = Upload(*batch.texture);
    if (!texture) continue;
    // The mode is read when the triangles are queued, so a page shared by both programs takes each in turn.
    SDL_SetTextureBlendMode(texture, BlendingOf(*batch.shader));
    if (!software_) {
      SDL_RenderGeometry(sdl_, texture, reinterpret_cast<const SDL_Vertex*>(list.vertices(batch).data()),
                         batch.vertex_count, list.indices(batch).data(), batch.index_count);
      continue;
    }
    SoftwareTriangles& cut = software_triangles_;
    cut.Prepare(list.vertices(batch), list.indices(batch), Vec2(width, height));
    cut.SnapToPixels();
    if (cut.indices.empty()) continue;
    SDL_RenderGeometry(sdl_, texture, reinterpret_cast<const SDL_Vertex*>(cut.vertices.data()),
                       static_cast<int>(cut.vertices.size()), cut.indices.data(), static_cast<int>(cut.indices.size()));
  }
}

SDL_Texture* Renderer::Upload(Texture& texture) {
  const auto [entry, is_new] = textures_.try_emplace(texture.weak_from_this());
  SDL_Texture*& copy = entry->second;
  if (is_new) copy = CreateTexture(sdl_, texture.width(), texture.height());
  for (const auto& [x, y, pixels] : texture.TakePatches()) {
    const SDL_Rect area{x, y, pixels.width(), pixels.height()};
    if (copy) SDL_UpdateTexture(copy, &area, pixels.data(), pixels.width() * sizeof(Pixel));
  }
  return copy;
}

void SoftwareTriangles::Prepare(std::span<const DrawVertex> from, std::span<const int> triangles, Vec2 target) {
  vertices.clear();
  indices.clear();
  for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const DrawVertex a = from[triangles[first]];
    const DrawVertex b = from[triangles[first + 1]];
    const DrawVertex c = from[triangles[first + 2]];
    if (WithinReach(a) && WithinReach(b) && WithinReach(c)) Add(a, b, c, target);
  }
}

void SoftwareTriangles::SnapToPixels() {
  // First to a 256th of a pixel, as a graphics card does, so that a corner that two pictures reach by different
  // transforms, a rounding error to either side of a pixel's middle, goes the same way for both.
  for (DrawVertex& vertex : vertices) vertex.position = glm::round(glm::round(vertex.position * 256.f) / 256.f);
}

void SoftwareTriangles::Add(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, Vec2 target) {
  const Vec2 low = glm::min(glm::min(a.position, b.position), c.position);
  const Vec2 high = glm::max(glm::max(a.position, b.position), c.position);
  // A triangle wholly beside the target draws nothing anyway.
  if (high.x < 0 || high.y < 0 || low.x > target.x || low.y > target.y) return;
  // Each side is halved by its own length alone, so that the triangle beside it halves it at the same points. Were the
  // triangle's size to decide, as it once did, a neighbour could cut a side that this one leaves whole: the point
  // between them would then be rounded off the line, and a row of pixels along the side would be left uncovered.
  bool cut_ab = TooLong(a, b);
  bool cut_bc = TooLong(b, c);
  bool cut_ca = TooLong(c, a);
  if (!cut_ab && !cut_bc && !cut_ca && TwiceTheArea(a, b, c) > kLargestTwiceArea) {
    // Large and slanting: cut as it must be, though a neighbour may cut the same side elsewhere.
    const auto long_side = [](const DrawVertex& p, const DrawVertex& q) {
      const Vec2 span = glm::abs(p.position - q.position);
      return std::max(span.x, span.y) > kLargestSide;
    };
    cut_ab = long_side(a, b);
    cut_bc = long_side(b, c);
    cut_ca = long_side(c, a);
  }
  const int cuts = cut_ab + cut_bc + cut_ca;
  if (cuts == 0) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
    return;
  }
  if (cuts == 3) {
    const DrawVertex ab = Midway(a, b);
    const DrawVertex bc = Midway(b, c);
    const DrawVertex ca = Midway(c, a);
    Add(a, ab, ca, target);
    Add(ab, b, bc, target);
    Add(ca, bc, c, target);
    Add(ab, bc, ca, target);
    return;
  }
  // Turned so that the side from p to q is cut, and, when two are, the side from r to p too.
  const int turns = cuts == 1 ? (cut_ab ? 0 : cut_bc ? 1 : 2) : (!cut_bc ? 0 : !cut_ca ? 1 : 2);
  const std::array<const DrawVertex*, 3> corners = {&a, &b, &c};
  const DrawVertex& p = *corners[turns];
  const DrawVertex& q = *corners[(turns + 1) % 3];
  const DrawVertex& r = *corners[(turns + 2) % 3];
  const DrawVertex pq = Midway(p, q);
  if (cuts == 1) {
    Add(p, pq, r, target);
    Add(pq, q, r, target);
    return;
  }
  const DrawVertex rp = Midway(r, p);
  Add(p, pq, rp, target);
  Add(pq, q, r, target);
  Add(pq, r, rp, target);
}

void DrawInSoftware(std::span<const DrawVertex> vertices, std::span<const int> triangles, uint32_t* pixels,
                    glm::ivec2 size, int stride) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, stride * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) Fail("SDL cannot draw into those pixels: {}", SDL_GetError());
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) Fail("SDL has no software renderer: {}", SDL_GetError());
  SDL_Texture* white = CreateTexture(sdl, 2, 2);
  const std::array<uint32_t, 4> texels = {~0u, ~0u, ~0u, ~0u};
  SDL_UpdateTexture(white, nullptr, texels.data(), 2 * sizeof(uint32_t));
  SoftwareTriangles cut;
  cut.Prepare(vertices, triangles, size);
  cut.SnapToPixels();
  SDL_RenderGeometry(sdl, white, reinterpret_cast<const SDL_Vertex*>(cut.vertices.data()),
                     static_cast<int>(cut.vertices.size()), cut.indices.data(), static_cast<int>(cut.indices.size()));
  SDL_RenderFlush(sdl);
  SDL_DestroyRenderer(sdl);  // With the texture.
  SDL_FreeSurface(surface);
}

void Renderer::FreeEndedTextures() {
  std::erase_if(textures_, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    if (entry.second) SDL_DestroyTexture(entry.second);
    return true;
  });
}

}  // namespace orvane
