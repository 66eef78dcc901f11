#pragma once

#include "foundation/kit/kit.h"

namespace orvane {

/// A room's framed picture over its title, for the room list and the areas list.
struct RoomCard {
  Built<RoundedBox> frame;
  Built<Image> logo;
  Built<Label> title;
  /// 320 x 110, beside the title.
  Built<Node> corner;
  /// Hidden at first.
  Built<Node> lock;
};

RoomCard BuildRoomCard(Node& root);
constexpr BoxStyle RoomCardFrame(const kit::Tone& tone) { return kit::Matte(tone, 56, 14); }

/// A page with an empty list of cards.
struct RoomCardList {
  Built<ScrollView> list;
  Built<Button> close;
};

RoomCardList BuildRoomCardList(Node& root, Wording title, const kit::Tone& tone);

/// The round button of the home screen that opens such a page. The path must outlive it.
void AddListShortcut(Node& shortcuts, std::string_view name, std::string_view icon, std::string_view page_path);

/// Lists grow upwards, so that the first room is at the bottom.
Node& AddCardOnTop(ScrollView& list, std::string_view name, const Builder& builder);
/// Puts a card just out of sight, which shows the one beneath it at the top of the list.
void ScrollPastCard(ScrollView& list, NodeRef card);

/// For ScrollView::SetProgress.
inline constexpr float kListTop = 0;
inline constexpr float kListBottom = 1;
inline constexpr double kPauseBeforeListScroll = 0.1;

}  // namespace orvane
