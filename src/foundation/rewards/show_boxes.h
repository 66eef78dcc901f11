#pragma once

#include <string_view>
#include <vector>

#include "foundation/rewards/reward_model.h"
#include "foundation/widgets/bubble.h"

namespace orvane {

/// A bubble that previews what a chest holds. Fill it before choosing a placement.
class ShowBoxes : public ShowTextObj {
 public:
  static constexpr std::string_view kPath = "Assets/Module/pass/Prefabs/showBoxes";
  using ShowTextObj::ShowTextObj;

  /// In one row, 150 units for each entry and 150 more.
  void SetReward(const std::vector<RewardStep>& list);
  /// In two rows from five entries on.
  void SetReward2(const std::vector<RewardStep>& list);

  /// A line of text over the entries; the frame grows upwards to hold it.
  void SetCaption(Wording caption);

  // Cosmetics follow the entries.
  void AddAvator(int id);
  void AddBanner(int id);
  void AddCharm(int id);
  /// Fits the frame to `itemList`.
  void RetSetKuangSize();

  std::vector<Handle<Node>> itemList;

 private:
  bool captioned_ = false;
  Node& AddCell();
  void AddEntry(const RewardStep& step, bool bare_large_counts);
  void Arrange(float width);
};

namespace widgets {

/// Previews a list of rewards in a bubble that points at `target`.
ShowBoxes& RewardBubble(NodeRef target, const std::vector<RewardStep>& list);

}  // namespace widgets
}  // namespace orvane
