#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Invites the player to find a team, and leads to the team page.
class JoinTeamLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "team/JoinTeamLayer";

  JoinTeamLayer(Handle<Button> close, Handle<Button> join) : closeBtn(close), joinBtn(join) {}

 private:
  void OnStarted() override;
  void OnJoin();

  Handle<Button> closeBtn;
  Handle<Button> joinBtn;
};

/// Sets the name that other players see.
class ChangeName : public BaseUI {
 public:
  static constexpr std::string_view kPath = "team/ChangeName";

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Button> m_continueBtn;
    Handle<TextField> m_nameInput;
  };

  explicit ChangeName(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnContinue();

  Widgets ui_;
};

}  // namespace orvane
