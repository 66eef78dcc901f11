#pragma once

#include "engine/core/singleton.h"

namespace orvane {

/// The base of a manager: made by the first Instance(), and kept until the game stops.
template <class T>
using BaseSingelton = Singleton<T>;

/// The base of a manager that runs timers, tweens or tasks across scene changes. Every singleton can own those, so it
/// needs no node in the scene.
template <class T>
using SingletonComponentBase = Singleton<T>;

}  // namespace orvane
