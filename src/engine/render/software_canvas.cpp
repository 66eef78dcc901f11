/*
 * Draws the scene's present frame into a surface in memory, either whole with Draw or from the
 * list that Record fills and Replay reads. Record builds, cuts and rounds the triangles once, so
 * that Replay has only SDL's share of the work left. Until Record has run, Replay just clears the
 * surface to black.
 */
#include "engine/render/software_canvas.h"

#include <cmath>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_pointer.h"
#include "engine/scene/screen.h"

namespace orvane {

struct SoftwareCanvas::Parts {
  struct Batch {
    // Borrowed: the renderer owns this copy and frees it once its Texture has gone, so a recording
    // must not outlive its textures.
    SDL_Texture* texture;
    SoftwareTriangles triangles;
  };

  // Declared before the renderer so that it is destroyed after it, since the renderer draws into
  // these pixels.
  SdlPointer<SDL_Surface, SDL_FreeSurface> surface;
  std::optional<Renderer> renderer;
  std::vector<Batch> recorded;
};

SoftwareCanvas::SoftwareCanvas() : parts_(std::make_unique<Parts>()) {
  const int width = static_cast<int>(std::lround(ScreenPixels().x));
  const int height = static_cast<int>(std::lround(ScreenPixels().y));
  parts_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* sdl = parts_->surface ? SDL_CreateSoftwareRenderer(parts_->surface.get()) : nullptr;
  if (!sdl) throw BitmapError(SDL_GetError());
  parts_->renderer.emplace(sdl);
}

SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Draw() { parts_->renderer->Draw(); }

void SoftwareCanvas::Record() {
  // Drawing first brings every texture of the frame up to date.
  Draw();
  FrameBuilder builder;
  builder.SetPremultipliedBlending(false);  // As the software renderer draws it.
  const DrawList& list = builder.Build();
  const Vec2 target(parts_->surface->w, parts_->surface->h);
  parts_->recorded.clear();
  for (const DrawBatch& batch : list.batches()) {
    Parts::Batch& copy =
        parts_->recorded.emplace_back(Parts::Batch{.texture = parts_->renderer->Upload(*batch.texture)});
    copy.triangles.Prepare(list.vertices(batch), list.indices(batch), target);
    // Rounding comes after cutting, because halving a side can put new corners at fractions of a
    // pixel.
    copy.triangles.SnapToPixels();
  }
}

void SoftwareCanvas::Replay() {
  SDL_Renderer* sdl = parts_->renderer->sdl();
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0xff);
  SDL_RenderClear(sdl);
  for (const Parts::Batch& batch : parts_->recorded) {
    // The cast relies on DrawVertex being laid out exactly as SDL_Vertex is.
    SDL_RenderGeometry(sdl, batch.texture, reinterpret_cast<const SDL_Vertex*>(batch.triangles.vertices.data()),
                       static_cast<int>(batch.triangles.vertices.size()), batch.triangles.indices.data(),
                       static_cast<int>(batch.triangles.indices.size()));
  }
}

int SoftwareCanvas::recorded_triangles() const {
  size_t indices = 0;
  for (const Parts::Batch& batch : parts_->recorded) indices += batch.triangles.indices.size();
  return static_cast<int>(indices / 3);
}

}  // namespace orvane
