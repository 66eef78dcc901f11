/*
 * Drives the tab bar. A click or a kRefreshBtn event leads to Select, which raises the new tab,
 * lowers the old one and announces the page through kPageToView.
 */
#include "home/scene/bottom_ctrl.h"

#include "engine/tween/tween.h"
#include "foundation/events/events.h"
#include "foundation/util/screen_fit.h"
#include "foundation/util/utils.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr double kShowTime = 0.1;

}  // namespace

void BottomCtrl::OnCreated() {
  node().SetScale(ScreenFitScale());
  EventManager::AddEventListener(events::kRefreshBtn, this, &BottomCtrl::Select);
  for (int index = 0; index < std::ssize(m_pageBtns); ++index) {
    m_pageBtns[index].button->OnClick(this, [this, index] { Select(index); });
  }
}

void BottomCtrl::Select(int index) {
  // Also ends the round trip if a listener to kPageToView answers with kRefreshBtn for the same
  // page, since m_pageIndex is updated before the event goes out.
  if (index == m_pageIndex) return;
  Raise(At(m_pageBtns, index));
  // The exchange stores the new index and yields the old one, whose tab is lowered.
  Lower(m_pageBtns[std::exchange(m_pageIndex, index)]);
  if (index == static_cast<int>(HomePage::kHome)) Utils::PopScale3(startBtnBg);
  EventManager::TriggerEvent(events::kPageToView, index);
  if (index == static_cast<int>(HomePage::kAlbum)) EventManager::TriggerEvent(events::kHideTip);
}

void BottomCtrl::Lower(const Tab& tab) {
  SizeTo(tab.button, {smallWidth, height}, kShowTime);
  tab.highlight->Hide();
  // Raise's sequence lasts 0.2 s and may still be running after a quick switch. It must stop
  // before the scale is set and the new move begins.
  StopTweens(tab.icon);
  tab.icon->SetScale(1.2f);
  MoveYTo(tab.icon, 0, kShowTime);
  tab.icon->Show();
  if (tab.selected_icon) tab.selected_icon->Hide();
}

void BottomCtrl::Raise(const Tab& tab) {
  SizeTo(tab.button, {bigWidth, height}, kShowTime);
  Utils::PopScale(tab.highlight);
  // The icon overshoots to 1.8 and y = 50, then settles at 1.5 and y = 40.
  Sequence(tab.icon)
      .Append(ScaleTo(tab.icon, 1.8f, kShowTime))
      .Join(MoveYTo(tab.icon, 50, kShowTime))
      .Append(ScaleTo(tab.icon, 1.5f, kShowTime))
      .Join(MoveYTo(tab.icon, 40, kShowTime));
  if (!tab.selected_icon) return;
  tab.icon->Hide();
  tab.selected_icon->Show();
}

}  // namespace orvane
