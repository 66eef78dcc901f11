#pragma once

#include <string>
#include <string_view>

#include "events/daily_tasks/task_data.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class RewardList;

/// The daily task's screen: its one or three milestones, with their progress and claim buttons.
class TaskLayer : public BaseUI {
 public:
  static constexpr std::string_view kTickPath = "UI/task/gou";
  /// Of a milestone's cell.
  static constexpr BoxStyle kReachedLook = kit::Matte(kit::kReward, 40, 10);
  static constexpr BoxStyle kClaimedLook = kit::Matte(kit::ToneOf(0xbfe6a0), 40, 10);

  struct Widgets {
    Handle<Button> m_closeBtn;
    /// Its children are the three cells.
    Handle<Node> panel1;
    /// The cell of a task with a single milestone, and what that pays.
    Handle<Node> panel2;
    Handle<RewardList> single_rewards;
  };

  explicit TaskLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Each task type has a screen of its own.
  static std::string PathOf(int type);
  /// The running task's; false, opening nothing, before a task has been drawn.
  static bool Open();

 private:
  void OnCreated() override;
  void InitView();
  void AddRewardItem(int i);
  /// Answers whether the milestone has been reached.
  bool ShowProgress(Node& cell, int i);
  void SetClaim(int i);
  void OnClaimEvent(int i);
  void PayRewardList(int i);
  bool has_three_milestones() const { return task_.milestone_count() == kMostTaskMilestones; }

  Widgets ui_;
  TaskStep task_;
};

void BuildTaskLayer(Node& root, int type);
void BuildTaskTick(Node& root);

}  // namespace orvane
