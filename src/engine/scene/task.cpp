/*
 * Connects coroutines to the scheduler through a TaskState that the promise, the Task handles and
 * pending callbacks share. A wait moves its condition into that state on suspending; waits of
 * seconds or a next frame also set a timer that resumes the task.
 */
#include "engine/scene/task.h"

#include "engine/scene/scheduler.h"

namespace orvane {

bool Task::running() const { return state_ && state_->coroutine && !state_->stopped && state_->owner.alive(); }

void Task::Stop() {
  // The copy keeps the state alive even if unwinding destroys this Task.
  if (state_) std::shared_ptr(state_)->Discard();
}

Task::promise_type::promise_type(Start, Owner owner) : state_(std::make_shared<TaskState>(std::move(owner))) {}

Task::promise_type::~promise_type() {
  // The state can outlive the coroutine's frame, so it must not keep a handle to it.
  state_->coroutine = nullptr;
  state_->condition = nullptr;
}

Task Task::promise_type::get_return_object() {
  state_->coroutine = Coroutine::from_promise(*this);
  App::Current().scheduler().AddTask(state_);
  return Task(state_);
}

// Only a normal end sets this; a task that was stopped or threw leaves it empty.
void Task::promise_type::return_void() { state_->ended = App::Current().scheduler().moment(); }

void Task::promise_type::unhandled_exception() {
  // Rethrows the exception in flight so that RunGuarded can catch it.
  RunGuarded([] { throw; });
}

TaskWait::TaskWait(Kind kind, double seconds, std::function<bool()> condition,
                   std::function<std::optional<int64_t>()> since)
    : kind_(kind), seconds_(seconds), condition_(std::move(condition)), since_(std::move(since)) {}

void TaskWait::await_suspend(Task::Coroutine coroutine) {
  const std::shared_ptr<TaskState>& task = coroutine.promise().state();
  task->waiting_for = kind_;
  // Counted before AddAwait notes the number, by which stale entries are told apart.
  ++task->waits;
  // A wait is awaited once, so what it holds moves to the task.
  task->condition = std::move(condition_);
  task->since = std::move(since_);
  Scheduler& scheduler = App::Current().scheduler();
  if (task->since) scheduler.AddAwait(task);
  if (kind_ == Kind::kSeconds) {
    scheduler.AddTimer(task->owner, seconds_, std::nullopt, [task] { task->Resume(); });
  } else if (kind_ == Kind::kNextFrame) {
    scheduler.AtNextStep(task->owner, [task] { task->Resume(); });
  }
}

TaskWait Seconds(double seconds) { return {TaskWait::Kind::kSeconds, seconds, nullptr}; }

TaskWait NextFrame() { return {TaskWait::Kind::kNextFrame, 0, nullptr}; }

TaskWait FrameEnd() { return {TaskWait::Kind::kFrameEnd, 0, nullptr}; }

TaskWait Until(std::function<bool()> condition) { return {TaskWait::Kind::kCondition, 0, std::move(condition)}; }

TaskWait operator co_await(const Task& task) {
  const std::shared_ptr<TaskState> state = task.state_;
  // An empty Task is not running, so awaiting it goes straight on.
  return {TaskWait::Kind::kCondition, 0, [task] { return !task.running(); },
          [state] { return state ? state->ended : std::nullopt; }};
}

}  // namespace orvane
