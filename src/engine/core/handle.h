#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace orvane {

/// What an object shares with its handles; it outlives the object for as long as a handle remains.
struct Lifeline {
  int references = 1;
  bool alive = true;

  void Release();
};

[[noreturn]] void FailDeadHandle(const char* where);

/// A checked weak reference to an Object. It tests false once the object is destroyed; using it then is a fault.
/// Main thread only. T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : Handle(object, object ? object->lifeline() : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U& object) : Handle(static_cast<T*>(&object)) {}
  Handle(const Handle& other) : Handle(other.object_, other.line_) {}
  Handle(Handle&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), line_(std::exchange(other.line_, nullptr)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}
  ~Handle() {
    if (line_) line_->Release();
  }

  Handle& operator=(Handle other) noexcept {
    std::swap(object_, other.object_);
    std::swap(line_, other.line_);
    return *this;
  }

  explicit operator bool() const { return line_ && line_->alive; }
  /// The object, or null. Do not keep the pointer beyond the current callback.
  T* get() const { return line_ && line_->alive ? object_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!line_ || !line_->alive) FailDeadHandle(__PRETTY_FUNCTION__);
    return object_;
  }

  /// The same object as a derived type; empty when it is of another.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(get());
  }

  friend bool operator==(const Handle& left, const Handle& right) { return left.get() == right.get(); }

 private:
  Handle(T* object, Lifeline* line) : object_(object), line_(line) {
    if (line_) ++line_->references;
  }

  T* object_ = nullptr;
  Lifeline* line_ = nullptr;
};

}  // namespace orvane
