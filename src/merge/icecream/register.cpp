/*
 * Connects the ice-cream event to the catalog and the home screen. Registration only stores
 * builders and callbacks, which run later when a screen, a home step or a queued popup asks for
 * them. They share the state in Packs(): the schedule step decides from level and date whether the
 * event may stay open, and the progress step flies won items only while it is.
 */
#include "merge/icecream/register.h"

#include "engine/animation/particles.h"
#include "engine/catalog/catalog.h"
#include "engine/core/calendar.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"
#include "merge/icecream/icecream_layout.h"
#include "merge/icecream/icecream_scene.h"
#include "merge/icecream/icecream_shop.h"
#include "merge/shared/merge_home_button.h"
#include "merge/shared/merge_popups.h"
#include "offers/packs/pack_manager.h"

namespace orvane {
namespace {

constexpr std::string_view kButtonPath = "UI/icecream_merge/IcecreamBtn";
constexpr std::string_view kBadgePath = "UI/icecream_merge/Image";

bool OpenBoard() {
  Node& board = Spawn(IceCreamScene::kPath, Global().UIRoot);
  // MergeGuideLayer::Continue looks for this component on the board when the player leaves for a
  // level.
  board.GetOrAdd<UIInterface>();
  return true;
}

/// The second half of each month, from the level at which the merge games open.
void InitIcecreamMerge(const HomePanels& panels) {
  // Only clears icecream_open and never sets it; the button appears if the flag is still set at
  // the end.
  PackData& pack = Packs();
  const DateTime now = Now();
  if (Global().curLevel < kMergeGamesLevel) {
    pack.icecream_open = false;
    return;
  }
  const bool second_half = now.day() > kLastMergeEventDay;
  // The stored month tells a new event from a running one. With month 2 stored, 16 March queues
  // the popup, stores 3 and resets the data, while 20 March finds 3 and goes straight to the
  // button. On 2 April the event closes but 3 stays stored, so 16 April still counts as new.
  if (pack.icecream_start_month != now.month()) {
    if (!second_half) {
      pack.icecream_open = false;
      return;
    }
    UIPopManager::Instance().AddPopListFirst(PopLayerName::IcecreamMerge);
    pack.icecream_start_month = now.month();
    PackManager::Instance().ResetIcecreamData();
  } else if (!second_half) {
    // Reached when the stored month is the current one but the day is 15 or earlier, as after the
    // clock is set back.
    pack.icecream_open = false;
    return;
  }
  if (pack.icecream_open) AddHomeButton(panels.left, kButtonPath, "IcecreamBtn");
}

void BuildBubbles(Node& root) {
  EmitParticles(root, {0, 0},
                {.pictures = {"icecream/bubble"},
                 .colors = {kWhite},
                 .burst = 12,
                 .life = {0.5f, 0.9f},
                 .speed = {120, 320},
                 .size = {26, 60},
                 .gravity = -200,
                 .drag = 2});
}

void BuildLockBurst(Node& root) {
  const auto shards = kit::Picture(root, "shards", "icecream/lock_1").Size(143);
  ScaleTo(shards, 1.5f, 0.4);
  FadeTo(shards, 0, 0.4);
  EmitParticles(root, {0, 0},
                {.pictures = {"kit/sparkle"},
                 .colors = {kWhite},
                 .burst = 8,
                 .life = {0.3f, 0.6f},
                 .speed = {150, 300},
                 .size = {20, 40}});
}

// An empty second picture makes a rule without a plus sign, so the first row reads milk > cream_1.
// BuildMergeRules takes exactly four rules.
const std::array<MergeRule, 4> kRules = {{
    {"icecream/milk", "", "icecream/cream_1", "icecream_rule_milk"},
    {"icecream/cream_2", "icecream/cream_2", "icecream/cream_3", "icecream_rule_merge"},
    {"icecream/key", "", "icecream/cloud", "icecream_rule_cloud"},
    {"icecream/pig_1", "", "icecream/coin_1", "icecream_rule_special"},
}};

// Writes to the real pack state. Milk is raised to at least 5, so a stock of 3 becomes 5 and a
// stock of 8 stays.
void OpenSampleBoard() {
  PackData& pack = Packs();
  pack.icecream_open = true;
  pack.icecream_milk_count = std::max(pack.icecream_milk_count, 5);
  OpenPopup(IceCreamScene::kPath);
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(IceCreamScene::kPath, BuildIceCreamScene, OpenSampleBoard);
  // The opener lifts the total score to at least 5 before the shop is built, and leaves a higher
  // score alone.
  catalog.AddScreen(IceCreamShop::kPath, BuildIceCreamShop, [] {
    Packs().icecream_total_score = std::max(Packs().icecream_total_score, 5);
    OpenPopup(IceCreamShop::kPath);
  });
  catalog.AddScreen(ShowEfficiencyBoost::kPath, BuildShowEfficiencyBoost);
  catalog.AddScreen("UI/icecream_merge/MergeGuide1", [](Node& root) {
    BuildMergeGuideLayer(root, {.title = "icecream_no_milk",
                                .hint = "icecream_no_milk_hint",
                                .stock_picture = "icecream/milk",
                                .tone = icecream_look::kTone});
  });
  catalog.AddScreen("UI/icecream_merge/MergeGuide2",
                    [](Node& root) { BuildMergeRules(root, "icecream_rules_title", icecream_look::kTone, kRules); });
  catalog.AddLayout("UI/icecream_merge/item", BuildIceCreamItem);
  catalog.AddLayout("UI/icecream_merge/cloud", BuildIceCreamCloud);
  catalog.AddLayout("UI/icecream_merge/targetItem", BuildIceCreamTargetItem);
  // The stock is passed as a function, so the badge reads the current milk count each time it is
  // drawn.
  catalog.AddLayout(kButtonPath, [](Node& root) {
    BuildMergeHomeButton(root, "icecream/home_button", icecream_look::kTone,
                         {.board_path = IceCreamScene::kPath,
                          .stock_changed = events::kChangeIcecreamMilkNum,
                          .stock = [] { return Packs().icecream_milk_count; }});
  });
  catalog.AddLayout(kBadgePath, ProgressBadgeLayout("icecream/milk"));
  catalog.AddLayout("game/effects/paomo", BuildBubbles);
  catalog.AddLayout("game/effects/icecreamlock", BuildLockBurst);
}

void PlugIntoHome() {
  HomeFeatures& home = HomeFeatures::Instance();
  home.schedule[ScheduleStep::kIcecream] = InitIcecreamMerge;
  // While the event is closed nothing flies and the step answers false.
  home.progress[ProgressStep::kIcecream] = [](const HomePanels& panels) {
    if (!Packs().icecream_open) return false;
    // This name has to match the one InitIcecreamMerge gives to AddHomeButton, so change both
    // together.
    FlyWonItems(panels.left, "IcecreamBtn", kBadgePath);
    return true;
  };
  UIPopManager::Instance().SetOpener(PopLayerName::IcecreamMerge, OpenBoard);
}

}  // namespace

void RegisterIceCreamMerge() {
  AddLayouts();
  PlugIntoHome();
}

}  // namespace orvane
