/*
 * Turns taps on the panel, the shuffle button and the cell catchers into events, and fills in the
 * selected booster's texts.
 */
#include "level/boosters/tool_panel.h"

#include "engine/input/pointer.h"
#include "foundation/events/events.h"
#include "level/boosters/bar_boosters.h"

namespace orvane {

void ToolPanel::OnCreated() {
  node().Get<Button>().OnClick(this, [] { EventManager::TriggerEvent(events::kHidePanel); });
  // Shares its event with the cell catchers, which send their own cell.
  ui_.shuffleBtn->OnClick(this, [] { EventManager::TriggerEvent(events::kBoostClick, {0, 0}); });
}

void ToolPanel::SetTitle(int index) {
  // `index` has to be a valid place in kBarBoosters.
  const BarBooster& booster = kBarBoosters[index];
  ui_.m_icon->SetPicture(RewardIconPath(booster.reward));
  ui_.m_title->SetText(Key(booster.title_key));
  ui_.m_detailText->SetText(Key(booster.detail_key));
  ui_.shuffleBtn->node().parent().SetActive(index == kDiceBooster);
}

void Board::OnAttached() {
  node().SetSize({kCellSize, kCellSize});
  Touches(node()).on_click.Add(
      this, [this](const Pointer&) { EventManager::TriggerEvent(events::kBoostClick, Cell{row, col}.ToVec()); });
}

}  // namespace orvane
