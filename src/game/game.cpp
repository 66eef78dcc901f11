#include "game/game.h"

#include "engine/catalog/catalog.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "game/features.h"

namespace orvane {
namespace {

constexpr std::string_view kBootScene = "StartScene";
constexpr std::string_view kTitleScene = "TitleScene";

}  // namespace

Game::Game(GameOptions options) : app_(std::move(options.app)) {
  if (options.prepare) options.prepare();
  if (options.offline) Device::Instance().network_reachable = false;
  Input::Instance();
  RegisterFeatures();
  LoadScene(Catalog::Instance().FindLayout(kBootScene) ? kBootScene : kTitleScene);
}

Game::~Game() = default;

}  // namespace orvane
