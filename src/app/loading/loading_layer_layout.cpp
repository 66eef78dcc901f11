#include "app/loading/loading_layer_layout.h"

#include <cmath>

#include "app/loading/loading_layer.h"
#include "engine/catalog/catalog.h"
#include "engine/render/atlas.h"
#include "engine/scene/app.h"
#include "engine/scene/screen.h"
#include "foundation/kit/kit.h"
#include "foundation/util/screen_fit.h"

namespace orvane {
namespace {

// Above every popup root and tutorial, wherever the cover was made.
constexpr int kCoverSortOrder = 20000;
constexpr float kWreathDegreesPerSecond = -110;
constexpr float kWreathSize = 860;
constexpr float kMascotSize = 480;
constexpr std::string_view kCover = "title/cover";
constexpr std::string_view kWreath = "title/wreath";
constexpr std::string_view kMascot = "title/mascot";
constexpr std::string_view kLogo = "title/logo";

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
  // The backdrop is opaque and covers the screen: while the cover is whole, the arriving scene's pictures decode behind
  // it.
  root.SetHidesBeneath(true);
  kit::Background(root, "bg", kCover);

  const auto quan = Group(root, "quan").At(0, -110);
  kit::Picture(quan, "wreath", kWreath).Size(kWreathSize).node().Add<Wreath>();
  kit::Picture(quan, "mascot", kMascot).Size(kMascotSize);
  kit::Picture(root, "title", kLogo).At(0, 560);
  kit::Text(root, "loading", kit::kTitleText, Key("loading_wait")).At(0, -660).Size(900, 120);
  root.Add<LoadingLayer>();
}

void ReadLoadingLayerAhead() {
  const Catalog& catalog = Catalog::Instance();
  Atlas& atlas = Atlas::Instance();
  // Only the large pictures, which have textures of their own: the mascot would take room in the atlas's pages that the
  // arriving scene fills. The centre parts shrink with the layer's scale on narrow screens.
  const float pixels_per_unit = ScreenPixels().y / kCanvasHeight;
  const float centre = pixels_per_unit * WideScreenFitScale();
  atlas.Prefetch(catalog.Picture(kCover), ScreenPixels());
  atlas.Prefetch(catalog.Picture(kWreath), Vec2(kWreathSize * centre));
  const PictureAsset& logo = catalog.Picture(kLogo);
  atlas.Prefetch(logo, logo.size * centre);
}

}  // namespace orvane
