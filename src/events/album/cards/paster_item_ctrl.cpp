/*
 * Fills a card's face from its album data. BuildCardFace leaves the star and the ribbon hidden,
 * and Init, reached directly or through SetCard, brings them out.
 */
#include "events/album/cards/paster_item_ctrl.h"

#include "events/album/cards/card_looks.h"
#include "events/album/paster_manager.h"

namespace orvane {
namespace {

constexpr Color kDarkRed = Rgb(0x841c11);

/// White would not read on these.
bool HasPaleRibbon(int group) { return group == 1 || group == 2; }

}  // namespace

void PasterItemCtrl::Init(int group, int index) {
  const CardAddress card{group, index};
  const PasterData& data = CardDataOf(card);
  m_star = data.star;
  SetInk(RibbonTextOf(node()), HasPaleRibbon(group) ? kDarkRed : kWhite);
  node().Child("goldkuang").SetActive(data.isGold);
  // A count of 0 goes on to show the card; a negative one stops here, with the star count, ink and
  // gold frame already set.
  if (PasterManager::Instance().CountOf(card) < 0) return;
  RibbonTextOf(node()).SetText(Key(data.name));
  // PaintCard switches the ribbon on by itself but not the star, which BuildCardFace hid.
  node().Child("star").Show();
  PaintCard(node(), card);
}

void PasterItemCtrl::SetCard(std::string_view cardId) {
  if (const std::optional<CardAddress> card = ParseCardId(cardId)) Init(card->x, card->y);
}

void BuildCardFace(Node& root) {
  BuildCardParts(root);
  root.Child("star").Hide();
  root.Child("caidai").Hide();
  root.Add<PasterItemCtrl>();
}

Built<PasterItemCtrl> widgets::CardFace(NodeRef parent, std::string_view name) {
  return Build(parent, name, BuildCardFace).Get<PasterItemCtrl>();
}

}  // namespace orvane
