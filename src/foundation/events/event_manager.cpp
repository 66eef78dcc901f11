/*
 * Keeps a list of listeners per event name and calls them in order. Delivery works on a copy, so
 * handlers may add, remove or clear listeners meanwhile.
 */
#include "foundation/events/event_manager.h"

#include <algorithm>
#include <ranges>

namespace orvane {

void EventManager::Clear() {
  // The entries stay, since one of them may be delivering.
  for (auto& [name, listeners] : Instance().listeners_) listeners.clear();
}

void EventManager::Add(std::string_view name, Owner owner, std::function<void(const void*)> handler) {
  auto& listeners = Instance().listeners_[std::string(name)];
  // Listeners of ended owners are dropped here, when the next one registers for the same event.
  std::erase_if(listeners, [](const Listener& entry) { return !entry.owner.alive(); });
  // The new entry must be last: the method overload of AddEventListener tags back() with its key.
  listeners.push_back({std::move(owner), std::move(handler), {}});
}

void EventManager::Remove(std::string_view name, const Owner& owner, const MethodKey& method) {
  auto& all = Instance().listeners_;
  const auto found = all.find(name);
  if (found == all.end()) return;
  auto& listeners = found->second;
  const auto latest = std::ranges::find_if(listeners | std::views::reverse, [&](const Listener& entry) {
    return entry.owner.get() == owner.get() && (method.empty() || entry.method == method);
  });
  // A reverse iterator's base lies one past its element, hence the std::next.
  if (latest != listeners.rend()) listeners.erase(std::next(latest).base());
}

void EventManager::Deliver(std::string_view name, const void* payload) {
  const auto& all = Instance().listeners_;
  const auto found = all.find(name);
  if (found == all.end() || found->second.empty()) return;
  for (const Listener& entry : std::vector(found->second)) {
    // Checked just before each call, as an earlier handler may have ended this owner.
    if (entry.owner.alive()) entry.call(payload);
  }
}

}  // namespace orvane
