#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"
#include "team/shared/team_screens.h"
#include "team/shared/team_widgets.h"

namespace orvane {

class TeamReply;

/// Why a player at `level` may not join the team; nothing when they may.
std::optional<std::string_view> JoinRefusal(const MyTeam::TeamData& team, int level);

/// A member's row in the info window.
class UserItem : public Component {
 public:
  static constexpr std::string_view kPath = "team/UserItem";

  struct Widgets {
    /// The card, which slides in.
    Handle<Button> m_bgImage;
    PlayerSummary player;
    Handle<Node> m_leader;
    Handle<kit::Caption> helpText;
  };

  explicit UserItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitData(int index, const MyTeam::UserInfo& member);
  void SetOwner();
  /// Makes the row tappable.
  void SetSetAction(Callback action);
  Node& card() const { return ui_.m_bgImage->node(); }

 private:
  void OnStarted() override;

  Widgets ui_;
  int m_index = 0;
};

/// The window about one team and its members. From here a player joins, switches or leaves, and a leader edits the team
/// and removes members.
class TeamInfo : public Component {
 public:
  static constexpr std::string_view kPath = "team/TeamInfo";

  struct Widgets {
    Handle<Node> infoBg;
    Handle<ScrollView> m_scrollRect;
    Handle<Button> m_closeBtn;
    /// Leave.
    Handle<Button> m_levelBtn;
    Handle<Button> m_JoinBtn;
    Handle<Button> m_EditBtn;
    Handle<Image> m_logoImage;
    Handle<Label> m_teamNameText;
    Handle<Label> m_teamDescriptText;
    Handle<Label> m_requireLvText;
    Handle<Label> m_capacityText;
    Handle<Label> m_scoreText;
    Handle<Label> m_typeText;
    Handle<Label> weekhelpText;
  };

  explicit TeamInfo(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitMyTeamInfo();
  /// Any team, the player's own included.
  void InitOtherTeamInfo(int teamId);

  void ShowTeam(const MyTeam::TeamData& team);
  void ShowMembers(const std::vector<MyTeam::UserInfo>& members);

 private:
  void OnCreated() override;
  void Load(int teamId);
  void AddMember(int index, const MyTeam::UserInfo& member);
  void HideActions();
  void OnJoinTeamEvent();
  void OnJoin();
  void SendJoin();
  void JoinFail();
  void LeaveTeamEvent();
  void OnEditTeamEvent();

  Widgets ui_;
  int m_teamId = 0;
  std::optional<MyTeam::TeamData> m_teamData;
  RequestSpinner m_loadPanel;
  RequestSpinner join_spinner_;
};

}  // namespace orvane
