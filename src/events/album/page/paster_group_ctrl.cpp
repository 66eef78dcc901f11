/*
 * Shows one set as a tile: picture and name come from the set's table entry, progress and paid
 * state from PasterManager, which is asked afresh at each refresh.
 */
#include "events/album/page/paster_group_ctrl.h"

#include "events/album/cards/card_looks.h"
#include "events/album/page/paster_layer.h"
#include "events/album/paster_manager.h"

namespace orvane {

void PasterGroupCtrl::OnCreated() { ui_.button->OnClick(this, &PasterGroupCtrl::OpenSet); }

void PasterGroupCtrl::InitUi(const PasterGroup& data, int index) {
  // Has to be set before ShowProgress below, which asks the manager about curIndex; until then it
  // is 0 and would name the first set.
  curIndex = index;
  ui_.iconImage->SetPicture(data.iconSprite);
  ui_.detailText->SetText(Key(data.detail));
  SetInk(*ui_.detailText, data.text_color());
  ShowProgress();
}

void PasterGroupCtrl::ShowProgress() {
  PasterManager& album = PasterManager::Instance();
  ui_.barImage->SetCount(album.GetPasterListCount(curIndex), kCardsPerSet);
  const bool paid = album.HasRewardGroup(curIndex);
  ui_.barImage->node().SetActive(!paid);
  ui_.gouObj->SetActive(paid);
}

void PasterGroupCtrl::AddNewCard() {
  ShowProgress();
  ui_.newObj->Show();
}

void PasterGroupCtrl::OpenSet() {
  PasterLayer::Open(curIndex);
  ui_.newObj->Hide();
}

}  // namespace orvane
