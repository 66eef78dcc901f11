/*
 * Creates, loads, mends and searches the player's team profile. Access goes through GetUserConfig,
 * which reads the save on first use, and a failed load leaves a first-run profile that is saved at
 * once. The lookups scan the profile's lists afresh on each call, so they see changes that are not
 * saved yet.
 */
#include "foundation/team/user_manager.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/live_state.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/value_check.h"

namespace orvane {
namespace {

constexpr int kFirstStarterAvatar = 1;
constexpr int kLastStarterAvatar = 6;

UserConfig FirstRunProfile() {
  UserConfig profile;
  profile.userInfo.loginId = TeamManager::GetDeviceId();
  profile.userInfo.name = UserManager::GetEnglishName();
  profile.userInfo.avatar = Rng().Int(kFirstStarterAvatar, kLastStarterAvatar + 1);
  LogInfo("New player name: {}", profile.userInfo.name);
  return profile;
}

}  // namespace

void UserConfig::AfterRead() {
  ValueCheck check;
  userInfo.CheckValues(check);  // A refused id or team is kept as 0: the player has no other profile.
  std::erase_if(helpInfoList, [&](MyTeam::HelpInfo& help) {
    // Starts each entry afresh, so that a refusal of the user info or of an earlier entry does not
    // drop this one too.
    check.NextRecord();
    help.CheckValues(check);
    return check.refused();
  });
  // Pointers, so that the loop edits the profile's own lists and not copies.
  const std::pair<std::string_view, std::vector<int>*> kIdLists[] = {
      {"helpList", &helpList}, {"sendCardList", &sendCardList}, {"orderList", &orderList}};
  for (const auto& [name, ids] : kIdLists) {
    std::erase_if(*ids, [&](int& id) {
      check.NextRecord();
      check.Id(name, id);
      return check.refused();
    });
  }
  check.Warn("The team profile");
}

UserManager::UserManager() : _userConfig("UserConfig.save", FirstRunProfile) {}

void UserManager::Expose() {
  LiveState::ExposeSave("UserConfig", [] {
    Instance().GetUserConfig();  // Loading it this way also saves a first-run profile.
    return &Instance()._userConfig;
  });
}

UserConfig& UserManager::GetUserConfig() {
  if (!_userConfig.loaded()) LoadGameData();
  return *_userConfig;
}

void UserManager::SaveData() { _userConfig.Save(); }

void UserManager::LoadGameData() {
  // The first-run identity is random in part and tied to the time, so unless it is saved the next
  // run would make a different player.
  if (!_userConfig.Load()) SaveData();
}

void UserManager::InitFirstData() {
  _userConfig.Reset();
  SaveData();
}

std::string UserManager::GetEnglishName() {
  // A text that passes has at least one line, so the list handed to Pick then has an entry.
  const auto any_name = [](std::string_view text) { return text.find_first_not_of(" \t\r\n") != text.npos; };
  std::istringstream lines(Catalog::Instance().Text("Configs/english_name", any_name));
  std::vector<std::string> names;
  for (std::string name; std::getline(lines, name);) names.push_back(name);
  return Rng().Pick(names);
}

int UserManager::GetLivesIdHelpCount(int livesId) {
  // Counts collected helps as well, of either type: with helps for requests 7, 7 and 9, asking for
  // 7 gives 2.
  return static_cast<int>(std::ranges::count(GetUserConfig().helpInfoList, livesId, &MyTeam::HelpInfo::livesId));
}

int UserManager::GetTotalHelpCount() {
  // Potion helps are left out, as are lives already collected, so this can be lower than the sum
  // of the counts per request.
  const auto waits = [](const MyTeam::HelpInfo& help) { return help.type == MyTeam::kLivesType && !help.isUse; };
  return static_cast<int>(std::ranges::count_if(GetUserConfig().helpInfoList, waits));
}

bool UserManager::IsHelpUser(int liveId) { return std::ranges::count(GetUserConfig().helpList, liveId) > 0; }

bool UserManager::IsClaimOrderReward(int orderId) { return std::ranges::count(GetUserConfig().orderList, orderId) > 0; }

// Drops uncollected helps too, which lowers GetTotalHelpCount when they are lives.
void UserManager::DeleteHelpByLiveId(int livesId) {
  std::erase_if(GetUserConfig().helpInfoList, [&](const MyTeam::HelpInfo& help) { return help.livesId == livesId; });
}

}  // namespace orvane
