/*
 * Looks up one sample layout through each of the loaders, times the preload callback, and follows
 * a rig's material from the catalog into the drawn batches. The catalog is the shared ground: the
 * fixture registers the layout there, and a material added halfway through a test changes what the
 * next SkelLoad binds.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/render/frame_builder.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/assets/address_manager.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/widgets/small_widgets.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class AssetsTest : public EngineTest {
 protected:
  AssetsTest() {
    // The key is the bundle's path and the asset's name joined by a slash, which is how the
    // loaders that take two arguments find it too.
    Catalog::Instance().AddLayout("sample/effects/spark", [](Node&) {});
  }
};

TEST_F(AssetsTest, EveryLoaderReachesTheCatalog) {
  const AssetBundle bundle = ABManager::Instance().GetBundle("sample/effects");
  for (const Asset& asset :
       {bundle.LoadAsset("spark"), AddressManager::GetAsset("sample/effects/spark"),
        ResourceManager::Load("sample/effects", "spark"), AssetBundleLoader().Load("sample/effects", "spark")}) {
    EXPECT_EQ(asset.Spawn(root()).name(), "spark");
  }
  EXPECT_FALSE(bundle.LoadAsset("absent"));

  EXPECT_TRUE(ABManager::Instance().IsLoaded("sample/effects"));
  ABManager::Instance().UnLoadAsset("sample/effects");
  EXPECT_FALSE(ABManager::Instance().IsLoaded("sample/effects"));
}

TEST_F(AssetsTest, APreloadReportsAfterItsPause) {
  std::vector<bool> results;
  for (const char* key : {"sample/effects/spark", "sample/effects/absent"}) {
    AddressManager::Instance().PreloadAssetAsync(key, {}, [&](bool succeeded) { results.push_back(succeeded); });
  }
  // The pause lies between 0.9 and 1.1 s. A missing key waits just as long and then reports false.
  Wait(0.9);
  EXPECT_TRUE(results.empty());
  Wait(0.2);
  EXPECT_EQ(results, (std::vector{true, false}));
}

TEST_F(AssetsTest, SkelLoadBindsTheRigsMaterialWhereTheEffectsBundleCarriesIt) {
  BuildChestRig(root().AddChild("chest"), 1, "idle", "open");
  FrameBuilder builder;
  // Builds a new frame at each call, so it shows the programs in use at that moment.
  const auto programs = [&] {
    std::vector<const Shader*> drawn;
    for (const DrawBatch& batch : builder.Build().batches()) drawn.push_back(batch.shader);
    return drawn;
  };

  // This catalog's effects bundle carries nothing, so the chest keeps the default program.
  root().AddChild("loader").Add<SkelLoad>();
  // The component does its work when a frame runs, not when it is added.
  Frame();
  EXPECT_EQ(RigUiMaterial().shader, nullptr);
  EXPECT_EQ(programs(), std::vector{&DefaultShader()});

  Catalog::Instance().AddMaterial(fmt::format("{}/{}", kEffectsBundle, kRigUiMaterial), RigUiMaterial());
  // The first loader has already run without finding a material, so a second one is needed to bind
  // it.
  root().AddChild("loader").Add<SkelLoad>();
  Frame();
  EXPECT_EQ(programs(), std::vector{FindShader(kRigUiShader)});
  EXPECT_EQ(FindShader(kRigUiShader)->blending, Blending::kPremultiplied);
}

}  // namespace
}  // namespace orvane
