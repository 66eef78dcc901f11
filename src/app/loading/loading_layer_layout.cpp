#include "app/loading/loading_layer_layout.h"

#include <cmath>

#include "app/loading/loading_layer.h"
#include "engine/scene/app.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

// Above every popup root and tutorial, wherever the cover was made.
constexpr int kCoverSortOrder = 20000;
constexpr float kWreathDegreesPerSecond = -110;

// Turns by game time, so that the arriving scene's cover carries on from where the leaving one stood.
class Wreath : public Component {
  void OnCreated() override {
    SetUpdating(true);
    OnUpdate(0);
  }
  void OnUpdate(float /*seconds*/) override {
    node().SetRotation(std::fmod(GameTime() * kWreathDegreesPerSecond, 360));
  }
};

}  // namespace

void BuildLoadingLayer(Node& root) {
  Built(root).Fill().Hittable();
  root.SetSortOrder(kCoverSortOrder);
  kit::Background(root, "bg", "title/cover");

  const auto quan = Group(root, "quan").At(0, -110);
  kit::Picture(quan, "wreath", "title/wreath").Size(860).node().Add<Wreath>();
  kit::Picture(quan, "mascot", "title/mascot").Size(480);
  kit::Picture(root, "title", "title/logo").At(0, 560);
  kit::Text(root, "loading", kit::kTitleText, Key("loading_wait")).At(0, -660).Size(900, 120);
  root.Add<LoadingLayer>();
}

}  // namespace orvane
