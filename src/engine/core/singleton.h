#pragma once

#include <memory>

#include "engine/core/object.h"

namespace orvane {

/// Hands a lazily made service to the running app, which destroys it, and clears `*slot`, when it stops.
void AdoptSingleton(std::unique_ptr<Object> service, Object** slot);

/// A service made on first use and owned by the running app, so a restarted game begins with fresh ones.
/// They are destroyed in reverse order, after every node. A constructor must not ask for its own Instance().
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    if (!instance_) AdoptSingleton(std::make_unique<T>(), &instance_);
    return static_cast<T&>(*instance_);
  }
  static bool Exists() { return instance_ != nullptr; }

 private:
  static inline Object* instance_ = nullptr;
};

}  // namespace orvane
