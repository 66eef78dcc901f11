#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/base_ui.h"
#include "foundation/team/team_records.h"

namespace orvane {

/// Says that no teammate has sent a life, and leads to the team page, where the player can ask for some.
class FreeLives0 : public BaseUI {
 public:
  static constexpr std::string_view kPath = "team/FreeLives0";

  FreeLives0(Handle<Button> close, Handle<Button> request) : m_closeBtn(close), m_requestBtn(request) {}

 protected:
  void OnStarted() override;

 private:
  void OnRequestEvent();

  Handle<Button> m_closeBtn;
  Handle<Button> m_requestBtn;
};

/// Lists the lives that teammates have sent, to be collected one by one.
class FreeLives : public FreeLives0 {
 public:
  static constexpr std::string_view kPath = "team/FreeLives";

  struct Widgets {
    Handle<Label> m_totalText;
    Handle<ScrollView> m_scrollRect;
    /// Shown when there is nothing to collect.
    Handle<Node> m_frame;
  };

  FreeLives(Handle<Button> close, Handle<Button> request, Widgets widgets)
      : FreeLives0(close, request), ui_(std::move(widgets)) {}

  void InitView();

 private:
  void OnStarted() override;

  Widgets ui_;
};

/// One life that can be collected. Its heart finishes the flight, and pays, even when the row is gone.
class LiveItem : public Component {
 public:
  static constexpr std::string_view kPath = "team/LiveItem";

  LiveItem(Handle<Label> name, Handle<Button> add, Handle<Node> heart)
      : m_nameText(name), m_addBtn(add), m_heartObj(heart) {}

  /// `action` runs when the life has been collected.
  void InitData(const MyTeam::HelpInfo& help, Callback action);

 private:
  void OnAddLivesEvent();

  Handle<Label> m_nameText;
  Handle<Button> m_addBtn;
  Handle<Node> m_heartObj;
  int help_id_ = 0;
  Callback m_action;
  bool isClick = false;
};

}  // namespace orvane
