/*
 * Lends out nodes by pool key and takes them back for reuse. Idle copies wait hidden under one
 * shelf node below the persistent root. Get takes from the front and Return adds at the back, so
 * the copy that has rested longest goes out first. The size limit counts idle copies only: Get
 * spawns freely when none is left, and Return destroys the surplus.
 */
#include "board/scene/object_pool_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace orvane {

void ObjectPoolManager::InitPool(std::string_view poolKey, std::string_view layout, int preloadCount, int maxPoolSize) {
  const auto [entry, is_new] = _pools.try_emplace(std::string(poolKey), Pool{std::string(layout), maxPoolSize});
  if (!is_new) return;
  // Return does the hiding and shelving, and it destroys a copy whose key has no pool, so the
  // entry must exist before this loop. The smaller count wins: preloading 10 with a limit of 4
  // makes 4.
  for (int i = 0; i < std::min(preloadCount, maxPoolSize); ++i) Return(poolKey, Spawn(layout, Shelf()));
}

Node& ObjectPoolManager::Get(std::string_view poolKey, NodeRef parent) {
  const auto entry = _pools.find(poolKey);
  if (entry == _pools.end()) Fail("there is no pool '{}'", poolKey);
  Pool& pool = entry->second;
  if (pool.idle.empty()) return Spawn(pool.layout, parent);

  Node& obj = *pool.idle.front();
  pool.idle.pop_front();
  obj.SetParent(*parent, Keep::kLocalPlace);
  obj.SetScale(1);
  obj.Show();
  return obj;
}

void ObjectPoolManager::Return(std::string_view poolKey, NodeRef obj) {
  const auto entry = _pools.find(poolKey);
  if (entry == _pools.end() || std::ssize(entry->second.idle) >= entry->second.max_size) return obj->Destroy();
  obj->Hide();
  obj->SetParent(Shelf(), Keep::kLocalPlace);
  entry->second.idle.emplace_back(*obj);
}

void ObjectPoolManager::ReleasePool(std::string_view poolKey) {
  const auto entry = _pools.find(poolKey);
  if (entry == _pools.end()) return;
  for (const Handle<Node>& obj : entry->second.idle) {
    if (obj) obj->Destroy();
  }
  _pools.erase(entry);
}

// Each round erases the first pool, so the loop ends. The key passed is a view into that entry,
// which ReleasePool does not read after erasing it.
void ObjectPoolManager::ReleaseAllPools() {
  while (!_pools.empty()) ReleasePool(_pools.begin()->first);
}

int ObjectPoolManager::idle_count() const {
  int count = 0;
  for (const auto& [key, pool] : _pools) count += static_cast<int>(pool.idle.size());
  return count;
}

Node& ObjectPoolManager::Shelf() {
  if (!shelf_) {
    shelf_ = PersistentRoot().AddChild("ObjectPoolManager");
    shelf_->Hide();
  }
  return *shelf_;
}

}  // namespace orvane
