#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace orvane {

/// Keeps idle copies of short-lived effects, so that the bursts of cleared pieces are reused. An effect that is to be
/// pooled starts over in its shown hook.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
 public:
  /// `layout` is a catalog path. Does nothing for a key that has a pool.
  void InitPool(std::string_view poolKey, std::string_view layout, int preloadCount, int maxPoolSize);
  /// The oldest idle copy or a new one, shown under `parent` at scale 1. A key without a pool is a fault.
  Node& Get(std::string_view poolKey, NodeRef parent);
  /// Destroys `obj` when the pool is full or gone.
  void Return(std::string_view poolKey, NodeRef obj);
  void ReleasePool(std::string_view poolKey);
  void ReleaseAllPools();

  /// In all pools together.
  int idle_count() const;

 private:
  struct Pool {
    std::string layout;
    int max_size = 0;
    std::deque<Handle<Node>> idle;
  };

  Node& Shelf();

  std::map<std::string, Pool, std::less<>> _pools;
  Handle<Node> shelf_;
};

}  // namespace orvane
