#pragma once

#include <string_view>

#include "engine/core/calendar.h"
#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/widgets/progress.h"

namespace orvane {

/// The books event on the home screen: the current stage's bar, its reward and the phase's time left. It plays the
/// points of a won level onto the track, with the reward of every stage that they reach.
class BookPanel : public Component {
 public:
  static constexpr std::string_view kTrackPath = "Assets/Module/book/Prefabs/BookTreasure2";
  static constexpr std::string_view kIntroPath = "Assets/Module/book/Prefabs/BookTreasure1";
  /// The reward icon is laid out at this scale, and pops back to it when a new stage comes up.
  static constexpr float kRewardScale = 0.45f;

  struct Widgets {
    Handle<Button> button;
    Handle<LoadBarCtrl> m_loadBar;
    Handle<RewardItem> m_rewardItem;
    Handle<Label> m_timeText;
  };

  explicit BookPanel(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Counts `num` points on the track, and runs the end action when they and every stage they reach are shown.
  void SetScore(int num);
  void SetEndAction(Callback action) { m_endAction = std::move(action); }
  void SetStartBtnPos(Vec2 position) { m_startBtnPos = position; }

 private:
  void OnCreated() override;
  /// The album may open in a later step of the home schedule, so the track is chosen only now.
  void OnStarted() override;
  void Refresh();
  void ShowStage();
  void OnPhaseEnd();
  void OnTap();
  void EndAction();
  Task PresentStage(BookStep stage, bool last);
  void AdvanceTo(int level);

  Widgets ui_;
  int m_level = 0;
  int m_score = 0;
  int m_tempScore = 0;
  DateTime m_recordTime;
  BookStep m_bookStep;
  Vec2 m_rewardPos;
  Vec2 m_startBtnPos;
  Callback m_endAction;
};

void BuildBookPanel(Node& root);

}  // namespace orvane
