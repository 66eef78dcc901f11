/*
 * Drives the debug menu from one table, which pairs a button's name and caption with its action.
 * The layout creates the buttons from that table, and OnCreated finds them again by name and binds
 * the actions. The actions change the save, the global state or the running board; a level jump
 * and a new difficulty share are stored before the game scene is loaded again. The menu itself is
 * passed to each action for its speed step, its typed number and its node.
 */
#include "tools/debug/test_mode.h"

#include "board/model/level_text.h"
#include "board/model/map_manager.h"
#include "board/rules/algorithm_swap.h"
#include "engine/scene/app.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_dda.h"
#include "level/algorithm_validate.h"
#include "tools/debug/readout_panels.h"

namespace orvane {
namespace {

// Steps 0 to 5 stand for speeds 1 to 6.
constexpr int kSpeedSteps = 6;
// The numeric value of the payer's rmbLevel picks the name, so the order must follow that
// enumeration.
constexpr const char* kPayerTierNames[] = {"feiR", "smallR", "middleR", "bigR", "superR"};

void Save() { SaveManager::Instance().SaveGameData(); }

void RestartLevel() { LoadScene("GameScene"); }

void JumpToLevel(std::optional<int> level) {
  if (!level) return;
  MapManager::Instance().Retry();  // Each jump says why the level cannot be played.
  if (!MapManager::Instance().GetMapData(*level)) return;
  // Nothing is changed until the map is found, so a jump to a level without one leaves the save
  // and the running level as they were. The wallet and the global state must then agree, and both
  // are set before the scene loads.
  Wallet().curLevel = Global().curLevel = *level;
  Save();
  RestartLevel();
}

void WinAtOnce() {
  EventManager::TriggerEvent(events::kCloseBlackLayer);
  AlgorithmValidate::Instance().ImmediateWin();
}

void LeaveOneMove() {
  AlgorithmSwap::Instance().SetMove(1);
  EventManager::TriggerEvent(events::kCloseBlackLayer);
}

void AddCoins() {
  SaveManager::Instance().AddCoin(10000, "test_mode");
  Save();
  // The event follows the change, so that a listener reading the wallet finds the new amount;
  // AddPotions keeps the same order.
  EventManager::TriggerEvent(events::kChangeCoin);
}

void AddPotions() {
  Wallet().potion += 1000;
  Save();
  EventManager::TriggerEvent(events::kChangePotion);
}

void RemoveAdverts() {
  // No button of this menu turns the adverts back on.
  Wallet().removeAds = true;
  Save();
}

void OpenSuperBall() {
  GameProgress& progress = SavedProgress();
  progress.superball_appear = progress.superball_open = true;
  progress.superball_count = 10;
  Save();
}

void SetDifficultyShare(std::optional<int> percent) {
  if (!percent) return;
  // The number is kept in the preferences, not in the player's save: typing 35 stores 35, and the
  // level then starts afresh.
  Preferences::SetInt("dda_percent_new", *percent);
  RestartLevel();
}

}  // namespace

std::span<const TestMode::Item> TestMode::Items() {
  // The table is static because OnCreated keeps references to its rows in the click handlers. It
  // sits inside a member function so that the actions may use the menu's private members. The name
  // only ties a row to its button and need not describe the action: "midBtn" sets the difficulty
  // share. "Faster" wraps round, from step 5 at speed 6 to step 0 at speed 1.
  static constexpr Item kItems[] = {
      {"preBtn", "Previous", [](TestMode&) { JumpToLevel(Global().curLevel - 1); }},
      {"jumpBtn", "Jump", [](TestMode& menu) { JumpToLevel(menu.TypedNumber()); }},
      {"nextBtn", "Next", [](TestMode&) { JumpToLevel(Global().curLevel + 1); }},
      {"timeScaleBtn", "Faster", [](TestMode& menu) { menu.SetSpeedStep((menu.index + 1) % kSpeedSteps); }},
      {"nomalBtn", "Normal speed", [](TestMode& menu) { menu.SetSpeedStep(0); }},
      {"resumBtn", "Restart", [](TestMode&) { RestartLevel(); }},
      {"winBtn", "Win", [](TestMode&) { WinAtOnce(); }},
      {"setMoveBtn", "One move", [](TestMode&) { LeaveOneMove(); }},
      {"lowBtn", "Reload", [](TestMode&) { RestartLevel(); }},
      {"addCoinBtn", "+10000 coins", [](TestMode&) { AddCoins(); }},
      {"addPotionBtn", "+1000 potions", [](TestMode&) { AddPotions(); }},
      {"superColorBtn", "Super ball", [](TestMode&) { OpenSuperBall(); }},
      {"colseWinStreakBtn", "Remove ads", [](TestMode&) { RemoveAdverts(); }},
      {"adSwitchBtn", "Ad values", [](TestMode&) { OpenPopup(kAdSwitchPanelPath); }},
      {"highBtn", "Statistics", [](TestMode&) { OpenPopup(kRecordPanelPath); }},
      {"midBtn", "Set share", [](TestMode& menu) { SetDifficultyShare(menu.TypedNumber()); }},
      {"autoTestBtn", "Auto test on", [](TestMode&) { Global().isOpenAutoTestMode = true; }},
      {"colseTestBtn", "Auto test off", [](TestMode&) { Global().isOpenAutoTestMode = false; }},
      {"editBtn", "Level editor", [](TestMode&) { LoadScene("EditorScene"); }},
      {"colseDebugBtn", "End debug",
       [](TestMode& menu) {
         // Speed and auto test are reset here because the buttons for them vanish with the menu.
         menu.SetSpeedStep(0);
         Global().isOpenAutoTestMode = Global().isDebug = false;
         menu.node().Hide();
       }},
  };
  return kItems;
}

void TestMode::OnCreated() {
  const RmbUserManager& payer = RmbUserManager::Instance();
  ui_.timeScaleText->SetText(fmt::format("加速 {}", App::Current().speed()));
  ui_.levelText->SetText(fmt::format("level: {}", Global().curLevel));
  ui_.moveSubText->SetText(
      fmt::format("累计内购金额:{} {}", payer.totalCount, At(kPayerTierNames, static_cast<int>(payer.rmbLevel))));
  // Every row needs a node of its name holding a Button, since the result of the search is used
  // unchecked. BuildTestMode therefore creates the buttons before it adds this component.
  for (const Item& item : Items()) {
    node().FindDeep(item.button)->Get<Button>().OnClick(this, [this, &item] { item.run(*this); });
  }
  if (!Global().isDebug) node().Hide();
}

void TestMode::OnShown() {
  // These two are read again at each showing, while the level and payer texts are set once at
  // creation.
  ui_.createSpecialText->SetText(fmt::format("失败次数:  {}", Single().createSpecialRate));
  ui_.skillText->SetText(fmt::format("dda占比: {}", AlgorithmDda::Instance().curDdaNum));
}

void TestMode::SetSpeedStep(int step) {
  // Step, app speed and label change together here, so go through this method rather than setting
  // `index` alone.
  index = step;
  App::Current().SetSpeed(index + 1);
  ui_.timeScaleText->SetText(fmt::format("加速 {}", index + 1));
}

// One field serves both the level jump and the difficulty share; an empty result makes either do
// nothing.
std::optional<int> TestMode::TypedNumber() const { return ParseEntryNumber(ui_.levelInput->text()); }

}  // namespace orvane
