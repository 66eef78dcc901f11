#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "foundation/popups/base_ui.h"
#include "team/shared/team_screens.h"

namespace orvane {

/// The fields that creating and editing a team share: logo, name, description, type and required level.
class TeamForm : public Component {
 public:
  struct Widgets {
    Handle<Image> m_logoImage;
    /// Each opens the logo picker.
    std::vector<Handle<Button>> logo_buttons;
    Handle<TextField> m_nameInput;
    Handle<TextField> m_descriptionInput;
    Handle<Label> m_teamTypeText;
    Handle<Button> m_typeLeftBtn;
    Handle<Button> m_typeRightBtn;
    Handle<Label> m_requiredLvText;
    Handle<Button> m_lvLeftBtn;
    Handle<Button> m_lvRightBtn;
  };
  enum class TypeWords { kTranslated, kAsSent };

  TeamForm(Widgets widgets, TypeWords words) : ui_(std::move(widgets)), words_(words) {}

  void Fill(const MyTeam::TeamData& team);
  /// The record that it was filled with, as the player has changed it.
  MyTeam::TeamData Read() const;
  void ClearTexts();

 private:
  void OnCreated() override;
  void OnChooseLogo();
  void OnToggleType();
  void OnLowerLevel();
  void OnRaiseLevel();
  void ShowChoices();

  Widgets ui_;
  TypeWords words_;
  MyTeam::TeamData draft_;
};

/// The panel on which a player founds a team. The coins are taken once the server has made it.
class TeamCreateView : public Component {
 public:
  static constexpr std::string_view kPath = "team/CreatePanel";
  static constexpr int kPrice = 100;

  TeamCreateView(Handle<TeamForm> form, Handle<Button> create) : form_(form), m_createBtn(create) {}

 private:
  void OnStarted() override;
  void OnCreateClick();
  void CreateFailBack();

  Handle<TeamForm> form_;
  Handle<Button> m_createBtn;
  RequestSpinner m_loadPanel;
};

/// The popup in which the leader changes all but the team's name.
class TeamEdit : public BaseUI {
 public:
  static constexpr std::string_view kPath = "team/TeamEdit";

  TeamEdit(Handle<TeamForm> form, Handle<Button> save, Handle<Button> close)
      : form_(form), m_saveBtn(save), m_closeBtn(close) {}

  void InitData(const MyTeam::TeamData& team) { form_->Fill(team); }

  /// Gets the team as the server now has it.
  std::function<void(const MyTeam::TeamData&)> on_saved;

 private:
  void OnStarted() override;
  void OnSaveEnent();
  void OnFailure();

  Handle<TeamForm> form_;
  Handle<Button> m_saveBtn;
  Handle<Button> m_closeBtn;
  RequestSpinner m_loadPanel;
};

/// The logo picker.
class ChooseLogo : public BaseUI {
 public:
  static constexpr std::string_view kPath = "team/ChooseLogo";
  static constexpr std::string_view kItemPath = "team/LogoItem";

  ChooseLogo(Handle<ScrollView> grid, Handle<Button> close) : m_scrollRect(grid), m_closeBtn(close) {}

  void SetAction(std::function<void(const std::string& logo)> action) { m_action = std::move(action); }

 private:
  void OnStarted() override;

  Handle<ScrollView> m_scrollRect;
  Handle<Button> m_closeBtn;
  std::function<void(const std::string&)> m_action;
};

}  // namespace orvane
