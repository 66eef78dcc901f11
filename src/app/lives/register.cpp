#include "app/lives/register.h"

#include "app/lives/free_lives_reward.h"
#include "app/lives/full_lives.h"
#include "app/lives/more_lives.h"
#include "engine/catalog/catalog.h"

namespace orvane {

void RegisterLivesPopups() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(MoreLives::kPath, BuildMoreLives);
  catalog.AddScreen(FullLives::kPath, FullLives::Build);
  catalog.AddScreen(FreeLivesReward::kPath, BuildFreeLivesReward);
}

}  // namespace orvane
