#pragma once

#include <map>
#include <memory>

#include "engine/core/fault.h"

namespace orvane {

/// One state of a machine whose states are named by `T`.
template <class T>
class FSMBase {
 public:
  explicit FSMBase(T key) : ClassState(key) {}
  virtual ~FSMBase() = default;

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

  const T ClassState;
};

/// A set of states, of which one is current. A state may switch the machine while it is being entered; the last
/// switch holds.
template <class T>
class FSMManagerBase {
 public:
  /// A key is registered once.
  template <class State, class... Args>
  State& AddState(Args&... args) {
    auto state = std::make_unique<State>(args...);
    State& added = *state;
    if (!fsmDictionary.emplace(added.ClassState, std::move(state)).second) Fail("a state was registered twice");
    return added;
  }

  void DeleteState(T key) {
    if (current_ && current_->ClassState == key) current_ = nullptr;
    fsmDictionary.erase(key);
  }

  /// A key that was never registered is a fault.
  FSMBase<T>& GetState(T key) const {
    const auto entry = fsmDictionary.find(key);
    if (entry == fsmDictionary.end()) Fail("there is no state {}", static_cast<int>(key));
    return *entry->second;
  }

  /// Leaves the current state and enters this one, even if they are the same.
  void SetCurrentState(T key) {
    FSMBase<T>& next = GetState(key);
    if (current_) current_->OnExit();
    current_ = &next;
    next.OnEnter();
  }

  FSMBase<T>* CurrentState() const { return current_; }

 private:
  std::map<T, std::unique_ptr<FSMBase<T>>> fsmDictionary;
  FSMBase<T>* current_ = nullptr;
};

}  // namespace orvane
