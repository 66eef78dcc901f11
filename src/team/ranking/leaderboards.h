#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/team/team_manager.h"
#include "team/shared/team_screens.h"
#include "team/shared/team_widgets.h"

namespace orvane {

/// The tabs of the leaderboard page. Every arrival on the page shows the players.
class BoardTopBg : public PanelTabs {
 public:
  explicit BoardTopBg(Handle<kit::TabBar> tabs);

  void Show();
  void ShowPlayerPanel() { Select(0); }
  void ShowTeamsPanel() { Select(1); }

 private:
  void OnStarted() override;
};

/// A list that is filled once a home scene, and until then asks the server each time it is shown. When the server
/// cannot be reached, a notice says so and offers to ask again.
class LeaderboardPanel : public Component {
 public:
  struct Widgets {
    Handle<ScrollView> list;
    Handle<Node> unreachable;
    Handle<Button> retryBtn;
  };

  explicit LeaderboardPanel(Widgets widgets)
      : m_scrollRect(widgets.list), unreachable_(widgets.unreachable), retryBtn_(widgets.retryBtn) {}

 protected:
  virtual void Request(TeamManager::OnReply on_reply, Callback on_failure) = 0;
  /// False when the reply holds no ranking.
  virtual bool Fill(const TeamReply& reply) = 0;

  Handle<ScrollView> m_scrollRect;
  RequestSpinner m_loadPanel;

 private:
  void OnStarted() override;
  void OnShown() override;
  void Ask();
  void EndRequest();
  void ShowUnreachable(bool shown);

  Handle<Node> unreachable_;
  Handle<Button> retryBtn_;
  bool firstload = false;
  bool asking_ = false;
};

/// The best players.
class PlayersPanel : public LeaderboardPanel {
 public:
  static constexpr std::string_view kPath = "team/PlayersPanel";
  using LeaderboardPanel::LeaderboardPanel;

 private:
  void Request(TeamManager::OnReply on_reply, Callback on_failure) override;
  bool Fill(const TeamReply& reply) override;
};

/// The best teams.
class TeamsPanel : public LeaderboardPanel {
 public:
  static constexpr std::string_view kPath = "team/TeamsPanel";
  using LeaderboardPanel::LeaderboardPanel;

 private:
  void Request(TeamManager::OnReply on_reply, Callback on_failure) override;
  bool Fill(const TeamReply& reply) override;
};

/// A player's row. A tap leads to their team, if they have one.
class PlayerItem : public Component {
 public:
  static constexpr std::string_view kPath = "team/PlayerItem";

  PlayerItem(PlayerSummary player, Handle<Label> team) : player_(std::move(player)), m_teamText(team) {}

  void Init(int index, MyTeam::PlayerInfo info);
  void SetOwner() { MarkOwnRow(this); }

 private:
  PlayerSummary player_;
  Handle<Label> m_teamText;
};

/// A team's row.
class BoardTeamItem : public Component {
 public:
  static constexpr std::string_view kPath = "team/BoardTeamItem";

  struct Widgets {
    Handle<RankBadge> rank;
    Handle<Image> m_logoImage;
    Handle<Label> m_teamText;
    Handle<Label> m_capacityText;
    Handle<Label> m_scoreText;
  };

  explicit BoardTeamItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void Init(int index, const MyTeam::TeamData& team);
  void SetOwner() { MarkOwnRow(this); }

 private:
  Widgets ui_;
};

}  // namespace orvane
