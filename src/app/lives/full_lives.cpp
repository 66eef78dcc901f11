/*
 * Builds a message popup and writes the greatest number of lives over its heart, read once at that
 * moment.
 */
#include "app/lives/full_lives.h"

#include "app/settings/notices.h"
#include "foundation/kit/kit.h"
#include "foundation/lives/life_manager.h"

namespace orvane {

void FullLives::Build(Node& root) {
  const auto heart = BuildMessagePopup(
      root,
      {.title_key = "lives_full_title", .picture = "icons/heart", .text_key = "lives_full_hint", .tone = kit::kRose});
  kit::Text(heart, "numText", kit::Outlined(140, kit::kAlert.lip))
      .At(0, 6)
      ->SetNumber(LifeManager::Instance().Max_Life);
}

}  // namespace orvane
