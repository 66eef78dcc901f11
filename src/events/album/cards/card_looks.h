#pragma once

#include <string_view>

#include "events/album/paster_data.h"
#include "foundation/kit/kit.h"

namespace orvane {

inline constexpr Vec2 kCardSize{300, 380};
inline constexpr kit::Tone kAlbumTone = kit::ToneOf(0xc8479b);

/// Gives `root` the parts of a card: "icon", "goldkuang", "caidai" with its "detail2", "star" and "new".
void BuildCardParts(Node& root);
/// Shows a card's picture, stars, ribbon and gold frame on those parts; or only its empty place in the album.
void PaintCard(Node& root, CardAddress card, bool as_empty_place = false);
Label& RibbonTextOf(Node& card);

/// Colours an outlined label, with whichever outline sets that colour off.
void SetInk(Label& label, Color color);

/// Replaces the children of a row with an icon for each reward.
void ShowRewardIcons(Node& row, const std::vector<RewardStep>& rewards, float scale);

/// A "tap to go on" line for the foot of a full-screen show. Hidden at first.
Built<Node> AddTapHint(NodeRef parent, Wording wording);

}  // namespace orvane
