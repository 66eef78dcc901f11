#pragma once

#include <string>
#include <string_view>

#include "engine/storage/record.h"

namespace orvane {
class ValueCheck;
}

/// The records that the team server sends back. Their fields are the members of the JSON objects, in this order. Each
/// record that is read from a reply holds its values to their ranges in CheckValues.
namespace orvane::MyTeam {

inline constexpr int kMaxTeamMembers = 50;
/// A lives or potion request is full with this many helps.
inline constexpr int kMaxHelps = 5;

/// The values of TeamData::teamType.
inline constexpr std::string_view kOpenTeam = "Open";
inline constexpr std::string_view kClosedTeam = "Close";

/// The values of LivesInfo::type and HelpInfo::type. A request of any other type also asks for potions.
inline constexpr int kLivesType = 0;
inline constexpr int kPotionType = 1;

struct TeamData {
  int id = 0;
  std::string activity;
  int capacity = 0;  ///< The number of members.
  std::string country;
  std::string image;  ///< The name of the logo.
  int requiredLevel = 0;
  int score = 0;  ///< The creator's level when the team was made.
  std::string teamDescribe;
  std::string teamName;
  std::string teamType;
  void CheckValues(ValueCheck& check);
  ORVANE_FIELDS(id, activity, capacity, country, image, requiredLevel, score, teamDescribe, teamName, teamType)
};

#define ORVANE_USER_FIELDS(...)                                                                                 \
  ORVANE_FIELDS(country, loginId, id, isGoldenPass, isLeader, teamId, level, userStar, avatar, frameId, banner, \
                pendant1, pendant2, joinTeamTime, kingSCupLevel, lightingFlushLevel, name, skyRaceLevel,        \
                teamBattleLevel, teamTreasureLevel, helps, champion __VA_OPT__(, ) __VA_ARGS__)

/// A player as the server knows them.
struct UserInfo {
  std::string country;
  std::string loginId;  ///< The player's only credential: never log it.
  int id = 0;
  int isGoldenPass = 0;
  int isLeader = 0;
  int teamId = 0;  ///< 0 while in no team.
  int level = 0;
  int userStar = 0;
  int avatar = 0;
  int frameId = 0;
  int banner = 0;
  int pendant1 = 0;  ///< The charm, or 0 for none.
  int pendant2 = 0;
  std::string joinTeamTime;  ///< In the form of ItemInfo::time.
  int kingSCupLevel = 0;
  int lightingFlushLevel = 0;
  std::string name;
  int skyRaceLevel = 0;
  int teamBattleLevel = 0;
  int teamTreasureLevel = 0;
  int helps = 0;  ///< Helps given to teammates.
  int champion = 0;
  void CheckValues(ValueCheck& check);
  ORVANE_USER_FIELDS()
};

/// A row of a ranking.
struct PlayerInfo : UserInfo {
  std::string teamName;
  std::string teamImage;
  ORVANE_USER_FIELDS(teamName, teamImage)
};

#undef ORVANE_USER_FIELDS

#define ORVANE_ITEM_FIELDS(...) \
  ORVANE_FIELDS(id, teamId, userId, time, userName, isGoldenPass, avatar, frameId __VA_OPT__(, ) __VA_ARGS__)

/// What all items of the team feed share.
struct ItemInfo {
  int id = 0;
  int teamId = 0;
  int userId = 0;    ///< Who posted it.
  std::string time;  ///< The server's local time, such as "2025-03-07 09:05:00".
  std::string userName;
  int isGoldenPass = 0;
  int avatar = 0;
  int frameId = 0;

  void CheckValues(ValueCheck& check);

  /// -1, 0 or 1 as this item's time text sorts before, with or after the other's, by character code.
  int CompareTo(const ItemInfo& other) const { return (time > other.time) - (time < other.time); }

  ORVANE_ITEM_FIELDS()
};

struct ChatInfo : ItemInfo {
  std::string descn;  ///< The message.
  ORVANE_ITEM_FIELDS(descn)
};

/// A request for lives or potions.
struct LivesInfo : ItemInfo {
  int isUsed = 0;
  int helpCount = 0;
  int type = 0;
  void CheckValues(ValueCheck& check);
  ORVANE_ITEM_FIELDS(isUsed, helpCount, type)
};

/// A gift to the team that came with a member's purchase.
struct OrderInfo : ItemInfo {
  std::string remark;  ///< The pack that was bought, such as "dream_pass".
  int amount = 0;
  std::string type;
  std::string createTime;
  std::string teamnName;
  void CheckValues(ValueCheck& check);
  ORVANE_ITEM_FIELDS(remark, amount, type, createTime, teamnName)
};

/// A request for a sticker card.
struct TeamCardInfo : ItemInfo {
  std::string toUserId;  ///< Who gave the card, or empty while the request is open.
  std::string cardId;
  int type = 0;
  std::string banner;
  std::string pendant1;
  std::string pendant2;
  int versions = 0;
  std::string toUserName;
  int toUserAvatar = 0;
  std::string toUserBanner;
  std::string toUserPendant1;
  std::string toUserPendant2;
  std::string toUserVersions;
  std::string toUserIsGoldenPass;
  std::string toUserFrameId;
  void CheckValues(ValueCheck& check);
  ORVANE_ITEM_FIELDS(toUserId, cardId, type, banner, pendant1, pendant2, versions, toUserName, toUserAvatar,
                     toUserBanner, toUserPendant1, toUserPendant2, toUserVersions, toUserIsGoldenPass, toUserFrameId)
};

#undef ORVANE_ITEM_FIELDS

/// A help received on one of the player's own requests.
struct HelpInfo {
  int id = 0;
  int livesId = 0;  ///< The request that it answers.
  int helpUserId = 0;
  std::string createTime;
  std::string userName;  ///< The helper's.
  bool isUse = false;    ///< Collected already.
  int type = 0;
  void CheckValues(ValueCheck& check);
  ORVANE_FIELDS(id, livesId, helpUserId, createTime, userName, isUse, type)
};

}  // namespace orvane::MyTeam
