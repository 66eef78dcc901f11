#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "foundation/kit/controls.h"
#include "level/boosters/bar_boosters.h"

namespace orvane {

class ToolPanel;

/// The booster bar: locks, counts and sells the four boosters, selects one, and fires it at the cell that is tapped.
class GameToolCtrl : public Component {
 public:
  struct Slot {
    Handle<Node> holder;  ///< Where the button belongs, while a panel or tutorial has borrowed it.
    Handle<Button> button;
    Handle<Node> icon;
    Handle<kit::Caption> numbg;
    Handle<Node> plus;  ///< On the badge, in place of a count of 0.
    Handle<Node> freebg;
    Handle<Node> suo;
  };
  struct Widgets {
    std::array<Slot, kBarBoosterCount> m_toolBtns;
    Handle<ToolPanel> m_toolPanel;
  };

  explicit GameToolCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// A tap on a button.
  void UseTool(int index);
  /// For the rest of the level.
  void SetToolFree(int index);
  void HidePanel();

  Node& button(int index) const { return ui_.m_toolBtns[index].button->node(); }
  /// The selected booster's place on the bar.
  std::optional<int> selected() const { return m_toolIndex; }

 private:
  void OnStarted() override;
  bool IsUnlocked(int index) const;
  void ShowButton(int index);
  void OnChangeCoin();
  void BuyToolAction(int bought);

  void Select(int index);
  void FollowTutorial(int index);
  void ShowPanel(int index);
  void HoldDiceSelected(bool hold);
  void BoostClick(Vec2 position);
  void Charge(int index);

  Widgets ui_;
  std::array<int, kBarBoosterCount> m_toolNums{};  ///< As shown; a window of unlimited use does not hold them up.
  std::array<bool, kBarBoosterCount> m_toolFree{};
  std::optional<int> m_toolIndex;
  Handle<Node> dice_arrow_;
};

/// Adds the bar to `bar`, and its selection panel to `screen`. Both are in the panels' units.
GameToolCtrl& BuildBoosterBar(Node& bar, Node& screen);
/// Where the bar's buttons stand, and after them the gear.
Vec2 BarButtonPlace(int index);

}  // namespace orvane
