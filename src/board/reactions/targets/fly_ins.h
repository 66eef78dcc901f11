#pragma once

#include <string_view>

#include "board/model/cell.h"
#include "board/model/target_type.h"
#include "engine/scene/node.h"

namespace orvane {

// How collected items fly to the target bar, to a curtain's lock or to a missile. A flight removes its object when it
// ends. Destinations are in world units unless they say otherwise.

/// A picture of a piece's size, at a position in the parent.
Node& MakeFlyingPicture(NodeRef parent, std::string_view picture, Vec2 position);
/// The icon of a target, on the effect layer over a cell.
Node& MakeFlyIn(Cell cell, TargetType type);

/// How an item gets ready before it swoops to its slot.
struct SwoopStyle {
  double wind_up = 0.2;  ///< Seconds in which it dips and swells.
  float swollen_scale = 1.5f;
  float arrival_scale = 1;
};
inline constexpr SwoopStyle kChickSwoop{.wind_up = 0.3, .swollen_scale = 1.8f, .arrival_scale = 1.2f};

/// `from` decides to which side the curve swings out.
void SwoopToSlot(Node& item, Cell from, Vec2 slot, const SwoopStyle& style, Callback arrive);
void JumpCoinToSlot(Node& coin, Cell from, Vec2 slot, Callback arrive);
void JumpCookieToSlot(Node& cookie, Cell from, Vec2 slot, Callback arrive);
void JumpMonsterToSlot(Node& monster, Vec2 slot, Callback arrive);
/// Makes one coin of the end-of-level bonus, and flies it.
void FlyBonusCoin(Cell from, Vec2 slot, Callback arrive);

// These two arrivals change the game, so their timing is drawn from the rules' generator.
void JumpToLock(Node& icon, Vec2 lock, Callback arrive);
/// `nose` is in board units.
void DropIntoMissile(Node& icon, Vec2 nose, Callback arrive);

}  // namespace orvane
