/*
 * Ties handles and timers to an object's life. The object holds the first reference to its
 * Lifeline and each handle adds one, so the last to let go deletes it.
 */
#include "engine/core/object.h"

#include <string_view>

#include "engine/scene/app.h"
#include "engine/scene/scheduler.h"

namespace orvane {

void Lifeline::Release() {
  if (--references == 0) delete this;
}

void FailDeadHandle(const char* where) {
  // The compiler's name for the function ends in "[with T = orvane::Node]".
  const std::string_view function = where;
  // From "[with T = orvane::Node]" this keeps "orvane::Node": 4 skips "T = ", and the final 1
  // drops the bracket.
  const size_t name = function.rfind("T = ") + 4;
  Fail("an empty or dead handle to {} was used", function.substr(name, function.size() - name - 1));
}

Object::Object() : line_(new Lifeline) {}

Object::~Object() {
  // Must come before Release(), which deletes the line when no handle remains.
  line_->alive = false;
  line_->Release();
}

TimerId Object::After(double seconds, Callback callback) {
  return App::Current().scheduler().AddTimer(this, seconds, std::nullopt, std::move(callback));
}

TimerId Object::Every(double first, double period, Callback callback) {
  return App::Current().scheduler().AddTimer(this, first, period, std::move(callback));
}

void TimerId::Cancel() {
  // A TimerId may outlive the app, and its scheduler can't be asked then.
  if (id_ != 0 && App::Running()) App::Current().scheduler().CancelTimer(id_);
  id_ = 0;
}

bool TimerId::pending() const { return id_ != 0 && App::Running() && App::Current().scheduler().HasTimer(id_); }

}  // namespace orvane
