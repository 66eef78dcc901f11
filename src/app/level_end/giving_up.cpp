/*
 * Holds what the popups for giving up a level share: the two panels, the switch between them and
 * the loss itself. The warning is built hidden together with the popup. WarnFirst turns to it once
 * if something is at stake, and the caller goes on to ForfeitStakes when it returns false.
 */
#include "app/level_end/giving_up.h"

#include <algorithm>

#include "app/level_popup_features.h"
#include "app/streak/win_streak.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

void BuildGeneralWarning(Node& panel) {
  kit::Rays(panel, "rays", kit::kAlert.top).At(0, 80).Size(420);
  // The streak may be 0 here, as the panel is built whether or not a streak exists, so the picture
  // is chosen from at least 1.
  kit::Picture(panel, "box", StreakBoxPath(std::clamp(Single().winCount, 1, kMaxWinStreak))).At(0, 80).Size(270);
  kit::Picture(panel, "cross", "icons/cross").At(120, -10).Size(130);
  kit::Text(panel, "Text", kit::kBody, Key("give_up_warning")).At(0, -180).Size(740, 140);
  panel.Add<Rig>().Define("tremble", clips::Sway("box", 6, 0.8)).Loop("tremble");
}

}  // namespace

bool GiveUpPanels::WarnFirst() const {
  const auto& costs = LevelPopupFeatures::Instance().give_up_costs;
  const bool at_stake = costs ? costs() : Global().bookScore > 0 || Single().winCount > 0;
  // Once the question is hidden this returns false, which lets the second tap through.
  if (!question->active() || !at_stake) return false;
  question->Hide();
  warning->Show();
  return true;
}

GiveUpPanels AddGiveUpPanels(NodeRef paper) {
  const GiveUpPanels panels{.question = Group(paper, "panel1").Size(kGiveUpWarningSize),
                            .warning = Group(paper, "panel2").Size(kGiveUpWarningSize).Hidden()};
  const auto& build_warning = LevelPopupFeatures::Instance().build_give_up_warning;
  build_warning ? build_warning(*panels.warning) : BuildGeneralWarning(*panels.warning);
  return panels;
}

void ForfeitStakes() {
  Single().winCount = 0;
  Global().bookScore = 0;
  SaveManager::Instance().SaveGameData();
}

}  // namespace orvane
