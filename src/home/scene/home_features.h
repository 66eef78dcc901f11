#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/scene.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// The home screen's pages, from the left.
enum class HomePage { kShop, kLeaderboard, kHome, kTeam, kAlbum };
inline constexpr int kHomePageCount = 5;

/// The order in which features are asked for their button and popup. Popups put at the head of the queue come out in
/// the reverse of it.
enum class ScheduleStep {
  kBooks,
  kBigCatch,
  kWeekendPack,
  kChooseOne,
  kMerge,
  kIcecream,
  kAnimals,
  kSuperBall,
  kSkyRace,
  kDailyTask,
  kBoxingDuel,
  kPiggyBank,
  kChainPack,
  kRemoveAds,
  kAlbum,
  kDailySignIn,
};

/// The order in which features take their share of a won level.
enum class ProgressStep { kBoxingDuel, kSuperBall, kSkyRace, kPiggyBank, kDailyTask, kMerge, kIcecream };

/// Where features put their buttons. The columns stack kit::SideButton layouts; the top panel is 1080 wide, and has
/// 1080 x 160 free around kBooksPanelPlace.
struct HomePanels {
  Node& top;
  Node& left;
  Node& right;
};
inline constexpr Vec2 kBooksPanelPlace{0, -80};

/// The other places of the home scene that features may furnish while it is built.
struct HomeSpots {
  /// 480 x 190, beside the start button.
  Node& decor_slot;
  /// A row over the start button, for round buttons of 120.
  Node& shortcuts;
  /// The tab bar; child i is the tab of page i.
  Node& tabs;
  /// Covers the screen, over the pages and the tab bar but under the touch blocker and the popups.
  Node& overlay;
};

/// How features plug into the home screen, from their Register functions. The screen fixes the order.
struct HomeFeatures : BaseSingelton<HomeFeatures> {
  /// Each fills a page: 1080 wide, and reaching from the top of the screen to the tab bar. Its parent covers the whole
  /// screen, for a background.
  std::map<HomePage, Builder> pages;
  std::vector<std::function<void(const HomeSpots&)>> furnishings;

  /// Before the schedule, with the right column.
  std::function<void(Node& panel)> init_pass_button = [](Node&) {};
  /// At every start of the home screen.
  std::map<ScheduleStep, std::function<void(const HomePanels&)>> schedule;

  // After a won level, in this order.
  std::function<void(Callback on_done)> play_books = [](const Callback& on_done) { on_done(); };
  std::function<void(Node& panel)> add_pass_count = [](Node&) {};
  /// Each answers whether the popups should wait a second longer for its badge.
  std::map<ProgressStep, std::function<bool(const HomePanels&)>> progress;
  /// With 0 for the hammer to 3 for the dice.
  std::function<void(int booster)> unlock_booster = [](int) {};
};

/// Spawns a feature's button in a column, under the name by which its badges find it.
Node& AddHomeButton(Node& column, std::string_view path, std::string_view name = {});

/// The week key of the weekly features, which turn over a day after the calendar's week.
int WeekOfYesterday();

}  // namespace orvane
