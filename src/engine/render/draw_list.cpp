/*
 * Gathers vertices and indices into two shared buffers, cut into batches that lie end to end.
 * Append extends the last batch while texture and shader stay the same, and otherwise opens one
 * where it stops. The spans read a batch back.
 */
#include "engine/render/draw_list.h"

namespace orvane {
namespace {

// Grows to twice the need, so offset 100 and count 20 give 240 elements; growing ends earlier
// pointers.
template <class T>
T* RoomIn(std::vector<T>& buffer, size_t offset, size_t count) {
  if (buffer.size() < offset + count) buffer.resize(2 * (offset + count));
  return buffer.data() + offset;
}

}  // namespace

// Both buffers keep their size, to be overwritten.
void DrawList::Clear() { batches_.clear(); }

DrawVertex* DrawList::Append(Texture* texture, const Shader& shader, int vertex_count, std::span<const int> indices) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().shader != &shader) {
    const DrawBatch last = batches_.empty() ? DrawBatch{} : batches_.back();
    batches_.push_back({.texture = texture,
                        .shader = &shader,
                        .first_vertex = last.first_vertex + last.vertex_count,
                        .first_index = last.first_index + last.index_count});
  }
  DrawBatch& batch = batches_.back();
  // Indices count from the batch's first vertex: after 4 vertices, 0 becomes 4.
  const int base = batch.vertex_count;
  int* target = RoomIn(indices_, batch.first_index + batch.index_count, indices.size());
  for (const int index : indices) *target++ = base + index;
  batch.index_count += static_cast<int>(indices.size());
  batch.vertex_count += vertex_count;
  // To be filled before the next Append, which may move the buffer.
  return RoomIn(vertices_, batch.first_vertex + base, vertex_count);
}

std::span<const DrawVertex> DrawList::vertices(const DrawBatch& batch) const {
  return std::span(vertices_).subspan(batch.first_vertex, batch.vertex_count);
}

std::span<const int> DrawList::indices(const DrawBatch& batch) const {
  return std::span(indices_).subspan(batch.first_index, batch.index_count);
}

}  // namespace orvane
