/*
 * Files a node builder in the catalog under each path by which the decoration code spawns scenes,
 * effects and screens. RegisterDecor only stores builders and callbacks; the nodes are made when a
 * path is spawned or opened. FurnishHome is queued the same way and later gives the home screen
 * its button, panel and list shortcut.
 */
#include "home/decor/register.h"

#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "foundation/popups/popup_roots.h"
#include "home/decor/decor_manager.h"
#include "home/decor/screens/areas_list.h"
#include "home/decor/screens/decor_btn.h"
#include "home/decor/screens/decor_popups.h"
#include "home/decor/view/area_completed.h"
#include "home/decor/view/decor_panel.h"
#include "home/rooms/room_cards.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

void OpenSampleView() { SceneRoot().FindDeep("DecorPanel")->Get<DecorPanel>().ShowButton(); }

// The rows, "area1" among them, are added in the list's OnStarted, so the lookup waits a moment
// after the popup opens.
void OpenSampleViewer() {
  Node& list = OpenPopup(AreasScrollLayer::kPath);
  list.After(0.1, [&list] { list.FindDeep("area1")->Get<AreaItem>().OpenViewer(); });
}

void FurnishHome(const HomeSpots& spots) {
  // The panel is spawned first because the button keeps a handle to it and opens it when tapped.
  BuildDecorBtn(spots.decor_slot, Spawn<DecorPanel>(DecorPanel::kPath, spots.overlay));
  AddListShortcut(spots.shortcuts, "areasBtn", "decor/list_icon", AreasScrollLayer::kPath);
}

}  // namespace

void RegisterDecor() {
  Catalog& catalog = Catalog::Instance();
  for (int room = 1; room <= kDecorRoomCount; ++room) {
    // Room 3 is filed as "room/scene3/scene3". The builder copies the room number, since it runs
    // after the loop has ended.
    catalog.AddLayout(DecorMgr::BundleOf(room) + "/" + DecorMgr::AssetOf(room),
                      [room](Node& root) { BuildDecorScene(root, room); });
  }
  catalog.AddLayout(DecorObj::kSparklePath, BuildDecorSparkle);
  catalog.AddLayout(DecorItem::kPath, BuildDecorItem);
  catalog.AddLayout(DecorPanel::kUnlockEffectPath, BuildAreaUnlockEffect);
  catalog.AddScreen(DecorPanel::kPath, BuildDecorPanel, OpenSampleView);
  catalog.AddScreen(AreaCompleted::kPath, BuildAreaCompleted);
  catalog.AddScreen(AreasScrollLayer::kPath, BuildAreasScrollLayer);
  catalog.AddScreen(AreaItem::kBackButtonPath, BuildAreaViewerBackButton, OpenSampleViewer);
  catalog.AddScreen(DecorFinish::kPath, BuildDecorFinish);
  catalog.AddScreen(EarnDiamonds::kPath, BuildEarnDiamonds);
  catalog.AddScreen(PotionGuide::kPath, BuildPotionGuide);

  LiveState::ExposeSave("DecorConfig", [] {
    DecorManager::Instance().GetDecorProgress();
    return &DecorManager::Instance().file();
  });
  HomeFeatures::Instance().furnishings.push_back(FurnishHome);
}

}  // namespace orvane
