#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "foundation/team/team_records.h"
#include "foundation/team/team_reply.h"
#include "foundation/team/team_requests.h"

namespace orvane {

class Task;
enum class HttpMethod;
struct HttpRequest;

/// The client of the team server and the date server: logs the player in once a run (and again only when the player
/// retries a leaderboard that a missing login kept from being asked for), and has an operation for each endpoint.
///
/// An operation calls back in a later step: `on_reply` with whatever the server answered, a refusal or garbage
/// included (see TeamReply), or `on_failure` when there was no connection or an HTTP error. Requests outlive scenes,
/// so views wrap their callbacks in WhileAlive. A GET waits for a running login and fails without a token; a POST goes
/// out at once. Nothing times out and nothing is retried. Without an address every operation fails unsent.
class TeamManager : public Singleton<TeamManager> {
 public:
  using OnReply = std::function<void(const std::string& text)>;

  /// Takes both addresses from the settings.
  TeamManager();

  /// Each takes a base address, or only its scheme, host and port.
  void SetTeamServer(std::string_view address);
  void SetDateServer(std::string_view address);
  const std::string& team_address() const { return server_address; }
  const std::string& date_address() const { return date_server_address_; }

  /// Starts the login. Always false, since the connection is yet to be made.
  bool ContinueNet();
  void Init() { GetTokenRequest(); }
  /// Logs in, unless a login is running. A profile's first login also introduces the player to the server.
  void GetTokenRequest();
  bool logged_in() const { return !token.empty(); }
  /// A new login identity, made of the time and the device's identifier.
  static std::string GetDeviceId();

  /// Data: the date and time as text. Needs no login.
  void GetNetDate(OnReply on_reply, Callback on_failure = {});

  // The player.

  /// Data: UserInfo.
  void GetUserInfo(OnReply on_reply = {}, Callback on_failure = {});
  void UpdateUserInfo(const MyTeam::UpdateUserInfo& info, OnReply on_reply = {}, Callback on_failure = {});
  /// Stores the flag (0 or 1) in the profile, saves it and posts it.
  void UpdateGoldenPass(int isGoldenPass);
  void UpdateLevel(int level, OnReply on_reply = {}, Callback on_failure = {});
  void UpdateChampion(int num, OnReply on_reply = {}, Callback on_failure = {});
  /// Adds to the number of helps that the player has given.
  void UpdateUserHelps(int helps, OnReply on_reply = {}, Callback on_failure = {});
  /// List: PlayerInfo, best first.
  void GetUserListRequest(int limit, OnReply on_reply = {}, Callback on_failure = {});

  // Teams.

  /// List: TeamData, best first. An empty name lists all teams.
  void GetTeamListRequest(int limit, std::string_view name, OnReply on_reply = {}, Callback on_failure = {});
  /// List: TeamData of random teams that have room.
  void GetLessFiftyRequest(OnReply on_reply = {}, Callback on_failure = {});
  /// Data: the new TeamData.
  void CreateTeamRequest(const MyTeam::TeamData& team, OnReply on_reply = {}, Callback on_failure = {});
  /// Data: TeamData, or null in a successful reply when the team no longer exists.
  void GetTeamInfo(int teamId, OnReply on_reply = {}, Callback on_failure = {});
  void UpdateTeamInfo(int teamId, const MyTeam::UpdateTeamInfo& info, OnReply on_reply = {}, Callback on_failure = {});
  /// List: UserInfo.
  void GetTeamUserList(int teamId, OnReply on_reply = {}, Callback on_failure = {});
  /// Data: UserInfo.
  void UserJoinTeam(const MyTeam::JoinTeamInfo& info, OnReply on_reply = {}, Callback on_failure = {});
  void LeaveTeam(OnReply on_reply = {}, Callback on_failure = {});
  void KickOut(int userId, OnReply on_reply = {}, Callback on_failure = {});

  // The team feed.

  /// List: ChatInfo.
  void GetTeamChatList(int teamId, OnReply on_reply = {}, Callback on_failure = {});
  /// Data: the stored ChatInfo.
  void SaveChatInfo(const MyTeam::ChatInfo& info, OnReply on_reply = {}, Callback on_failure = {});
  /// List: LivesInfo.
  void GetTeamLivesList(int teamId, OnReply on_reply = {}, Callback on_failure = {});
  /// Data: the stored LivesInfo.
  void SaveLivesInfo(const MyTeam::LivesInfo& info, OnReply on_reply = {}, Callback on_failure = {});
  /// List: HelpInfo.
  void GetLivesHelps(int livesId, OnReply on_reply = {}, Callback on_failure = {});
  void SetLivesHelp(int livesId, OnReply on_reply = {}, Callback on_failure = {});
  void DeleteLives(int livesId, OnReply on_reply = {}, Callback on_failure = {});
  /// List: OrderInfo.
  void GetTeamOrderList(int teamId, OnReply on_reply = {}, Callback on_failure = {});
  /// Gives the team the gift of the pack named by `remark`.
  void CreateOrderInfo(const std::string& remark, OnReply on_reply = {}, Callback on_failure = {});
  void CreateOrderInfo(const MyTeam::OrderCreateData& info, OnReply on_reply = {}, Callback on_failure = {});
  /// Data: the stored TeamCardInfo.
  void RequestCard(const std::string& cardId, int teamId, OnReply on_reply = {}, Callback on_failure = {});
  void SendCard(int requestId, OnReply on_reply = {}, Callback on_failure = {});
  /// List: TeamCardInfo.
  void GetTeamCardList(int teamId, OnReply on_reply = {}, Callback on_failure = {});
  /// Data: TeamCardInfo.
  void GetCardInfoById(int requestId, OnReply on_reply = {}, Callback on_failure = {});
  void DeleteCard(int requestId, OnReply on_reply = {}, Callback on_failure = {});

  // Endpoints that no feature uses, and that the stand-in server does not answer.

  void GetUserById(int id, OnReply on_reply = {}, Callback on_failure = {});
  void GetUsersByIds(std::string_view ids, OnReply on_reply = {}, Callback on_failure = {});
  void GetUserListByLevel(int level, OnReply on_reply = {}, Callback on_failure = {});
  void GetSkyRaceList(OnReply on_reply = {}, Callback on_failure = {});
  void UpdateSkyRaceLevel(int num, OnReply on_reply = {}, Callback on_failure = {});
  void UpdateKingCupLevel(int num, OnReply on_reply = {}, Callback on_failure = {});
  void UpdateUserStar(int star, OnReply on_reply = {}, Callback on_failure = {});
  void CreateActtract(const MyTeam::AttactData& attact, OnReply on_reply = {}, Callback on_failure = {});
  void GetActtractList(OnReply on_reply = {}, Callback on_failure = {});
  void RemoveActtractData(int ids, OnReply on_reply = {}, Callback on_failure = {});

 private:
  void TokenAction(const TeamReply& reply);
  void UpdateFirstUserInfo();

  void Post(const std::string& path, std::string body, OnReply on_reply, Callback on_failure);
  /// Writes the body to the log first.
  void PostAndLog(const std::string& path, std::string body, OnReply on_reply, Callback on_failure);
  void Get(std::string path, OnReply on_reply, Callback on_failure);
  Task GetAfterLogin(std::string path, OnReply on_reply, Callback on_failure);
  HttpRequest TeamRequest(HttpMethod method, const std::string& path, std::string body = {}) const;
  /// Calls `on_failure` in a later step, as a request that could not be sent. Without an address, which is so when
  /// the stand-in server could not start and has said why, nothing is sent and nothing more is logged.
  void FailUnsent(const Callback& on_failure);

  std::string server_address;
  std::string date_server_address_;
  /// Never saved and never logged.
  std::string token;
  /// A login is running.
  bool isConnect = false;
  /// A request has been held back for want of a login since the last login began.
  bool told_logged_out_ = false;
};

}  // namespace orvane
