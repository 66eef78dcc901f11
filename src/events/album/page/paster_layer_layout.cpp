/*
 * Builds the node trees for the set's page and for the enlarged card, and hands the page its
 * widgets. The child names matter, since PasterLayer finds a slot's parts by them, and the slots
 * must be the panel's first children, in card order.
 */
#include "events/album/cards/card_looks.h"
#include "events/album/page/paster_layer.h"

namespace orvane {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kSlotPitch{316, 410};

Built<Node> AddSlots(NodeRef paper) {
  const auto panel = Group(paper, "panel").At(0, -4);
  for (int index = 0; index < kCardsPerSet; ++index) {
    const auto slot = kit::PlainButton(panel, fmt::format("card{}", index + 1));
    // Centres the grid on the panel and fills it row by row from the top left: index 5 gives
    // column 5 % 3 - 1 = 1 and row 1 - 5 / 3 = 0, so it stands at (316, 0).
    slot.At(kSlotPitch * Vec2(index % kColumns - 1, 1 - index / kColumns));
    BuildCardParts(slot.node());
    kit::Text(slot, "detail", kit::kSmall.Sized(36)).At(0, -120).Size(236, 90);
    kit::Badge(slot, "numBan", {}, kit::kGo).At(102, -72).Size(84, 60);
  }
  return panel;
}

}  // namespace

void BuildPasterLayer(Node& root) {
  kit::Backdrop(root);
  const auto bg = Group(root, "bg").Size(1030, 1880).Hittable();
  kit::Panel(bg, "frame", kit::Matte(kit::kTitle, 72, 14)).Fill();
  const auto top = kit::Picture(bg, "topBg", "album/header_1").At(0, 738);
  const auto prize = kit::Panel(top, "prize", kit::Flat(kit::kShade.WithAlpha(0.3f), 44)).At(130, -66).Size(520, 170);
  const auto paper = kit::Panel(bg, "paper", kit::Flat(kit::kTitle.lip, 52)).At(0, -104).Size(984, 1270);

  constexpr float kFooterY = -832;
  const auto left = kit::RoundButton(bg, "leftBtn", "icons/chevron", kit::kGo).At(-340, kFooterY).Size(130);
  // Both arrows use the same picture, so the left one is flipped.
  Built(left.node().Child("icon")).Mirror();
  root.Add<PasterLayer>(PasterLayer::Widgets{
      .closeBtn = kit::CloseButton(bg).Anchor(anchor::kTopRight).At(-46, -42),
      .leftBtn = left,
      .rightBtn = kit::RoundButton(bg, "rightBtn", "icons/chevron", kit::kGo).At(340, kFooterY).Size(130),
      .pageNumText = kit::Text(bg, "pageNum", kit::Outlined(60)).At(0, kFooterY + 4).Size(460, 80),
      .topBgImage = top,
      .iconImage = kit::Picture(top, "icon", "album/icon_1").At(-320, 0).Size(290),
      .nameText = kit::Text(top, "name", kit::Outlined(68)).At(120, 92).Size(560, 96),
      .rewardRoot = kit::Row(prize, "rewardRoot", 34).At(0, 8),
      .panel = AddSlots(paper),
  });
}

void BuildPasterShowCard(Node& root) {
  // Starts fully clear, since Enlarge fades it in and PutBack fades it out again.
  kit::Backdrop(root)->SetColor(kBlack.WithAlpha(0));
  root.Add<PasterShowCard>();
}

}  // namespace orvane
