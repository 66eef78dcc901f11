#include "home/books/book_item.h"

#include "foundation/kit/kit.h"
#include "foundation/rewards/show_boxes.h"

namespace orvane {

void BookItem::InitData(int level, const RewardStep& reward) {
  ui_.m_levelText->SetNumber(level);
  ui_.m_rewardItem->InitStep(reward);
}

void BookItem::InitBox(int level, std::vector<RewardStep> list, int kind) {
  ui_.m_levelText->SetNumber(level);
  m_rewardList = std::move(list);
  ui_.m_rewardItem->InitBox(kind);
}

void BookItem::SetCompleted() {
  SetUnlock();
  ui_.m_gouObj->Show();
  kit::SetTone(ui_.m_levelDot, kit::kGo);
  ui_.m_rewardItem->node().Hide();
  ui_.m_bgBtn->SetEnabled(false);
}

void BookItem::Explain() {
  if (m_rewardList.size() > 1) {
    widgets::RewardBubble(ui_.m_rewardItem, m_rewardList);
  } else if (hasShowTip) {
    widgets::TextBubble(ui_.m_rewardItem, "Collect more Books to unlock this stage!");
  }
}

}  // namespace orvane
