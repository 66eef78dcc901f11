/*
 * Connects the album to the rest of the game. RegisterAlbum enters its save, screens, home page,
 * schedule step and pack opener in the shared registries, and InitCardPack, run by the schedule,
 * decides whether the album is open and whether a new month has begun. Several catalog screens
 * open over a sample album, which is written into the live grids and record just before.
 */
#include "events/album/register.h"

#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "events/album/cards/paster_item_ctrl.h"
#include "events/album/packs/paster_group_reward.h"
#include "events/album/packs/paster_recycle.h"
#include "events/album/packs/paster_reward.h"
#include "events/album/packs/paster_start.h"
#include "events/album/page/kabao_panel.h"
#include "events/album/page/paster_layer.h"
#include "events/album/paster_manager.h"
#include "events/album/trading/card_received_ctrl.h"
#include "events/album/trading/request_card_ctrl.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr int kSampleSet = 3;

// openCardPack follows the level at each run, while the rest waits for a change of month: with
// startMonth 3 and April now, 4 differs from 3 and the album starts over. A startMonth of 0
// matches no month, so a first album starts the same way.
void InitCardPack(const HomePanels&) {
  PasterManager& album = PasterManager::Instance();
  album.openCardPack = Global().curLevel >= kAlbumFromLevel;
  if (!album.openCardPack || Album().startMonth == Now().month()) return;
  // Set before ResetData, whose save then stores the month together with the emptied album.
  Album().startMonth = Now().month();
  album.ResetData();
  UIPopManager::Instance().AddPopListFirst(PopLayerName::CardPark);
}

/// Every set half full, with a spare and a new card.
void FillSampleAlbum() {
  PasterManager& album = PasterManager::Instance();
  // A first load that came later would write the record's counts over the sample.
  album.LoadAllPasterStar();
  album.Paster_Arr.fill({3, 1, 0, 1, 2, 0, 1, 0, 1});
  // Card 1 is one of the held ones; FillSlot shows the mark only on a card with copies.
  album.Paster_new[kSampleSet][1] = true;
  Album().totalStar = 96;
}

Callback WithSampleAlbum(Callback open) {
  // The sample is filled in at each opening and not once at registration, so each of these screens
  // starts from the same counts.
  return [open = std::move(open)] {
    FillSampleAlbum();
    open();
  };
}

// The page has to be open first, because the enlarged card is copied from one of its places. The
// last card has a copy in the sample, so it shows as held.
void OpenSampleShowCard() {
  auto& page = OpenPopup<PasterLayer>(PasterLayer::kPath);
  page.Init(PasterManager::Instance().GetGroupData(kSampleSet), kSampleSet);
  page.ShowCard(kCardsPerSet - 1);
}

void OpenSampleReceivedCard() {
  MyTeam::TeamCardInfo gift;
  // The id comes out as 40008, for set 3 + 1 and card 7 + 1.
  gift.cardId = CardIdOf({kSampleSet, 7});
  gift.toUserName = "Marigold";
  gift.toUserAvatar = 4;
  OpenPopup<CardReceivedCtrl>(CardReceivedCtrl::kPath).InitView(gift);
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(PasterItemCtrl::kPath, BuildCardFace);
  catalog.AddLayout(PasterReward::kStarPath, BuildDuplicateStar);
  catalog.AddScreen(PasterStart::kPath, BuildPasterStart);
  catalog.AddScreen(kAlbumGuidePath, BuildAlbumGuide);
  catalog.AddScreen(PasterReward::kPath, BuildPasterReward,
                    WithSampleAlbum([] { PasterReward::Open(*Global().UIRoot, PasterReward::kPackKinds); }));
  catalog.AddScreen(PasterGroupReward::kPath, BuildPasterGroupReward, WithSampleAlbum([] {
                      // The set that it celebrates is whole.
                      PasterManager::Instance().Paster_Arr[kSampleSet].fill(1);
                      PasterGroupReward::Open(kSampleSet);
                    }));
  catalog.AddScreen(PasterRecycle::kPath, BuildPasterRecycle, WithSampleAlbum([] { OpenPopup(PasterRecycle::kPath); }));
  catalog.AddScreen(PasterLayer::kPath, BuildPasterLayer, WithSampleAlbum([] { PasterLayer::Open(kSampleSet); }));
  catalog.AddScreen(PasterShowCard::kPath, BuildPasterShowCard, WithSampleAlbum(OpenSampleShowCard));
  catalog.AddScreen(RequestCardCtrl::kPath, BuildRequestCard,
                    WithSampleAlbum([] { OpenPopup(RequestCardCtrl::kPath); }));
  catalog.AddScreen(CardReceivedCtrl::kPath, BuildCardReceived, OpenSampleReceivedCard);
}

}  // namespace

void RegisterAlbum() {
  LiveState::ExposeSave("PasterConfigs", [] { return &PasterManager::Instance().file(); });
  AddLayouts();

  HomeFeatures& home = HomeFeatures::Instance();
  home.pages[HomePage::kAlbum] = BuildAlbumPage;
  home.schedule[ScheduleStep::kAlbum] = InitCardPack;
  home.furnishings.push_back(
      [](const HomeSpots& spots) { AddAlbumTabTip(spots.tabs.Child(static_cast<int>(HomePage::kAlbum))); });

  CardPackHook::Instance().open = [](Node& parent, int pack, Callback on_closed) -> Handle<Node> {
    return PasterReward::Open(parent, pack, std::move(on_closed)).node();
  };
  UIPopManager::Instance().SetOpener(PopLayerName::CardReceived, CardReceivedCtrl::OpenWaitingCard);
}

}  // namespace orvane
