/*
 * Connects the golden pass to the catalog, the live state, the home screen and the popup queue.
 * AddLayouts files the builders under the paths by which the popups are opened, and
 * RegisterGoldenPass then fills the hooks with small functions. These look up the manager or the
 * record when they are called, so they answer from the current state and not from that at
 * registration.
 */
#include "events/golden_pass/register.h"

#include "app/level_popup_features.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "events/golden_pass/dream_pass_btn.h"
#include "events/golden_pass/golden_pass.h"
#include "events/golden_pass/pass_manager.h"
#include "events/golden_pass/pass_popups.h"
#include "foundation/hooks/gold_pass_hook.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

// Sets up level 3 with 2 crowns, the starting gift and free level 1 claimed, which leaves free
// levels 2 and 3 to claim. It changes the live record in memory and does not save it here.
void OpenSamplePass() {
  Pass().passLv = 3;
  Pass().passExp = 2;
  Pass().passFreeClaimList = {0, 1};
  OpenPopup(GoldenPass::kPath);
}

void AddLayouts(Catalog& catalog) {
  catalog.AddScreen(GoldenPass::kPath, BuildGoldenPass, OpenSamplePass);
  catalog.AddScreen(BuyPassLayer::kPath, BuildBuyPassLayer);
  catalog.AddScreen(BuyPassLayer::kLevelPath, BuildBuyPassLayer);
  catalog.AddScreen(BuyPassCompleted::kPath, BuildBuyPassCompleted);
  catalog.AddScreen(BuyPassReward::kPath, BuildBuyPassReward);
  catalog.AddScreen(DreamStart::kPath, BuildDreamStart);
  catalog.AddScreen(kDreamGuidePath, BuildDreamGuide);
  catalog.AddLayout(PassManager::kButtonPath, BuildDreamPassBtn);
  catalog.AddLayout(PassManager::kCrownPath, [](Node& root) { kit::Picture(root, "icon", "icons/crown").Size(100); });
  catalog.AddLayout(GoldenPass::kUnlockEffectPath, BuildPassUnlockEffect);
  // A box looks like a RewardIcon, so that layout is looked up and shared. It must already be in
  // the catalog when RegisterGoldenPass runs.
  catalog.AddLayout(PassItem::kBoxPath, *catalog.FindLayout(RewardIcon::kPath));
}

}  // namespace

void RegisterGoldenPass() {
  AddLayouts(Catalog::Instance());
  LiveState::ExposeSave("Pass-data", [] { return &PassManager::Instance().file(); });
  GoldPassHook::Instance().is_owned = [] { return Pass().buyGoldPass; };
  // Turns false once passLv reaches kPassLevels, even if crowns are still pending in getExp.
  LevelPopupFeatures::Instance().pass_has_levels_left = [] { return Pass().passLv < kPassLevels; };
  HomeFeatures::Instance().init_pass_button = [](Node& panel) { PassManager::Instance().InitPassBtn(panel); };
  HomeFeatures::Instance().add_pass_count = [](Node& panel) { PassManager::Instance().AddPassCount(panel); };
  // The answer is passed on, so the queue learns from false that no popup was opened.
  UIPopManager::Instance().SetOpener(PopLayerName::DreamPassFinish,
                                     [] { return PassManager::Instance().FinishPassEvent(); });
}

}  // namespace orvane
