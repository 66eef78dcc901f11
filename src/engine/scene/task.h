#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/object.h"

namespace orvane {

struct TaskState;
class TaskWait;

/// A timeline written as a coroutine. It runs at once up to its first wait, and ends with its owner: the `Owner`
/// parameter if it has one, and otherwise the object whose member it is. Dropping the Task does not stop it.
///
///     Task Chest::Open(int kind) {  // Take parameters by value: references dangle after a wait.
///       co_await Seconds(0.5);
///       co_await ScaleTo(lid_, 1.2f, 0.2);
///     }
///
/// Never make a lambda a coroutine. g++ 12 destroys a temporary lambda or aggregate inside a `co_await` expression
/// twice, so give a name first to any that holds a string, handle or other owning value.
class Task {
 public:
  class promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Task() = default;
  bool running() const;
  /// Ends the task at its current or next wait.
  void Stop();

 private:
  explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
  friend TaskWait operator co_await(const Task& task);

  std::shared_ptr<TaskState> state_;
};

class Task::promise_type {
 public:
  template <class... Args>
  explicit promise_type(Args&&... args) : promise_type(Start{}, OwnerAmong(args...)) {}
  ~promise_type();

  Task get_return_object();
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void return_void();
  void unhandled_exception();
  const std::shared_ptr<TaskState>& state() const { return state_; }

 private:
  struct Start {};
  promise_type(Start, Owner owner);

  template <class First, class... Rest>
  static Owner OwnerAmong(First& first, Rest&... rest) {
    if constexpr ((std::is_same_v<std::remove_const_t<Rest>, Owner> || ...)) {
      return OwnerAmong(rest...);
    } else {
      static_assert(std::is_constructible_v<Owner, First&>, "a Task is a member of an Object, or takes an Owner");
      return Owner(first);
    }
  }

  std::shared_ptr<TaskState> state_;
};

/// What a task waits for.
class TaskWait {
 public:
  /// A next frame is a wait of no seconds that goes on as of the step it ends in, so that a task that polls keeps pace
  /// with the steps rather than with the moment it began to poll.
  enum class Kind { kSeconds, kNextFrame, kFrameEnd, kCondition };
  /// `since`, for a condition, gives the tick at which it came true, which the task then goes on as of; none, when it
  /// has no tick of its own, is the moment it was found true.
  TaskWait(Kind kind, double seconds, std::function<bool()> condition,
           std::function<std::optional<int64_t>()> since = nullptr);

  bool await_ready() const { return kind_ == Kind::kCondition && condition_(); }
  void await_suspend(Task::Coroutine coroutine);
  void await_resume() const {}

 private:
  Kind kind_;
  double seconds_;
  std::function<bool()> condition_;
  std::function<std::optional<int64_t>()> since_;
};

TaskWait Seconds(double seconds);
TaskWait NextFrame();
TaskWait FrameEnd();
/// Asked once a step, and not at all after the task's owner has ended.
TaskWait Until(std::function<bool()> condition);
/// Goes on as of the moment the task ended, like what a late callback starts.
TaskWait operator co_await(const Task& task);

}  // namespace orvane
