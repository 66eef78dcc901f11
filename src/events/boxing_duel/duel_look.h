#pragma once

#include "events/boxing_duel/boxing_user_item.h"
#include "foundation/kit/kit.h"

// What the boxing duel's screens share in their looks.

namespace orvane {

inline constexpr kit::Tone kDuelTone = kit::ToneOf(0xe0405c);

/// The player fights from the blue corner, on the left.
enum class Corner { kBlue, kRed };

/// Upright, 300 x 360.
Built<BoxingUserItem> AddFighterCard(NodeRef parent, Corner corner);
/// A ribbon across the screen, with the fighter at one end.
Built<BoxingUserItem> AddFighterBanner(NodeRef parent, Corner corner);
/// A hidden glove that points at the other corner.
Built<Node> AddPunch(NodeRef parent, Corner corner);
/// The burst where a punch lands, which removes itself.
void BuildPunchImpact(Node& root);

}  // namespace orvane
