#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/app.h"

namespace orvane {

struct GameOptions {
  /// The data folder, seed, calendar and screen.
  AppOptions app;
  /// The team and date server's address. Empty means the one in the settings, or else the stand-in server.
  std::string team_server;
  /// No server answers, and the network counts as unreachable.
  bool offline = false;
  /// Runs once the app exists and before any feature is registered: the place to read the device's facts.
  Callback prepare;
};

/// The whole game, put together: the app with every feature registered and the boot scene asked for. Whoever makes
/// it feeds it input and calls `app().Frame()`. Destroying it quits in order.
class Game {
 public:
  /// Throws DataFolderError when the data folder cannot be used.
  explicit Game(GameOptions options);
  ~Game();

  App& app() { return app_; }

 private:
  App app_;
};

}  // namespace orvane
