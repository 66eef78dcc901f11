#pragma once

#include <functional>
#include <thread>

namespace orvane {

/// Runs `callback` on another thread, as a real service would, but waits for it, so that a run stays repeatable.
inline void CallOnWorkerThread(const std::function<void()>& callback) { std::thread(callback).join(); }

}  // namespace orvane
