#pragma once

#include <functional>

namespace orvane {

/// The store's own dialog for rating the game.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  /// `done`, which may be empty, runs later on the main thread. A store never tells whether the player rated.
  virtual void Request(std::function<void(bool succeeded)> done) = 0;
};

}  // namespace orvane
