#pragma once

#include <string>
#include <vector>

#include "foundation/team/team_records.h"

/// Whole replies and the rarer shapes of the team protocol. Views read replies through TeamReply instead.
namespace orvane {

struct TokenData {
  int expire = 0;
  std::string token;
  ORVANE_FIELDS(expire, token)
};

/// The reply to a login.
struct TokenResponse {
  std::string msg;
  int code = 0;
  TokenData data;
  ORVANE_FIELDS(msg, code, data)
};

namespace MyTeam {

/// The paged form of a list of teams.
struct PageData {
  int totalCount = 0;
  int pageSize = 0;
  int totalPage = 0;
  int currPage = 0;
  std::vector<TeamData> list;
  ORVANE_FIELDS(totalCount, pageSize, totalPage, currPage, list)
};

struct TeamListData {
  std::vector<TeamData> list;
  ORVANE_FIELDS(list)
};

struct RequestData {
  std::string msg;
  int code = 0;
  PageData page;
  ORVANE_FIELDS(msg, code, page)
};

struct DeleteLives {
  int ids = 0;
  ORVANE_FIELDS(ids)
};

struct AttactInfoData {
  int id = 0;
  int isWin = 0;
  int userId = 0;
  std::string createTime;
  std::string attackDate;
  int attackUserId = 0;
  std::string attackUserName;
  std::string attackUserAvatar;
  int attackUserStar = 0;
  ORVANE_FIELDS(id, isWin, userId, createTime, attackDate, attackUserId, attackUserName, attackUserAvatar,
                attackUserStar)
};

struct UserData {
  int userIds = 0;
  std::string userName;
  std::string level;
  int crown = 0;
};

}  // namespace MyTeam
}  // namespace orvane
