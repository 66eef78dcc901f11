#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace orvane {

struct DrawVertex {
  /// In the window's pixels, from its top left corner.
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

/// One draw call. Its indices count from its first vertex.
struct DrawBatch {
  Texture* texture = nullptr;
  const Shader* shader = &DefaultShader();
  int first_vertex = 0;
  int vertex_count = 0;
  int first_index = 0;
  int index_count = 0;
};

/// The triangles of one frame, in drawing order and already clipped.
class DrawList {
 public:
  void Clear();
  /// Adds triangles whose indices count from 0, and gives their vertices to be filled in. A new batch begins only
  /// where the texture or the program changes.
  DrawVertex* Append(Texture* texture, const Shader& shader, int vertex_count, std::span<const int> indices);

  std::span<const DrawBatch> batches() const { return batches_; }
  std::span<const DrawVertex> vertices(const DrawBatch& batch) const;
  std::span<const int> indices(const DrawBatch& batch) const;

 private:
  std::vector<DrawBatch> batches_;
  // These two only grow; the batches say how much of them is in use.
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace orvane
