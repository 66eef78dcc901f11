#pragma once

#include <deque>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// Flies rewards to the home screen's counters and start button, on "OnGetReward" and "FlyLives". Of all these it
/// grants only the lives; the rest was granted by whoever raised the event.
class RewardFlyIn : public Component {
 public:
  /// Always eight coins; `num` only floats up as text.
  void FlyCoin(int num, bool showTxt);
  /// 1 adds a life, and any other number refills them.
  void FlyLives(int num);
  void FlyUnlimitLives(int minutes);

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Task OnGetReward(RewardConfig reward);
  Task FlySteps(std::vector<RewardStep> steps);
  void FlyItem(const RewardStep& step, Vec2 from, int index, int count);
  void GrantNextLives();
  /// Opens the next card pack, or when there is none ends the fly-in.
  void CardPackCallBack();

  std::deque<int> cardPackList;
  /// Lives that are paid for and still in the air.
  std::deque<int> lives_owed_;
};

void RegisterRewardFlyers();

}  // namespace orvane
