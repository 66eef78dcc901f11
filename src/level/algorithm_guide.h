#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

class GuideCtrl;
struct GuideConfig;
struct GuideStep;

/// Shows a level's tutorial steps on the board. They come from the table "guide/level<N>", and play on every attempt.
class AlgorithmGuide : public AlgorithmBase<AlgorithmGuide> {
 public:
  static constexpr std::string_view kArrowPath = "guide/jiantou";

  void Init(GameControl& control);
  /// Goes back to before the first step of the current level.
  void ReSet();
  /// Shows the next step; false when the level has none to show.
  bool ShowGuide();
  /// Closes the step that is showing.
  void HideGuide();
  /// An arrow of its own, which points up at the middle of `parent` from below.
  Node& AddJianTou(NodeRef parent);

  /// A step is showing, and the board takes a move only on the cells marked in `Guide_Arr`.
  bool GuideSwitch = false;

 private:
  const GuideConfig* GetConfig();
  void ShowBoosterStep(int booster);
  const GuideStep& BeginStep();
  /// A step on the board.
  void GuideTip1();
  /// A step that points at a button of the booster bar.
  void GuideTip3(int booster);

  Handle<GuideCtrl> gradeTip;
  const GuideConfig* config = nullptr;
  int curLevel = 1;
  int stepNum = 0;  ///< The next step to show.
};

}  // namespace orvane
