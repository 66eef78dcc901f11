/*
 * Supplies the card, the page and the scrolling shared by lists of rooms. BuildRoomCard returns
 * its parts so that the caller can fill the corner and switch the lock. Cards go in with
 * AddCardOnTop, first room first, and ScrollPastCard then works from a card's position in the
 * list.
 */
#include "home/rooms/room_cards.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"

namespace orvane {
namespace {

constexpr Vec2 kCardSize{860, 836};
constexpr Vec2 kLogoSize{810, 648};
constexpr float kLogoY = 70;
constexpr float kTitleY = -326;
constexpr float kScrollOvershoot = 150;

}  // namespace

RoomCard BuildRoomCard(Node& root) {
  root.SetSize(kCardSize);
  RoomCard card;
  card.frame = kit::Panel(root, "frame", RoomCardFrame(kit::kPaper)).Fill();
  card.logo = Built(root.AddChild("logo").Add<Image>()).Size(kLogoSize).At(0, kLogoY);
  // The title spans x from -390 to 50 and the corner from 80 to 400, so a wider title would run
  // into what the corner holds.
  card.title = kit::Text(root, "title", kit::Outlined(62)).At(-170, kTitleY).Size(440, 100);
  card.corner = Group(root, "corner").At(240, kTitleY).Size(320, 110);
  // Same size and place as the logo, so the shade covers the picture and leaves the title
  // readable.
  card.lock = kit::Panel(root, "lock", kit::Flat(kit::kShade.WithAlpha(0.4f), 36)).Size(kLogoSize).At(0, kLogoY).node();
  kit::Picture(card.lock.Hidden(), "icon", "icons/lock").Size(200);
  return card;
}

RoomCardList BuildRoomCardList(Node& root, Wording title, const kit::Tone& tone) {
  const auto page = kit::Page(root, {.title = std::move(title), .tone = tone});
  return {kit::List(page.body, "list", 40, Insets::All(48)), page.close};
}

void AddListShortcut(Node& shortcuts, std::string_view name, std::string_view icon, std::string_view page_path) {
  const auto button = kit::RoundButton(shortcuts, name, icon, kit::kTitle).Size(120);
  // The lambda keeps only a view of the path, hence the demand that the path outlive the button.
  button->OnClick(button.node(), [page_path] {
    AudioManger::PlayButtonSound();
    OpenPopup(page_path);
  });
}

Node& AddCardOnTop(ScrollView& list, std::string_view name, const Builder& builder) {
  Node& card = Build(list.content(), name, builder);
  // Each new card becomes the first child, which places it above the earlier ones.
  card.SendToBack();
  return card;
}

// A card at y = -1200 gives an offset of 150 + 1200 = 1350.
void ScrollPastCard(ScrollView& list, NodeRef card) { list.SetOffset(kScrollOvershoot - card->local_position().y); }

}  // namespace orvane
