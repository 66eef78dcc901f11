/*
 * Lists the cards that can be asked for and lets the player pick one. Items and page do not call
 * each other about the choice; they share the kRequestCardTeam event, which carries the chosen id,
 * or an empty one when the choice is withdrawn. Each item hears it and resets itself, which keeps
 * the choice single.
 */
#include "events/album/trading/request_card_ctrl.h"

#include "events/album/cards/card_looks.h"
#include "events/album/cards/paster_item_ctrl.h"
#include "events/album/paster_manager.h"
#include "foundation/events/events.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

std::vector<CardAddress> RequestableCards(int set) {
  std::vector<CardAddress> cards;
  for (int index = 0; index < kCardsPerSet; ++index) {
    const CardAddress card{set, index};
    if (!CardDataOf(card).isGold && PasterManager::Instance().CountOf(card) == 0) cards.push_back(card);
  }
  return cards;
}

void AddSetHeader(Node& list, int set) {
  const PasterManager& album = PasterManager::Instance();
  const PasterGroup& data = album.GetGroupData(set);
  Node& header = Build(list, fmt::format("set{}", set + 1), [set](Node& root) { BuildRequestSetHeader(root, set); });
  header.Child("nameText").Get<Label>().SetText(Key(data.detail));
  header.Child("numText").Get<Label>().SetText(fmt::format("{}/{}", album.GetPasterListCount(set), kCardsPerSet));
  ShowRewardIcons(header.Child("rewardRoot"), data.reward, 0.56f);
}

}  // namespace

void RequestCardCtrl::OnCreated() {
  BaseUI::OnCreated();
  ui_.closeBtn->OnClick(this, &RequestCardCtrl::OnCloseEvent);
  ui_.requestBtn->OnClick(this, &RequestCardCtrl::OnRequest);
  // Nothing is chosen yet, so the button starts out unavailable.
  OnChoice({});
  EventManager::AddEventListener(events::kRequestCardTeam, this, &RequestCardCtrl::OnChoice);
  for (int set = 0; set < kAlbumSets; ++set) AddSet(set);
  ui_.empty_note->SetActive(ui_.list->child_count() == 0);
}

void RequestCardCtrl::AddSet(int set) {
  const std::vector<CardAddress> cards = RequestableCards(set);
  // A set with nothing to ask for adds neither header nor row. The list therefore stays empty when
  // no set has such a card, and that brings up the note.
  if (cards.empty()) return;
  AddSetHeader(*ui_.list, set);
  Node& row = Build(ui_.list, fmt::format("cards{}", set + 1), BuildRequestCardRow);
  for (const CardAddress card : cards) {
    Node& item = Build(row, "card" + CardIdOf(card), BuildRequestCardItem);
    item.Child("card").Get<PasterItemCtrl>().Init(card.x, card.y);
    item.Get<RequestCardItemCtrl>().SetCardId(CardIdOf(card));
  }
}

void RequestCardCtrl::OnChoice(const std::string& cardId) {
  selectId = cardId;
  kit::SetAvailable(ui_.requestBtn, !selectId.empty());
}

void RequestCardCtrl::OnRequest() {
  if (isClosing) return;
  OnCloseEvent();
  // The popup closes even when no id is chosen; only the request is left out.
  if (!selectId.empty() && callBack) callBack(selectId);
}

void RequestCardItemCtrl::OnCreated() {
  node().Get<Button>().OnClick(this, &RequestCardItemCtrl::OnTap);
  EventManager::AddEventListener(events::kRequestCardTeam, this, &RequestCardItemCtrl::OnChoice);
}

void RequestCardItemCtrl::OnTap() {
  // Worked out before the event, because the event also reaches this item's own OnChoice, which
  // clears isSelect and hides the mark. For the same reason the flag and the mark are set only
  // after it.
  const bool chosen = !isSelect;
  EventManager::TriggerEvent(events::kRequestCardTeam, chosen ? cardId : std::string());
  isSelect = chosen;
  if (chosen) {
    // OnChoice has just shaded every item, this one included.
    shadowObj->Hide();
    Utils::PopScale(gouObj);
  }
  const Tween bounce = Sequence(this);
  for (const float scale : {1.05f, 0.95f, 1.f}) bounce.Append(ScaleTo(this, scale, 0.1));
}

void RequestCardItemCtrl::OnChoice(const std::string& chosen) {
  isSelect = false;
  gouObj->Hide();
  shadowObj->SetActive(!chosen.empty());
}

}  // namespace orvane
