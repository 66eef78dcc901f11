#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/handle.h"

namespace orvane {

using Callback = std::function<void()>;

/// Names a running timer, so that it can be stopped. Dropping it does not stop the timer.
class TimerId {
 public:
  TimerId() = default;
  explicit TimerId(uint64_t id) : id_(id) {}

  /// Does nothing when the timer has ended already.
  void Cancel();
  bool pending() const;

 private:
  uint64_t id_ = 0;
};

/// The base of all that handles can refer to, and that can own timers, tweens, tasks and listeners.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Calls back once, `seconds` of game time from now, unless this object has ended. 0 means in the next step.
  TimerId After(double seconds, Callback callback);
  /// Calls back after `first` seconds and then every `period` seconds, until cancelled or this object ends.
  TimerId Every(double first, double period, Callback callback);

  /// Wraps a callback that captures `this` so that it does nothing once this object is gone. Use it for every
  /// callback that is handed to another object.
  template <class Fn>
  auto WhileAlive(Fn callback) {
    return [self = Handle<Object>(this), callback = std::move(callback)]<class... Args>(Args&&... args)
      requires std::invocable<const Fn&, Args...>
    {
      if (self) callback(std::forward<Args>(args)...);
    };
  }

  /// The object with which this one's timers, tweens and tasks end: itself, unless a class says otherwise.
  virtual Object& lifetime() { return *this; }

  Lifeline* lifeline() const { return line_; }

 private:
  Lifeline* line_;
};

/// Who a timer, tween, task or listener ends with: `this`, a node, `SceneOwner()` or `AppOwner()`.
class Owner {
 public:
  Owner(Object& object) : object_(object.lifetime()) {}
  Owner(Object* object) : Owner(*object) {}
  template <class T>
  Owner(const Handle<T>& object) : Owner(*object) {}

  bool alive() const { return static_cast<bool>(object_); }
  const Object* get() const { return object_.get(); }

 private:
  Handle<Object> object_;
};

/// Ends when the current scene is unloaded.
Object& SceneOwner();
/// Ends when the game stops.
Object& AppOwner();

}  // namespace orvane
