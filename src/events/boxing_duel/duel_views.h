#pragma once

#include "events/boxing_duel/boxing_user_item.h"

// What shows the duel outside its own popup.

namespace orvane {

/// Drops in from the top of any scene for three seconds, to show the opponent's latest hit.
class BoxingDuelPanel : public Component {
 public:
  static constexpr std::string_view kPath = "UI/BoxingDuel/BoxingDuelPanel";
  /// Out of sight, over the screen's top edge.
  static constexpr float kParkedY = 10;

  struct Widgets {
    Handle<BoxingUserItem> ownItem;
    Handle<BoxingUserItem> userItem;
    Handle<Node> liziObj;  ///< The opponent's punch.
  };

  explicit BoxingDuelPanel(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void DoPkAction(int hp) { ui_.ownItem->TakePunch(ui_.liziObj, hp, 0); }
  void Close(bool knocked_out);

  Widgets ui_;
};

/// Counts down the open duel, or else the weekend, and ends a duel whose time is up. With a dot it is the duel's button
/// on the home screen.
class BoxingBtn : public Component {
 public:
  static constexpr std::string_view kPath = "UI/BoxingDuel/BoxingBtn";

  explicit BoxingBtn(Handle<Label> time, Handle<Node> dot = {})
      : m_timeText(std::move(time)), m_dotObj(std::move(dot)) {}

 private:
  void OnStarted() override;
  void OnTimer();
  void SetFinish();
  void OnShowLayer();

  Handle<Label> m_timeText;
  Handle<Node> m_dotObj;
};

/// The face-off before each level of a running duel.
class DuelLoading : public Component {
 public:
  static constexpr std::string_view kPath = "UI/BoxingDuel/DuelLoading";

  DuelLoading(Handle<BoxingUserItem> own, Handle<BoxingUserItem> user)
      : ownItem(std::move(own)), userItem(std::move(user)) {}

  /// Plays, removes itself, and then calls back.
  void EnterPKGame(Callback then);
  void Hide(Callback then);

 private:
  void OnCreated() override;

  Handle<BoxingUserItem> ownItem;
  Handle<BoxingUserItem> userItem;
};

/// Shows a badge on a start button while a duel runs.
class BoxingStartBtnCtrl : public Component {
 public:
  explicit BoxingStartBtnCtrl(Handle<Node> badge) : pvpObj(std::move(badge)) {}

 private:
  void OnStarted() override;
  void Refresh();

  Handle<Node> pvpObj;
};

void BuildBoxingDuelPanel(Node& root);
void BuildBoxingBtn(Node& root);
void BuildDuelLoading(Node& root);
void BuildDuelHitsBadge(Node& root);
void AddDuelStartBadge(Node& button);

}  // namespace orvane
