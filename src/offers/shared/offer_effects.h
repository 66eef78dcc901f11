#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

inline constexpr std::string_view kOfferSparkle = "Assets/Module/book/Prefabs/RewardIn_3";
inline constexpr std::string_view kOfferFirework = "UI/pack/yanhua";

/// Spawns an effect over the popups, at a position in canvas units.
void SpawnOfferEffect(std::string_view path, Vec2 canvas_position);
/// Shows a reward that has been granted: its icon pops in at a canvas position, rises and fades.
void FloatRewardIcon(const RewardStep& reward, Vec2 canvas_position, float scale = 0.8f, float rise = 100);

void RegisterOfferEffects();

}  // namespace orvane
