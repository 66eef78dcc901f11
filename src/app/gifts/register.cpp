/*
 * Enters the gift popups and the video chests in the catalog. Two screens come with a function
 * that puts sample state in place and then opens the popup.
 */
#include "app/gifts/register.h"

#include "app/gifts/gift_reveal.h"
#include "app/gifts/video_layer.h"
#include "engine/catalog/catalog.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {

void RegisterGiftPopups() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(HunderdLevel::kPath, BuildHunderdLevel, [] {
    Wallet().curLevel = 101;
    OpenPopup(HunderdLevel::kPath);
  });
  catalog.AddScreen(WelcomeGift::kPath, BuildWelcomeGift, [] {
    Global().WelcomeType = 3;
    OpenPopup(WelcomeGift::kPath);
  });
  catalog.AddScreen(VideoLayer::kPath, BuildVideoLayer);
  for (int chest = 0; chest < std::ssize(VideoLayer::kChestAtVideo); ++chest) {
    // The index is captured by value, since the builder may run after the loop is over.
    catalog.AddLayout(VideoLayer::ChestPath(chest), [chest](Node& root) { BuildVideoChest(root, chest); });
  }
}

}  // namespace orvane
