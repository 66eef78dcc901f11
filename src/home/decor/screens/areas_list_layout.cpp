/*
 * Builds the list page, its two kinds of row and the viewer's back button, and hands the widgets
 * to the components that drive them.
 */
#include "home/decor/screens/areas_list.h"
#include "home/rooms/room_cards.h"

namespace orvane {

void BuildAreaItem(Node& root) {
  const RoomCard card = BuildRoomCard(root);
  // The button and the bar share the card's corner, so the button starts hidden and AreaItem shows
  // one at a time.
  root.Add<AreaItem>(AreaItem::Widgets{
      .logoImage = card.logo,
      .viewBtn = kit::TextButton(card.corner, "viewBtn", Key("decor_view")).Size(300, 112).Hidden(),
      .loadBar = widgets::LoadBar(card.corner, "loadBar", {310, 64}),
      .titleText = card.title,
      .lockImage = card.lock,
      .kuangImage = card.frame.node(),
  });
}

// This row gets no AreaItem, so the list's item() must not be called for it.
void BuildChampionAreaItem(Node& root) {
  const RoomCard card = BuildRoomCard(root);
  card.frame->SetStyle(RoomCardFrame(kit::kReward));
  card.logo->SetPicture("decor/area/champion");
  card.title.At(0, card.title.node().position().y).Size(760, 100)->SetText(Key("decor_champions"));
  kit::Twinkles(card.logo, "twinkles", card.logo.node().size());
}

void BuildAreaViewerBackButton(Node& root) {
  const auto face = kit::CloseButton(root, "face");
  // Touches pass the face by and reach the root's Button, which takes the face's size as its own.
  face.node().SetTouchable(false);
  root.SetSize(face.node().size());
  root.SetAnchor(anchor::kTopRight);
  root.Add<Button>();
}

void BuildAreasScrollLayer(Node& root) {
  const RoomCardList page = BuildRoomCardList(root, Key("decor_areas"), kit::kTitle);
  root.Add<AreasScrollLayer>(page.list, page.close);
}

}  // namespace orvane
