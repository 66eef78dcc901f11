#pragma once

#include <string>

#include "engine/ui/button.h"

namespace orvane {

/// A bubble with one button that points at a row of a list, and lives until the next touch ends.
class RowBubble : public Component {
 public:
  struct Widgets {
    Handle<Node> m_upObj;
    Handle<Node> m_downObj;
    Handle<Button> m_viewBtn;
  };

  explicit RowBubble(Widgets widgets) : ui_(std::move(widgets)) {}

 protected:
  enum class Arrow { kUp, kDown };

  /// The bubble hangs under its row, unless that is low on the screen.
  static Arrow ArrowFor(const Node& row);
  void PopIn(Arrow arrow);
  virtual void OnPressed() = 0;

 private:
  void OnCreated() override;

  Widgets ui_;
};

/// Leads from a ranking's row to the team's info window.
class ViewTeam : public RowBubble {
 public:
  static constexpr std::string_view kPath = "team/ViewTeam";
  using RowBubble::RowBubble;

  /// Makes the bubble under `row`, at the row's avatar or logo.
  static void Open(NodeRef row, NodeRef target, int team);

  void ShowUp(int team) { Show(Arrow::kUp, team); }
  void ShowDown(int team) { Show(Arrow::kDown, team); }

 private:
  void Show(Arrow arrow, int team);
  void OnPressed() override;

  int teamId = 0;
};

/// Lets the leader ask for a member's removal.
class KickOutView : public RowBubble {
 public:
  static constexpr std::string_view kPath = "team/KickTeam";
  using RowBubble::RowBubble;

  static void Open(NodeRef row, int id, std::string name);

 private:
  void OnPressed() override;

  int userId = 0;
  std::string userName;
};

}  // namespace orvane
