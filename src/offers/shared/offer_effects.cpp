/*
 * Builds and spawns the short-lived effects that offers show over their popups.
 * RegisterOfferEffects puts the firework's builder in the catalog, and has to run before anything
 * spawns kOfferFirework by its path. FloatRewardIcon goes through SpawnOfferEffect to set a
 * sparkle where the reward's icon appears.
 */
#include "offers/shared/offer_effects.h"

#include "engine/animation/particles.h"
#include "engine/catalog/catalog.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

void BuildFirework(Node& root) {
  constexpr float kLongestLife = 1.3f;
  root.Add<Particles>(ParticleStyle{.pictures = {"kit/star", "kit/sparkle", "kit/dot"},
                                    .colors = {kit::kReward.top, kit::kRose.top, kit::kSky.top, kWhite},
                                    .burst = 48,
                                    .life = {0.8f, kLongestLife},
                                    .speed = {260, 640},
                                    .size = {20, 44},
                                    .gravity = 260,
                                    .drag = 2.6f});
  // The particles leave in one burst and live 0.8 to 1.3 seconds, so removing the node at the
  // longest life cuts none of them off and leaves no empty node behind.
  root.DestroyAfter(kLongestLife);
}

}  // namespace

void SpawnOfferEffect(std::string_view path, Vec2 canvas_position) {
  OpenPopup(path).SetCanvasPosition(canvas_position);
}

void FloatRewardIcon(const RewardStep& reward, Vec2 canvas_position, float scale, float rise) {
  AudioManger::PlaySound("reward2");
  Node& icon = OpenPopup(RewardIcon::kPath);
  icon.Get<RewardIcon>().InitStep(reward);
  icon.SetCanvasPosition(canvas_position);
  Utils::PopAndFloatAway(icon, {.scale = scale, .seconds = 0.7, .rise = rise, .fade_delay = 0.3});
  SpawnOfferEffect(kOfferSparkle, canvas_position);
}

void RegisterOfferEffects() { Catalog::Instance().AddLayout(kOfferFirework, BuildFirework); }

}  // namespace orvane
