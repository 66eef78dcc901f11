/*
 * Boots the game in two strands. InitGame starts the managers and the SDKs and asks the servers
 * for the date, while EnterMainAsync reads ahead for the next scene and leaves after the title's
 * two seconds. The date, whichever clock it comes from, passes through TakeDate into Global, and
 * the welcome gift is graded by comparing it with the saved last login.
 */
#include "app/boot/start_scene.h"

#include <algorithm>
#include <array>

#include "app/loading/loading_layer.h"
#include "app/loading/loading_layer_layout.h"
#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/storage/preferences.h"
#include "events/album/paster_manager.h"
#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/config/ad_switch_config.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/team_reply.h"
#include "foundation/team/user_manager.h"
#include "home/rooms/room_manager.h"
#include "home/rooms/room_scenery.h"
#include "services/attribution_service.h"
#include "services/services.h"

namespace orvane {
namespace {

constexpr std::string_view kHasLoginTimeKey = "Last_Login_time";
constexpr int kAttributionAttempts = 3;
constexpr int kFirstWelcomeGiftLevel = 8;

// The first date ever taken also becomes the last login, so a new player's absence counts as zero
// days; after that the preference keeps it from being written here again.
void TakeDate(DateTime date) {
  Global().NetTime = date;
  if (Preferences::GetInt(kHasLoginTimeKey) != 0) return;
  Preferences::SetInt(kHasLoginTimeKey, 1);
  SavedProgress().Last_Login_time = date;
  SaveManager::Instance().SaveGameData();
}

// 0 to 3, or -1 for a player who has not been away long enough.
int WelcomeTier(double days_away) {
  const RemoteConfigData& config = RemoteConfigData::Instance();
  const std::array tier_days = {config.award_back_quit_time1, config.award_back_quit_time2,
                                config.award_back_quit_time3, config.award_back_quit_time4};
  // Goes from the last tier down and stops at the first one passed. A threshold of 3 needs more
  // than 4 days: an absence of 4.0 does not pass, and one of 4.5 does.
  int tier = std::ssize(tier_days) - 1;
  while (tier >= 0 && days_away <= tier_days[tier] + 1) --tier;
  return tier;
}

void AskForAttribution() {
  // The answer is posted to the app, so the tracker is not updated inside the service's own
  // callback.
  Services::Attribution().RequestAttribution([post = App::Current().poster()](const InstallAttribution& attribution) {
    post([attribution] { QuilloSdk::Instance().UserTrackerUpdata(attribution); });
  });
}

}  // namespace

void StartScene::OnStarted() {
  App::Current().on_focus().Add(this, [this](bool focused) { OnFocusChanged(focused); });
  App::Current().on_quitting().Add(this, [] { QuilloSdk::Instance().SetEndGameEvent(); });
  InitGame();
}

void StartScene::OnFocusChanged(bool focused) {
  if (focused) {
    Global().life_login_time = Now();
  } else {
    QuilloSdk::Instance().SetEndGameEvent();
  }
}

Task StartScene::InitGame() {
  co_await FrameEnd();
  RmbUserManager::Instance().LoadGameData();
  AdSwitchConfig::Instance().LoadGameData();
  SDKApiToolClass::getInstance().initAdSDK();
  UIPopManager::Instance().Init();
  PasterManager::Instance().LoadAllPasterStar();
  // Not awaited: it runs up to its title wait and returns here, so the server calls below go out
  // while the title shows.
  EnterMainAsync();

  // Nothing waits for the servers: they answer when they can.
  UserManager::Instance().Init();
  TeamManager::Instance().ContinueNet();
  TeamManager::Instance().GetNetDate(GetNetDateAction);

  QuilloSdk::Instance().InitSDK();
  QuilloSdk::Instance().SetFristLoginGameEvent();
  // An update that brings more levels ends the champion rounds.
  if (Wallet().curLevel < GameConfig::MaxLevel) Wallet().isChampion = false;
}

Task StartScene::EnterMainAsync() {
  LoadLevelBundles();
  // The home scene arrives under the cover, while the title has time to spare.
  ReadLoadingLayerAhead();
  // The home screen shows the room of the level reached, as MainControl::ShowRoom does.
  const int room = RoomManager::Instance().GetRoomIndexBy(Wallet().curLevel);
  // Level 1 goes straight to the board, so no room is read for it.
  if (Wallet().curLevel != 1 && Catalog::Instance().FindLayout(RoomKey(room))) ReadHomeRoomBackdropAhead(room);
  co_await Seconds(kTitleSeconds);
  if (Single().hasGetTracker < kAttributionAttempts) AskForAttribution();
  LoadScene(Wallet().curLevel == 1 ? "GameScene" : "MainScene");
}

void StartScene::GetNetDateAction(const std::string& text) {
  const auto date = DateTime::Parse(TeamReply(text).data().AsString());
  if (!date) return LogWarning("The date server's reply holds no date.");
  LogInfo(" DATE : {}", date->ToString());
  TakeDate(*date);
  // Set only once a date has been parsed. DailySignInIsRunning needs it, and GetLocalDate leaves
  // it alone, so the device's clock does not start the sign-in run.
  Global().IsNetTime = true;
}

void StartScene::GetLocalDate() {
  TakeDate(Now());
  if (Wallet().curLevel >= kFirstWelcomeGiftLevel) InitWelcomeGiftBtn();
}

void StartScene::InitWelcomeGiftBtn() {
  DateTime& last_login = SavedProgress().Last_Login_time;
  // The grading has to come before `last_login` is overwritten, as that is a reference to the
  // saved time: the other way round the absence would be 0.
  Global().WelcomeType = WelcomeTier(Global().NetTime.SecondsSince(last_login) / kSecondsPerDay);
  if (Global().WelcomeType >= 0) UIPopManager::Instance().AddPopList(PopLayerName::WelcomeGift);
  last_login = Global().NetTime;
  SaveManager::Instance().SaveGameData();
}

void RegisterStartScene() { Catalog::Instance().AddScene("StartScene", BuildStartScene); }

}  // namespace orvane
