#pragma once

#include "engine/ui/button.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/store/buy_btn_price.h"

namespace orvane {

/// One step in the chain pack's row: its rewards, and the button that takes or buys it.
class CicleFrame6 : public Component {
 public:
  struct Widgets {
    Handle<Button> freeBtn;
    Handle<BuyBtnPrice> payBtn;
    Handle<RewardList> rewardRoot;
    /// Stands for four rewards or more.
    Handle<RewardItem> chest;
    Handle<Node> lockObj;
    Handle<Node> gouObj;  ///< The tick.
  };

  explicit CicleFrame6(Widgets widgets) : ui_(std::move(widgets)) {}

  void SetData(int index, const BookStep& step);
  void SetUnlock(bool unlocked, bool animated);
  /// Shows the step as taken.
  void SetClaim();
  int index() const { return m_curIndex; }

 private:
  void OnFreeClick();
  void OnPayClick();
  void BuyGoodsAction(GiftID gift);
  Task ShowClaim(Handle<Node> button);
  Task GetReward();
  Vec2 RewardPlace(int reward) const;
  void LightUp();
  void ShowPriceLocked(bool locked);
  void ToggleChestBubble();

  Widgets ui_;
  Handle<Node> chest_bubble_;
  BookStep m_step;
  int m_curIndex = 0;
  bool isUnLock = false;
  bool isTouch = false;  // It has been pressed or bought.
};

void BuildCicleFrame(Node& root);

}  // namespace orvane
