#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"
#include "team/shared/team_screens.h"

namespace orvane {

/// A question about the team, with Yes and No.
class TeamQuestion : public BaseUI {
 public:
  struct Buttons {
    Handle<Button> m_closeBtn;
    Handle<Button> m_yesBtn;
    Handle<Button> m_noBtn;
  };

  explicit TeamQuestion(Buttons buttons) : buttons_(std::move(buttons)) {}

 protected:
  virtual void OnYesClick() = 0;

 private:
  void OnStarted() override;

  Buttons buttons_;
};

/// Asks whether to leave the team, either for good or for another one.
class LevelTeam : public TeamQuestion {
 public:
  static constexpr std::string_view kQuitPath = "team/QuitTeam";
  static constexpr std::string_view kSwitchPath = "team/LevelTeam";

  /// Only the question about a switch has these: 1 is the current team and 2 the new one.
  struct Teams {
    Handle<Image> m_logoImage1;
    Handle<Image> m_logoImage2;
    Handle<Label> m_teamNameText1;
    Handle<Label> m_teamNameText2;
  };

  LevelTeam(Buttons buttons, Teams teams) : TeamQuestion(std::move(buttons)), ui_(std::move(teams)) {}

  void InitName(std::string_view name, std::string_view new_name, std::string_view logo, std::string_view new_logo);
  /// Runs once the player has left.
  void SetAction(Callback action) { m_action = std::move(action); }

 private:
  void OnYesClick() override;

  Teams ui_;
  Callback m_action;
  bool leaving_ = false;
};

/// Asks the leader whether to remove a member.
class KickLayer : public TeamQuestion {
 public:
  static constexpr std::string_view kPath = "team/KickLayer";

  KickLayer(Buttons buttons, Handle<Label> question) : TeamQuestion(std::move(buttons)), m_teamNameText1(question) {}

  void InitKickUserId(int id, std::string_view name);

 private:
  void OnYesClick() override;
  void OnFailure();

  Handle<Label> m_teamNameText1;
  int userId = 0;
  RequestSpinner m_loadPanel;
};

}  // namespace orvane
