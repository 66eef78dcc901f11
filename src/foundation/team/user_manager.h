#pragma once

#include <optional>
#include <string>

#include "engine/core/singleton.h"
#include "engine/storage/save_file.h"
#include "foundation/team/user_config.h"

namespace orvane {

/// Keeps the player's team profile, loading it on first use. Callers change it in place and then call SaveData.
class UserManager : public Singleton<UserManager> {
 public:
  UserManager();

  /// Makes the profile reachable as "UserConfig" in LiveState.
  static void Expose();

  /// Nothing needs preparing, since the profile loads when it is first asked for.
  void Init() {}

  UserConfig& GetUserConfig();
  MyTeam::UserInfo& GetUserInfo() { return GetUserConfig().userInfo; }

  void SaveData();
  /// Reads the file. A missing or unreadable one is replaced by a first-run profile, and so by a new player.
  void LoadGameData();
  /// Starts a profile with a new identity, a random name and a random avatar, and saves it.
  void InitFirstData();
  /// A random name from the shipped list.
  static std::string GetEnglishName();

  /// The helps received so far on one of the player's requests.
  int GetLivesIdHelpCount(int livesId);
  /// The lives that teammates have sent and the player has not yet collected.
  int GetTotalHelpCount();
  /// Whether the player has helped this request.
  bool IsHelpUser(int liveId);
  /// Whether the player has claimed this gift.
  bool IsClaimOrderReward(int orderId);
  /// Forgets the helps of a request, without saving.
  void DeleteHelpByLiveId(int livesId);

  /// The player's own card request whose card arrived last, until the card-received popup has shown it. Not saved.
  std::optional<MyTeam::TeamCardInfo> cardReceivedInfo;

 private:
  SaveFile<UserConfig> _userConfig;
};

}  // namespace orvane
