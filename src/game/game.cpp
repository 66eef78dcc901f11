/*
 * Assembles the game in one constructor: the app, the caller's prepare hook, storage, input,
 * features, the choice of server, and last the boot scene.
 */
#include "game/game.h"

#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/storage.h"
#include "game/features.h"
#include "game/game_files.h"
#include "game/local_server.h"

namespace orvane {
namespace {

constexpr std::string_view kBootScene = "StartScene";

void GoOffline() {
  Device::Instance().network_reachable = false;
  Http::Instance().SetOffline(true);
}

}  // namespace

Game::Game(GameOptions options) : app_(std::move(options.app)) {
  if (options.prepare) options.prepare();
  Storage::Instance().SetOwnFiles(GameFiles());
  Input::Instance();
  RegisterFeatures();
  // Offline play skips ChooseTeamServer, so the in-process server is not started here.
  if (options.offline) {
    GoOffline();
  } else {
    ChooseTeamServer(options.team_server);
  }
  LoadScene(kBootScene);
}

Game::~Game() = default;

}  // namespace orvane
