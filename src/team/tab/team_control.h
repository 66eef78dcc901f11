#pragma once

#include "team/shared/team_screens.h"
#include "team/shared/team_widgets.h"

namespace orvane {

class TeamReply;

/// The tabs of a player who has no team: join, create and search.
class TeamTopBar : public PanelTabs {
 public:
  explicit TeamTopBar(Handle<kit::TabBar> tabs);

  /// On the join panel.
  void Show();
  void ShowCreate();
  /// With its panels.
  void Hide();

  void ShowJoinPanel() { Select(0); }
  void ShowCreatePanel() { Select(1); }
  void ShowSearchPanel() { Select(2); }
};

/// The home screen's team page. It refreshes the player's profile, and then shows their team's feed or the tabs for
/// finding a team.
class TeamControl : public Component {
 public:
  struct Widgets {
    Handle<TeamTopBar> m_topBar;
    /// The locked panel.
    Handle<Node> m_workSoon;
    Handle<Node> m_coinBar;
    Handle<Node> m_titleObj;
  };

  /// Where the feed's tips appear.
  static constexpr Vec2 kFeedTipPlace{0, -100};
  static constexpr std::string_view kTipPath = "team/Showtip";

  explicit TeamControl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Empty outside the home scene.
  static Handle<TeamControl> Instance();
  /// Floats a hint over any scene. One that comes while another is rising is dropped.
  static void ShowTip(Wording text, Vec2 place = {0, 0});
  /// Turns the home screen to this page.
  static void TurnToPage();

  void ShowMyTeamView();
  void DestroyTeamView();
  void ShowJoinView() { ui_.m_topBar->Show(); }
  void ShowCreateView() { ui_.m_topBar->ShowCreate(); }
  bool ShowsTeam() const { return m_myTeamView && !m_myTeamView->doomed(); }

  // The header makes way for flying rewards. Each of the first two calls is matched by one ShowTitle.
  void ShowCoinBar() { StartFlight(true); }
  void ShowPotionBar() { StartFlight(false); }
  void ShowTitle();
  /// Where rewards fly, in world units.
  Vec2 FlightTarget() const;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void GetUserInfoSuccess(const TeamReply& reply);
  void GetUserInfoFail();
  void StartFlight(bool show_coins);

  Widgets ui_;
  Handle<Node> m_myTeamView;
  RequestSpinner m_loadPanel;
  int flyCount = 0;
};

/// The badge on the team tab: how many entries of the feed wait for the player.
class TeamMessageTip : public Component {
 public:
  void OnMessageTip(int count);

 private:
  void OnCreated() override;
};

}  // namespace orvane
