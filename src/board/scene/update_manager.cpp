/*
 * Passes each frame on to the registered objects in order, then runs one closing callback.
 */
#include "board/scene/update_manager.h"

#include <algorithm>

#include "engine/core/singleton.h"

namespace orvane {
namespace {

struct DispatcherInUse : Singleton<DispatcherInUse> {
  Handle<UpdateManager> dispatcher;
};

}  // namespace

Handle<UpdateManager> UpdateManager::Instance() { return DispatcherInUse::Instance().dispatcher; }

void UpdateManager::OnAttached() {
  DispatcherInUse::Instance().dispatcher = this;
  SetUpdating(true);
}

// The entry is only blanked, because a pass may be walking the list.
void UpdateManager::Unregister(IUpdatable& obj) {
  if (const auto entry = std::ranges::find(_updatables, &obj); entry != _updatables.end()) *entry = nullptr;
}

void UpdateManager::OnUpdate(float /*seconds*/) {
  // Blanked entries are removed here, before the walk starts and while no index is in use.
  std::erase(_updatables, nullptr);
  // The count is fixed first: with 3 entries, a fourth registered during the pass waits for the
  // next.
  for (size_t i = 0, count = _updatables.size(); i < count; ++i) {
    if (IUpdatable* entry = _updatables[i]) RunGuarded([entry] { entry->OnUpdate(); });
  }
  if (after_pass_) RunGuarded(after_pass_);
}

}  // namespace orvane
