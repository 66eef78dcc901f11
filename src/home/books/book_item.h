#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {

/// One stage of a reward track. A tap previews its chest, or explains that the stage is still locked.
class BookItem : public Component {
 public:
  struct Widgets {
    Handle<Label> m_levelText;
    Handle<RewardItem> m_rewardItem;
    Handle<Node> m_gouObj;    ///< The tick.
    Handle<Node> m_suoObj;    ///< The lock.
    Handle<Node> m_levelDot;  ///< A kit panel on the track's line.
    Handle<Button> m_bgBtn;
  };

  explicit BookItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitData(int level, const RewardStep& reward);
  void InitBox(int level, std::vector<RewardStep> list, int kind);
  void SetCompleted();
  void SetUnlock() { ui_.m_suoObj->Hide(); }
  Node& dot() const { return *ui_.m_levelDot; }
  Node& card() const { return ui_.m_bgBtn->node(); }

  bool hasShowTip = true;

 private:
  void OnCreated() override { ui_.m_bgBtn->OnClick(this, &BookItem::Explain); }
  void Explain();

  Widgets ui_;
  std::vector<RewardStep> m_rewardList;
};

}  // namespace orvane
