/*
 * Runs the registration functions of the game's parts once each, in one fixed sequence. Foundation
 * state and shared widgets go first, then the board and the boot and loading screens, the home and
 * its features, and after them the offers, events, merge games, teams and tools. The Game
 * constructor calls it after setting up storage and input and before it loads the boot scene, so a
 * part added here is in place when that scene starts.
 */
#include "game/features.h"

#include "app/boot/start_scene.h"
#include "app/daily/register.h"
#include "app/gifts/register.h"
#include "app/level_popups.h"
#include "app/lives/register.h"
#include "app/loading/loading_layer.h"
#include "app/profile/register.h"
#include "app/settings/register.h"
#include "app/shop/register.h"
#include "board/board_feature.h"
#include "events/album/register.h"
#include "events/bingo/bingo_views.h"
#include "events/boxing_duel/register.h"
#include "events/champion/register.h"
#include "events/daily_tasks/register.h"
#include "events/golden_pass/register.h"
#include "events/sky_race/register.h"
#include "events/super_ball/register.h"
#include "foundation/state/register.h"
#include "foundation/widgets/register.h"
#include "game/kit_gallery.h"
#include "game/stand_in_services.h"
#include "home/animals/register.h"
#include "home/books/register.h"
#include "home/decor/register.h"
#include "home/rooms/register.h"
#include "home/scene/register.h"
#include "merge/board/register.h"
#include "merge/icecream/register.h"
#include "merge/shared/merge_popups.h"
#include "offers/register.h"
#include "team/register.h"
#include "tools/register.h"

namespace orvane {

// Lower tiers come first.
void RegisterFeatures() {
  RegisterFoundationState();
  RegisterSharedWidgets();
  RegisterStandInServices();
  RegisterBoard();
  RegisterStartScene();
  RegisterLoadingLayer();
  RegisterLivesPopups();
  RegisterLevelPopups();
  RegisterShop();
  RegisterDailySignIn();
  RegisterProfile();
  RegisterSettings();
  RegisterGiftPopups();
  RegisterHomeScene();
  RegisterHomeRooms();
  RegisterDecor();
  RegisterAnimals();
  RegisterBooks();
  RegisterOffers();
  RegisterDailyTasks();
  RegisterAlbum();
  RegisterSkyRace();
  RegisterBoxingDuel();
  RegisterLuckyBingo();
  RegisterMergeShared();
  RegisterMergeBoard();
  RegisterIceCreamMerge();
  RegisterTeams();
  RegisterTools();
  RegisterGoldenPass();
  RegisterChampionMode();
  RegisterSuperBall();
  // Besides the sample screens this also adds TitleScene to the catalog, so leaving the call out
  // would take that scene away too.
  RegisterKitGallery();
}

}  // namespace orvane
