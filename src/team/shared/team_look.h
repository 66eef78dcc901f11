#pragma once

#include <initializer_list>

#include "foundation/kit/kit.h"
#include "team/shared/team_widgets.h"

/// The pieces that the team screens' layouts are made of.
namespace orvane::team_look {

inline constexpr kit::Tone kTone = kit::kSky;
inline constexpr kit::Tone kOwnTone{Rgb(0xf3ffdc), Rgb(0xcdf2a0), Rgb(0x7fb84e)};
inline constexpr BoxStyle kOwnCard = kit::Rimmed(kit::Matte(kOwnTone), kit::kGo.bottom, 6);

/// From the top of a page to under its title band, and to under its tabs.
inline constexpr float kHeaderHeight = 210;
inline constexpr float kPanelTop = 370;
/// Of a row in a list.
inline constexpr float kRowHeight = 170;

/// The patterned background and title band of a home page, with `emblem` on either side. Gives the title.
Built<Label> Header(Node& page, Wording title, const kit::Tone& tone, std::string_view emblem);

struct TabCaption {
  std::string_view name;
  std::string_view key;
};
/// Tabs under the title band.
Built<kit::TabBar> PageTabs(Node& page, std::string_view name, std::initializer_list<TabCaption> tabs);

Built<Image> Logo(NodeRef parent, float size, std::string_view name = "logo");
/// Left-aligned.
Built<StyledName> Name(NodeRef parent, float width);
/// The leaderboards show the places from 4 on as bare numbers; a team's member list puts them on a badge.
Built<RankBadge> Rank(NodeRef row, RankBadge::Numbers numbers = RankBadge::Numbers::kOnBadge);
/// A field that refuses all but letters, digits and spaces.
Built<TextField> CheckedField(NodeRef parent, std::string_view name, Wording hint, int max_length);
/// A value under a small caption, 190 x 120.
Built<kit::Caption> Figure(NodeRef parent, std::string_view name, Wording caption);

/// Makes `root` a card as wide as its list.
Built<RoundedBox> Card(Node& root, float height, const kit::Tone& tone = kit::kPaper);
/// Fills a card with a player's rank, portrait, name and level.
PlayerSummary Player(NodeRef card, RankBadge::Numbers numbers = RankBadge::Numbers::kOnBadge);

/// A frame around a text that floats up and fades.
Built<kit::Caption> FloatingNote(Node& root, Wording text = {});

}  // namespace orvane::team_look
