#include "app/lives/register.h"

#include "app/lives/more_lives.h"
#include "engine/catalog/catalog.h"

namespace orvane {

void RegisterLivesPopups() { Catalog::Instance().AddScreen(MoreLives::kPath, BuildMoreLives); }

}  // namespace orvane
