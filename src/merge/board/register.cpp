/*
 * Connects the merge event to the layout catalog, the home schedule, the popup queue and the win
 * popups. RegisterMergeBoard exposes the save, then adds the layouts, then fills the home and
 * popup hooks. Most of what is registered are functions that run later and read MergeRecord or
 * MergeManager at that moment, so a season that opens or closes after registration is still seen
 * correctly.
 */
#include "merge/board/register.h"

#include "app/level_popup_features.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "engine/tween/tween.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/widgets/small_widgets.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"
#include "merge/board/merge_board.h"
#include "merge/board/merge_detail.h"
#include "merge/board/merge_look.h"
#include "merge/board/merge_manager.h"
#include "merge/board/merge_shop.h"
#include "merge/shared/merge_home_button.h"
#include "merge/shared/merge_popups.h"

namespace orvane {
namespace {

constexpr std::string_view kButtonPath = "UI/merge/mergeBtn2";
constexpr std::string_view kBadgePath = "UI/merge/Image";

/// Screens opened from the driver get a running season, which a new player would not have.
void EnsureSeason() {
  MergeConfigData& record = MergeRecord();
  // A running season is left alone; only a closed one is set up and reset, so opening a screen
  // does not wipe the board.
  if (!record.merge_open) {
    record.start_month = Now().month();
    record.merge_type = 1;
    MergeManager::Instance().ResetAllData();
  }
}

/// The same, past the first-time guide, for the popups that open over the board.
void EnsureSeasonPastGuide() {
  EnsureSeason();
  // Set on every call, also when the season was already running.
  MergeRecord().guide_index = 3;
}

void BuildEnergyTrail(Node& root) {
  kit::Picture(root, "glow", "kit/glow").Size(90);
  kit::Picture(root, "energy", "UI/merge/energy").Size(64);
}

// The ring grows from 0.4 to 1.8 of its size in 0.5, while its fade starts at 0.2 and ends at 0.8,
// well within the 2 given to AutoDestroy.
void BuildUnlockBurst(Node& root) {
  root.Add<AutoDestroy>(2);
  const auto ring = kit::Picture(root, "ring", "kit/glow").Size(120);
  ring.Scale(0.4f);
  ScaleTo(ring, 1.8f, 0.5);
  FadeTo(ring, 0, 0.6).Delay(0.2);
  kit::Confetti(root);
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  // The path is kept as a view, so its text must outlive the catalog entry; the kPath constants
  // do.
  const auto with_season = [](std::string_view path) {
    return [path] {
      EnsureSeason();
      OpenPopup(path);
    };
  };
  catalog.AddScreen(MergeControl::kPath, BuildMergeScene, with_season(MergeControl::kPath));
  // The board opens under the shop because a purchase needs MergeControl::Instance; without it
  // MergeShopItem::OnBuy stops at the "merge_no_space" tip.
  catalog.AddScreen(MergeShop::kPath, BuildMergeShop, [] {
    EnsureSeasonPastGuide();
    OpenPopup(MergeControl::kPath);
    OpenPopup(MergeShop::kPath);
  });
  // Kind 2 has levels 2 and 3 unlocked first, whatever the save holds, and the popup is then set
  // to kind 2, level 3.
  catalog.AddScreen(MergeDetailLayer::kPath, BuildMergeDetailLayer, [] {
    EnsureSeasonPastGuide();
    MergeManager::Instance().UnlockItem(2, 2);
    MergeManager::Instance().UnlockItem(2, 3);
    OpenPopup<MergeDetailLayer>(MergeDetailLayer::kPath).Init(2, 3);
  });
  // This guide and the next are built from fixed texts and pictures, so they are added without an
  // opener that prepares a season.
  catalog.AddScreen("UI/merge/MergeGuide1", [](Node& root) {
    BuildMergeGuideLayer(root, {.title = "merge_out_of_boxes",
                                .hint = "merge_out_of_boxes_hint",
                                .stock_picture = "Reward/box_2_small",
                                .tone = kMergeTone});
  });
  catalog.AddScreen("UI/merge/MergeGuide2", [](Node& root) {
    BuildMergeRules(root, "merge_rules", kMergeTitleTone,
                    {MergeRule{"UI/merge/box_button", "", "UI/merge/item/1_2", "merge_rule_box"},
                     MergeRule{"UI/merge/item/1_2", "UI/merge/item/1_2", "UI/merge/item/1_3", "merge_rule_merge"},
                     MergeRule{"UI/merge/item/1_3", "", "UI/merge/energy", "merge_rule_order"},
                     MergeRule{"UI/merge/energy", "", "UI/merge/reward2", "merge_rule_unlock"}});
  });
  catalog.AddLayout(MergeItem::kPath, BuildMergeItem);
  catalog.AddLayout(MergeOrderItem::kPath, BuildMergeOrderItem);
  catalog.AddLayout(std::string(MergeOrderItem::kPath) + "/slot", BuildMergeOrderSlot);
  catalog.AddLayout("UI/merge/MergeShopItem", BuildMergeShopItem);
  catalog.AddLayout("FlowerTrail2", BuildEnergyTrail);
  catalog.AddLayout("bubble", BuildUnlockBurst);
  // The button receives its stock as a function and the event that reports a change, so it does
  // not have to know the merge record.
  catalog.AddLayout(kButtonPath, [](Node& root) {
    BuildMergeHomeButton(root, "UI/merge/home_icon", kMergeTone,
                         {.board_path = MergeControl::kPath, .stock_changed = events::kChangeMergeBoxNum, .stock = [] {
                            return MergeRecord().mergeBoxNum;
                          }});
  });
  catalog.AddLayout(kBadgePath, ProgressBadgeLayout("Reward/box_2_small"));
}

void PlugIntoHome() {
  HomeFeatures& home = HomeFeatures::Instance();
  home.schedule[ScheduleStep::kMerge] = [](const HomePanels& panels) {
    // A closed season adds nothing to the home screen. A new one also puts the board at the front
    // of the popup list, and both a new and a running one get the button.
    const MergeSeasonStep step = MergeManager::Instance().ScheduleSeason(Global().curLevel, Now());
    if (step == MergeSeasonStep::kClosed) return;
    if (step == MergeSeasonStep::kNewSeason) UIPopManager::Instance().AddPopListFirst(PopLayerName::Merge);
    AddHomeButton(panels.left, kButtonPath, "MergeBtn");
  };
  home.progress[ProgressStep::kMerge] = [](const HomePanels& panels) {
    // An open season holds the popups a moment even when the level won no items, as the ice-cream game does.
    if (!MergeRecord().merge_open) return false;
    // "MergeBtn" is the name given to the button in the schedule step above; change the two
    // together.
    FlyWonItems(panels.left, "MergeBtn", kBadgePath);
    return true;
  };
  // The queue lists the board, so that the next popup comes when it closes.
  UIPopManager::Instance().SetOpener(PopLayerName::Merge, [] {
    // GetOrAdd keeps a UIInterface that the popup already has instead of adding a second one.
    OpenPopup(MergeControl::kPath).GetOrAdd<UIInterface>();
    return true;
  });

  LevelPopupFeatures& popups = LevelPopupFeatures::Instance();
  // Passed as a function, not a value, because the season may open or close long after
  // registration.
  popups.merge_open = [] { return MergeRecord().merge_open; };
  popups.add_merge_boxes = [](int boxes) { MergeManager::Instance().AddMergeBoxNum(boxes); };
}

}  // namespace

void RegisterMergeBoard() {
  // The manager is reached only when the save is asked for, not during registration.
  LiveState::ExposeSave("MergeConfigs", [] { return &MergeManager::Instance().file(); });
  AddLayouts();
  PlugIntoHome();
}

}  // namespace orvane
