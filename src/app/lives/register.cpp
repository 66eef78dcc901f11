#include "app/lives/register.h"

#include "app/lives/free_lives_reward.h"
#include "app/lives/full_lives.h"
#include "app/lives/more_lives.h"
#include "engine/catalog/catalog.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

/// Opens `path` as a player meets it, with full lives or with none and no unlimited lives running, so that the top bar
/// and the popup tell the same story.
void OpenWithLives(std::string_view path, bool full) {
  LifeManager& lives = LifeManager::Instance();
  if (full) {
    lives.RestoreMaxLife();
  } else {
    lives.ResetUnlimit();
    lives.UseLife(Wallet().energy);
  }
  OpenPopup(path);
}

}  // namespace

void RegisterLivesPopups() {
  Catalog& catalog = Catalog::Instance();
  // Full lives first: in a run that opens the screens in turn, the next ones start from the empty count.
  catalog.AddScreen(FullLives::kPath, FullLives::Build, [] { OpenWithLives(FullLives::kPath, true); });
  catalog.AddScreen(MoreLives::kPath, BuildMoreLives, [] { OpenWithLives(MoreLives::kPath, false); });
  catalog.AddScreen(FreeLivesReward::kPath, BuildFreeLivesReward, [] { OpenWithLives(FreeLivesReward::kPath, false); });
}

}  // namespace orvane
