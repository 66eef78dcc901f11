/*
 * Adds the sign-in popup and its home button to the catalog and hooks ShowDaily into the home
 * schedule.
 */
#include "app/daily/register.h"

#include "app/daily/daily_gifts.h"
#include "app/daily/daily_layer.h"
#include "engine/catalog/catalog.h"
#include "foundation/popups/ui_pop_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

void ShowDaily(const HomePanels& panels) {
  if (!DailySignInIsRunning()) return;
  // The popup is queued only when a gift is due, while the button stays for the whole run.
  if (DailyGiftIsDue()) UIPopManager::Instance().AddPopListFirst(PopLayerName::Daily);
  AddHomeButton(panels.left, DailyBtn::kPath);
}

}  // namespace

void RegisterDailySignIn() {
  Catalog::Instance().AddScreen(DailyLayer::kPath, BuildDailyLayer);
  Catalog::Instance().AddLayout(DailyBtn::kPath, BuildDailyBtn);
  HomeFeatures::Instance().schedule[ScheduleStep::kDailySignIn] = ShowDaily;
}

}  // namespace orvane
