#pragma once

#include <string>

#include "engine/storage/record.h"

/// The bodies of the requests to the team server. Every field is sent, in this order, whether or not it was set.
namespace orvane::MyTeam {

struct Identity {
  std::string loginId;
  ORVANE_FIELDS(loginId)
};

/// The server reads avatar 0 and empty texts as "unchanged". The frame, banner and charms are numbers in decimal text.
struct UpdateUserInfo {
  int avatar = 0;
  std::string country;
  std::string name;
  std::string frameId;
  std::string banner;
  std::string pendant1;
  std::string pendant2;
  int isGoldenPass = 0;
  int versions = 0;
  ORVANE_FIELDS(avatar, country, name, frameId, banner, pendant1, pendant2, isGoldenPass, versions)
};

struct UpdateTeamInfo {
  std::string activity;
  std::string country;
  std::string image;
  int requiredLevel = 0;
  std::string teamDescribe;
  std::string teamType;
  ORVANE_FIELDS(activity, country, image, requiredLevel, teamDescribe, teamType)
};

struct UpdateLevel {
  int level = 0;
  ORVANE_FIELDS(level)
};

struct JoinTeamInfo {
  int teamId = 0;
  ORVANE_FIELDS(teamId)
};

struct KickOutUser {
  int kickOutUserId = 0;
  ORVANE_FIELDS(kickOutUserId)
};

struct OrderCreateData {
  int id = 0;
  int amount = 0;
  std::string orderType;
  std::string remark;
  std::string createTime;
  ORVANE_FIELDS(id, amount, orderType, remark, createTime)
};

struct UserHelpsForm {
  int helps = 0;
  ORVANE_FIELDS(helps)
};

struct UserStarForm {
  int star = 0;
  ORVANE_FIELDS(star)
};

struct SkyRaceValue {
  int value = 0;
  ORVANE_FIELDS(value)
};

struct KingCupValue {
  int value = 0;
  ORVANE_FIELDS(value)
};

struct ChampionValue {
  int champion = 0;
  ORVANE_FIELDS(champion)
};

struct SendCardValue {
  int id = 0;  ///< Of the card request.
  ORVANE_FIELDS(id)
};

struct RequestCardValue {
  std::string cardId;
  int teamId = 0;
  ORVANE_FIELDS(cardId, teamId)
};

struct AttactData {
  int id = 0;
  std::string attackDate;
  int attackUserId = 0;
  std::string createTime;
  int isWin = 0;
  int userId = 0;
  ORVANE_FIELDS(id, attackDate, attackUserId, createTime, isWin, userId)
};

}  // namespace orvane::MyTeam
