/*
 * Registers the short effects and small flying icons that other code spawns by path. Most are one
 * Burst with different numbers: building the layout starts its tweens and particles at once and
 * schedules the root's removal, so whoever spawns it has nothing to clean up. The light, the icons
 * and the coin text have no such timer and stay until something else removes them.
 */
#include "engine/animation/particles.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/widgets/register.h"

namespace orvane {
namespace {

constexpr Color kPaleGold = Rgb(0xfff0a8);

/// A flash, a widening ring and a spray of stars.
struct Burst {
  /// About how far the stars get.
  float radius;
  int stars;
  // The root's whole lifetime; the glow and the ring use the first half of it.
  double seconds = 0.7;
  float gravity = 0;
  std::vector<Color> colors = {kWhite, kPaleGold, kit::kReward.top};

  void operator()(Node& root) const {
    // Both shapes grow from 0.3 of their size to all of it while they fade. With a radius of 180
    // they go from about 97 to 324 units wide in 0.35 s.
    for (const std::string_view shape : {"glow", "ring"}) {
      const auto wave = kit::Picture(root, shape, fmt::format("kit/{}", shape)).Size(radius * 1.8f).Scale(0.3f);
      wave->SetColor(kPaleGold.WithAlpha(0.8f));
      ScaleTo(wave, 1.f, seconds / 2);
      FadeTo(wave, 0, seconds / 2);
    }
    const auto life = static_cast<float>(seconds);
    // Stars grow more slowly than the burst: a radius of 85 gives about 32, and 520 about 71.
    const float star = 24 + radius * 0.09f;
    // The longest life equals `seconds`, so no star is due to outlive the root. Speeds are
    // multiples of the radius, so a wide burst spreads in the same time as a small one.
    EmitParticles(root, {0, 0},
                  {.pictures = {"kit/sparkle", "kit/sparkle", "kit/star"},
                   .colors = colors,
                   .burst = stars,
                   .life = {life * 0.6f, life},
                   .speed = {radius * 2, radius * 5},
                   .size = {star * 0.7f, star * 1.4f},
                   .gravity = gravity,
                   .drag = 4});
    root.DestroyAfter(seconds);
  }
};

Builder IconOf(std::string path) {
  // The closure owns its path, because the builder runs after registration has returned. It must
  // not move the path out, or a second icon from the same builder would have none.
  return [path = std::move(path)](Node& root) { Built(root.Add<Image>(path)).Size(160); };
}

}  // namespace

void RegisterRewardEffects() {
  const std::vector<Color> festive = {kit::kReward.top, kit::kRose.top, kit::kSky.top, kit::kGo.top, kWhite};
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("Lizi/open", Burst{.radius = 300, .stars = 30, .seconds = 0.9, .gravity = 600, .colors = festive});
  catalog.AddLayout("Lizi/bomb", Burst{.radius = 230, .stars = 16, .seconds = 0.6});
  catalog.AddLayout("Lizi/last", Burst{.radius = 200, .stars = 20});
  catalog.AddLayout("Lizi/last2", Burst{.radius = 150, .stars = 14});
  catalog.AddLayout("game_prefabs/CoinCollect", Burst{.radius = 85, .stars = 8, .seconds = 0.5});
  catalog.AddLayout("Assets/Module/book/Prefabs/RewardIn", Burst{.radius = 190, .stars = 16});
  catalog.AddLayout("Assets/Module/book/Prefabs/RewardIn_2", Burst{.radius = 260, .stars = 22});
  catalog.AddLayout("Assets/Module/book/Prefabs/RewardIn_3", Burst{.radius = 140, .stars = 10});
  catalog.AddLayout("Assets/Module/book/Prefabs/RewardIn_6", Burst{.radius = 180, .stars = 12});
  catalog.AddLayout("UI/boxreward/BoxOpen", Burst{.radius = 520, .stars = 46, .seconds = 1.2, .gravity = 700});
  catalog.AddLayout("game_prefabs/FireWork",
                    Burst{.radius = 380, .stars = 60, .seconds = 1.6, .gravity = 500, .colors = festive});

  catalog.AddLayout("Reward/RewardLight", [](Node& root) { widgets::PrizeLight(root, "light", 380).At(0, 40); });
  catalog.AddLayout("game_prefabs/coin", IconOf("icons/coin"));
  catalog.AddLayout("game_prefabs/potion", IconOf("icons/potion"));
  catalog.AddLayout("game_prefabs/expobj", IconOf("Reward/exp"));
  // The label starts without text; the code that spawns it sets the amount.
  catalog.AddLayout("game_prefabs/coinText", [](Node& root) { root.Add<Label>(kit::kBanner); });
}

}  // namespace orvane
