#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "foundation/team/team_manager.h"
#include "team/shared/team_screens.h"

namespace orvane {

/// A team that has been found, with the way to its info window.
class TeamListItem : public Component {
 public:
  static constexpr std::string_view kPath = "team/TeamListItem";

  struct Widgets {
    Handle<Label> m_nameText;
    Handle<Image> m_iconImage;
    Handle<Label> m_capacityText;
    Handle<Button> m_viewBtn;
  };

  explicit TeamListItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitView(const MyTeam::TeamData& team);

 private:
  Widgets ui_;
};

/// A panel that lists the teams of its newest request.
class TeamFinder : public Component {
 public:
  explicit TeamFinder(Handle<ScrollView> list) : m_scrollRect(list) {}

 protected:
  struct Handlers {
    TeamManager::OnReply on_reply;
    Callback on_failure;
  };

  /// Shows the spinner, and gives the handlers for a request that outdates all earlier ones.
  Handlers BeginRequest();
  void FindRandomTeams();
  virtual void ShowTeams(const std::vector<MyTeam::TeamData>& teams) = 0;
  void AddRow(const MyTeam::TeamData& team);
  void ClearRows();

 private:
  Handle<ScrollView> m_scrollRect;
  RequestSpinner m_loadPanel;
  int newest_request_ = 0;
};

/// Suggests teams that have room, anew each time it is shown.
class TeamJoinView : public TeamFinder {
 public:
  static constexpr std::string_view kPath = "team/JoinPanel";

  explicit TeamJoinView(Handle<ScrollView> list) : TeamFinder(list) {}

 private:
  void OnShown() override;
  void ShowTeams(const std::vector<MyTeam::TeamData>& teams) override;
};

/// Finds teams by a part of their name.
class TeamSearchView : public TeamFinder {
 public:
  static constexpr std::string_view kPath = "team/SearchPanel";

  struct Widgets {
    Handle<TextField> m_nameInput;
    Handle<Button> m_searchBtn;
    /// Clear.
    Handle<Button> m_xxBtn;
    Handle<Button> m_showBtn;
    /// The intro, which holds the Show button.
    Handle<Node> m_txtObj;
    /// The hint that the keyword is too short.
    Handle<Node> m_searchTxt;
  };

  TeamSearchView(Handle<ScrollView> list, Widgets widgets) : TeamFinder(list), ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnSearch();
  void OnClear();
  void PlayHint();
  void ShowTeams(const std::vector<MyTeam::TeamData>& teams) override;

  Widgets ui_;
};

}  // namespace orvane
