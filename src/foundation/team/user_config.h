#pragma once

#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "foundation/team/team_records.h"

namespace orvane {

/// The player's team profile, which has a save file of its own.
struct UserConfig {
  /// The posts that follow a profile's first login have been sent.
  bool firstLogin = false;
  MyTeam::UserInfo userInfo;
  /// Stays empty: the login token is only ever held in memory.
  std::string token;
  /// The last successful login.
  DateTime tokenDate;
  /// Teammates' lives and potion requests that the player has helped.
  std::vector<int> helpList;
  /// Card requests that are settled for this player: a card was given to them, or received from them.
  std::vector<int> sendCardList;
  std::string teamName;
  std::string teamLogo;
  /// The helps received on the player's own requests.
  std::vector<MyTeam::HelpInfo> helpInfoList;
  /// The last lives request that the server accepted.
  DateTime requestLivesTime;
  /// The last card request that the server accepted.
  DateTime requestPotionTime;
  /// Teammates' gifts that the player has claimed.
  std::vector<int> orderList;

  /// Mends or drops what the server could have put here and cannot be, as a reply's records are (see ValueCheck).
  void AfterRead();

  ORVANE_FIELDS(firstLogin, userInfo, token, tokenDate, helpList, sendCardList, teamName, teamLogo, helpInfoList,
                requestLivesTime, requestPotionTime, orderList)
};

}  // namespace orvane
