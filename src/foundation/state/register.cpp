/*
 * Readies the data folder and the label lookup, then publishes the foundation's state to LiveState
 * under fixed names. Storage is opened before anything else here runs. The entries built in this
 * function hold no data of their own: their lambdas look up the singleton behind them whenever
 * they are called, so a read shows the state of that moment. A write answers with a bool that
 * tells whether it was accepted.
 */
#include "foundation/state/register.h"

#include "engine/audio/audio.h"
#include "engine/storage/live_state.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/video_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/unwritable_folder.h"

namespace orvane {

void RegisterFoundationState() {
  Storage::Instance();
  WatchForUnwritableDataFolder();
  Global();  // Its times count from the start of the run.
  // The lambda asks LanguageManager on each lookup and keeps no table of its own.
  Translator::Instance().SetLookup(
      [](std::string_view key) { return LanguageManager::Instance().GetStringByKey(key); });

  Preferences::Expose();
  AudioManger::DeclareSwitches();
  // ORVANE_FIELDS in GlobalState decides what is exposed here. The popup roots, touchPanel and
  // decorProgressTran are not in that list, nor are the fields that nothing reads.
  LiveState::Expose("Global", {.read = [] { return ToJson(Global()); },
                               .write = [](const JsonValue& json) { return FromJson(json, Global()); }});
  // The name stands for SaveManager's file here, not for the GameConfig struct that holds the
  // level gates.
  LiveState::ExposeSave("GameConfig", [] { return &SaveManager::Instance().file(); });
  LiveState::ExposeSave("VideoConfig", [] { return &VideoManager::Instance().file(); });
  LiveState::ExposeSave("RmbUserConfig", [] { return &RmbUserManager::Instance().file(); });
  UserManager::Expose();
  UIPopManager::Expose();
  RewardCtrl::Expose();
  // The latest sounds that were started; writing an empty list forgets them, so that what follows can be told apart.
  LiveState::Expose("Sounds", {.read =
                                   [] {
                                     JsonValue latest = JsonValue::Array();
                                     for (const std::string& path : AudioOutput::Instance().history()) {
                                       latest.Append(path);
                                     }
                                     return JsonValue::Object({{"latest", latest}});
                                   },
                               .write =
                                   [](const JsonValue& json) {
                                     // A list with entries is refused before the history is
                                     // touched, so a rejected write changes nothing.
                                     if (!json["latest"].items().empty()) return false;
                                     AudioOutput::Instance().ClearHistory();
                                     return true;
                                   }});
  // Read only: worked out from the purchases and the remote values, so there is nothing to write.
  LiveState::Expose(
      "Adverts", {.read =
                      [] {
                        const RemoteConfigData& config = RemoteConfigData::Instance();
                        // The enum goes out as its number.
                        return JsonValue::Object({{"rmbLevel", static_cast<int>(RmbUserManager::Instance().rmbLevel)},
                                                  {"IsOpenInsertAds", config.IsOpenInsertAds()},
                                                  {"IsOpenRewardAds", config.IsOpenRewardAds()}});
                      },
                  .write = [](const JsonValue&) { return false; }});
}

}  // namespace orvane
