#include "engine/render/renderer.h"

#include <cstddef>

#include <SDL.h>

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

}  // namespace

// SDL frees a renderer's textures with it.
Renderer::~Renderer() { SDL_DestroyRenderer(sdl_); }

void Renderer::Draw(Vec2 screen_corner) {
  const DrawList& list = builder_.Build(screen_corner);
  FreeEndedTextures();
  SDL_SetRenderDrawColor(sdl_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderClear(sdl_);
  for (const DrawBatch& batch : list.batches()) {
    SDL_Texture* texture = Upload(*batch.texture);
    if (!texture) continue;
    SDL_RenderGeometry(sdl_, texture, reinterpret_cast<const SDL_Vertex*>(list.vertices(batch).data()),
                       batch.vertex_count, list.indices(batch).data(), batch.index_count);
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

void Renderer::FreeEndedTextures() {
  std::erase_if(textures_, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    if (entry.second) SDL_DestroyTexture(entry.second);
    return true;
  });
}

}  // namespace orvane
