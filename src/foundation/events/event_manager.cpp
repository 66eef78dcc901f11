#include "foundation/events/event_manager.h"

namespace orvane {

void EventManager::Clear() {
  // The entries stay, since one of them may be delivering.
  for (auto& [name, signal] : Instance().listeners_) signal.Clear();
}

void EventManager::Add(std::string_view name, Owner owner, std::function<void(const void*)> handler) {
  Instance().listeners_[std::string(name)].Add(std::move(owner), std::move(handler));
}

void EventManager::Remove(std::string_view name, const Owner& owner) {
  auto& listeners = Instance().listeners_;
  if (const auto found = listeners.find(name); found != listeners.end()) found->second.Remove(owner);
}

void EventManager::Deliver(std::string_view name, const void* payload) {
  const auto& listeners = Instance().listeners_;
  if (const auto found = listeners.find(name); found != listeners.end()) found->second.Emit(payload);
}

}  // namespace orvane
