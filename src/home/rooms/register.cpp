/*
 * Puts the home rooms, their list and the download panel in the catalog, and adds a furnishing
 * that gives the home screen the list's button and the panel. The panel's builder is a template
 * over its room source, so the sample screen can show a download that never ends.
 */
#include "home/rooms/register.h"

#include "engine/catalog/catalog.h"
#include "foundation/state/global.h"
#include "home/rooms/home_room_layout.h"
#include "home/rooms/level_preloader.h"
#include "home/rooms/room_area_layer.h"
#include "home/rooms/room_cards.h"
#include "home/rooms/room_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

/// For the sample screen: a download that stays under way.
class StalledRooms : public ShippedRooms {
  void AskDownloadSize(const std::string&, SizeCallback on_answer) override { on_answer(3'670'016); }
  std::shared_ptr<RoomTransfer> Download(const std::string&) override {
    // Nothing updates this transfer afterwards: it keeps the default kRunning, at 0.6 of the way.
    return std::make_shared<RoomTransfer>(RoomTransfer{.fraction = 0.6f});
  }
};

template <class Source>
void BuildPreloaderOf(Node& root) {
  BuildLevelPreloader(root, std::make_shared<Source>());
}

}  // namespace

void RegisterHomeRooms() {
  Catalog& catalog = Catalog::Instance();
  for (int number = 1; number <= RoomManager::Instance().MaxRoomCount(); ++number) {
    // `number` is captured by value, because the loop has moved on by the time a builder runs.
    catalog.AddLayout(RoomKey(number), [number](Node& root) { BuildHomeRoom(root, number); });
  }
  catalog.AddScreen(RoomAreaLayer::kPath, BuildRoomAreaLayer);
  catalog.AddScreen(LevelPreloader::kPath, BuildPreloaderOf<ShippedRooms>,
                    [] { Build(Global().UIRoot, "LevelPreloader", BuildPreloaderOf<StalledRooms>); });

  HomeFeatures::Instance().furnishings.push_back([](const HomeSpots& spots) {
    AddListShortcut(spots.shortcuts, "roomsBtn", "Room/list_icon", RoomAreaLayer::kPath);
    Spawn(LevelPreloader::kPath, spots.overlay);
  });
}

}  // namespace orvane
