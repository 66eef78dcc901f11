#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace orvane {

/// A list of listeners, each ending with its owner. Delivery is synchronous, in order, from a snapshot.
template <class... Args>
class Signal {
 public:
  void Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& entry) { return !entry.owner.alive(); });
    listeners_.push_back({std::move(owner), std::move(listener)});
  }
  void Remove(const Owner& owner) {
    std::erase_if(listeners_, [&](const Listener& entry) { return entry.owner.get() == owner.get(); });
  }
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void Emit(Args... args) const {
    if (listeners_.empty()) return;
    for (const Listener& entry : std::vector(listeners_)) {
      if (entry.owner.alive()) entry.call(args...);
    }
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace orvane
