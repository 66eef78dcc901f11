/*
 * Runs the booster bar from tap to strike. UseTool decides between the tutorial, the purchase
 * screen, closing the panel and selecting; after a selection, BoostClick takes the tapped cell,
 * charges for the booster, fires it and closes the panel. m_toolIndex holds the selection and
 * steers both the badges and what a tap means, so it has to be set or cleared before ShowButton
 * runs. The counts in m_toolNums are a copy of the save's, refreshed by OnChangeCoin.
 */
#include "level/boosters/game_tool_ctrl.h"

#include "board/board_hooks.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_guide.h"
#include "level/algorithm_validate.h"
#include "level/boosters/tool_panel.h"

namespace orvane {
namespace {

/// Purchases count the three boosters of the start popup first.
constexpr int kFirstBarPurchase = 3;
/// Over the board, so that its cells take no taps.
constexpr int kDicePanelOrder = 8;

}  // namespace

void GameToolCtrl::OnStarted() {
  EventManager::AddEventListener(events::kHidePanel, this, &GameToolCtrl::HidePanel);
  EventManager::AddEventListener(events::kBoostClick, this, [this](Vec2 position) { BoostClick(position); });
  EventManager::AddEventListener(events::kBuyToolAction, this, [this](int bought) { BuyToolAction(bought); });
  EventManager::AddEventListener(events::kChangeCoin, this, &GameToolCtrl::OnChangeCoin);
  for (int index = 0; index < kBarBoosterCount; ++index) {
    const Handle<Button>& button = ui_.m_toolBtns[index].button;
    button->OnClick(this, [this, index] { UseTool(index); });
    kit::SetAvailable(button, IsUnlocked(index), kit::kFrame);
    // Free on the unlocking level alone: the hammer is free on level 8 and needs stock from level
    // 9 on.
    m_toolFree[index] = Global().curLevel == kBarBoosters[index].unlock_level;
  }
  OnChangeCoin();
}

bool GameToolCtrl::IsUnlocked(int index) const { return Global().curLevel >= kBarBoosters[index].unlock_level; }

void GameToolCtrl::ShowButton(int index) {
  const Slot& slot = ui_.m_toolBtns[index];
  const bool unlocked = IsUnlocked(index);
  const int count = m_toolNums[index];
  slot.icon->SetActive(unlocked);
  slot.suo->SetActive(!unlocked);
  slot.freebg->SetActive(m_toolFree[index]);
  // The badge is hidden while its booster is selected.
  slot.numbg->node().SetActive(unlocked && !m_toolFree[index] && m_toolIndex != index);
  slot.numbg->SetText(count > 0 ? std::to_string(count) : "");
  slot.plus->SetActive(count <= 0);
  kit::SetTone(slot.numbg, count > 0 ? kit::kAlert : kit::kGo);
}

void GameToolCtrl::SetToolFree(int index) {
  m_toolFree[index] = true;
  ShowButton(index);
}

void GameToolCtrl::OnChangeCoin() {
  for (int index = 0; index < kBarBoosterCount; ++index) {
    m_toolNums[index] = SaveManager::Instance().GetTool(kBarBoosters[index].reward).num;
    ShowButton(index);
  }
}

void GameToolCtrl::BuyToolAction(int bought) {
  // Purchase 3 becomes slot 0 and purchase 6 slot 3. The start popup's 0 to 2 turn negative and
  // are ignored.
  const int index = bought - kFirstBarPurchase;
  if (index < 0 || index >= kBarBoosterCount) return;
  // Must come before UseTool, which would otherwise still see a count of 0 and open the purchase
  // screen again.
  OnChangeCoin();
  UseTool(index);
}

void GameToolCtrl::UseTool(int index) {
  const GameControl& board = GameControl::Current();
  if (!board.m_touchEnble || board.m_coloring > 0 || board.m_gaming || !AlgorithmValidate::Instance().InPlay()) return;
  AudioManger::PlayButtonSound();

  if (m_toolFree[index] && AlgorithmGuide::Instance().GuideSwitch) return FollowTutorial(index);
  // Checked before the selection, so a tap on an empty booster leads to the purchase screen even
  // while another one is selected.
  if (!m_toolFree[index] && m_toolNums[index] <= 0) {
    return LevelScreens::Instance().show_booster_purchase(kFirstBarPurchase + index);
  }
  // Tests whether there is a selection, not its value, so slot 0 counts too. Any stocked or free
  // button closes the panel; it doesn't switch boosters.
  if (m_toolIndex) return HidePanel();
  Select(index);
  ShowPanel(index);
}

void GameToolCtrl::Select(int index) {
  m_toolIndex = index;
  GameControl::Current().m_boardLayer->Show();
}

void GameToolCtrl::FollowTutorial(int index) {
  AlgorithmGuide& guide = AlgorithmGuide::Instance();
  Select(index);
  guide.HideGuide();
  guide.ShowGuide();
  // The other boosters wait for a tap on a marked cell, without the panel.
  if (index != kDiceBooster) return;

  ShowPanel(index);
  HoldDiceSelected(true);
  // BoostClick has to find this set, for its tutorial branch is what lifts the hold on the dice.
  guide.GuideSwitch = true;
  GameControl::Current().Guide_Arr[{0, 0}] = true;
  dice_arrow_ = guide.AddJianTou(ui_.m_toolPanel);
}

// Leaves the panel's shuffle button as the only way on.
void GameToolCtrl::HoldDiceSelected(bool hold) {
  ui_.m_toolPanel->SetCancellable(!hold);
  ui_.m_toolBtns[kDiceBooster].button->SetEnabled(!hold);
  if (!hold && dice_arrow_) dice_arrow_->Destroy();
}

void GameToolCtrl::ShowPanel(int index) {
  ToolPanel& panel = *ui_.m_toolPanel;
  panel.node().Show();
  panel.SetLightPos(button(index).world_position());
  panel.SetTitle(index);
  if (index == kDiceBooster) panel.node().SetSortOrder(kDicePanelOrder);
  // The button now belongs to the panel, so each way out has to go through HidePanel, which gives
  // it back to its holder.
  button(index).SetParent(panel.node());
  ShowButton(index);
}

void GameToolCtrl::HidePanel() {
  if (!m_toolIndex) return;
  // Clears the selection first, so that ShowButton below can bring the badge back. With nothing
  // selected the method has already returned, so calling it twice does no harm.
  const int index = *std::exchange(m_toolIndex, std::nullopt);
  Node& returning = button(index);
  returning.SetParent(*ui_.m_toolBtns[index].holder, Keep::kLocalPlace);
  returning.SetPosition({0, 0});
  returning.SetScale(1);
  ShowButton(index);

  ui_.m_toolPanel->node().Hide();
  // Undoes the order that ShowPanel sets for the dice.
  ui_.m_toolPanel->node().SetSortOrder(std::nullopt);
  GameControl::Current().m_boardLayer->Hide();
}

void GameToolCtrl::BoostClick(Vec2 position) {
  if (!m_toolIndex) return;
  if (!AlgorithmValidate::Instance().InPlay()) return HidePanel();
  const int index = *m_toolIndex;
  const Cell cell = Cell::FromVec(position);

  if (AlgorithmGuide& guide = AlgorithmGuide::Instance(); guide.GuideSwitch) {
    bool& marked = GameControl::Current().Guide_Arr[cell];
    // During the tutorial a tap off the marked cell is ignored and the booster stays selected. The
    // dice strike no single cell, so they pass.
    if (index != kDiceBooster && !marked) return;
    marked = false;
    guide.GuideSwitch = false;
    guide.HideGuide();
    if (index == kDiceBooster) HoldDiceSelected(false);
  }

  // Charged before the save below, so that the spent booster is written with it. HidePanel comes
  // last and redraws the button with the lowered count.
  if (!m_toolFree[index]) Charge(index);
  FireBarBooster(kBarBoosters[index], cell, button(index).world_position());
  SaveManager::Instance().SaveGameData();
  HidePanel();
}

void GameToolCtrl::Charge(int index) {
  // Numbered from 1, so slot 0 reports boost_1.
  QuilloSdk::Instance().UseBoostsEvent(fmt::format("boost_{}", index + 1));
  SaveManager& saves = SaveManager::Instance();
  const RewardType type = kBarBoosters[index].reward;
  // No countdown shows these boosters' windows, so nothing else ever closes one.
  saves.GetTool(type).CloseSpentWindow();
  saves.UseTool(type, 1);
  // Keeps the shown count in step without reading the save again.
  --m_toolNums[index];
}

}  // namespace orvane
