#pragma once

#include <string_view>

namespace orvane {

inline constexpr std::string_view kGameScene = "GameScene";

/// Adds the board scene and everything that is spawned in it to the catalog. It calls the four below.
void RegisterBoard();

/// Item pieces, obstacles and cell layers.
void RegisterBoardObjects();
/// The specials' visuals and all board effects.
void RegisterBoardEffects();
/// Asks the atlas to read, with the next frame drawn, the pictures of the special pieces and of their bursts, which
/// any level may make with its first move: read at full size, they serve every size a piece grows through, so the
/// first rocket does not wait for them. For the level's intro, before the board takes touches.
void ReadSpecialPicturesAhead();
/// Fly-ins and the other templates of the reactions.
void RegisterBoardReactions();
/// The widgets of a level's intro, boosters, tutorial and outcome.
void RegisterLevelFlow();

}  // namespace orvane
