#include "game/game.h"

#include "engine/catalog/catalog.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "game/features.h"
#include "game/local_server.h"

namespace orvane {
namespace {

constexpr std::string_view kBootScene = "StartScene";
constexpr std::string_view kTitleScene = "TitleScene";

void GoOffline() {
  Device::Instance().network_reachable = false;
  Http::Instance().SetOffline(true);
}

void LoadFirstScene() {
  for (const std::string_view scene : {kBootScene, kTitleScene}) {
    if (Catalog::Instance().FindLayout(scene)) return LoadScene(scene);
  }
}

}  // namespace

Game::Game(GameOptions options) : app_(std::move(options.app)) {
  if (options.prepare) options.prepare();
  Input::Instance();
  RegisterFeatures();
  if (options.offline) {
    GoOffline();
  } else {
    ChooseTeamServer(options.team_server);
  }
  LoadFirstScene();
}

Game::~Game() = default;

}  // namespace orvane
