#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

class BuyBtnPrice;
class LoadBarCtrl;
class RewardItem;

/// One row of the season's track: a free reward for merging that row's ice cream, and a paid one once the track is
/// bought.
class IceCreamBuyItem : public Component {
 public:
  static constexpr Vec2 kSize{960, 210};

  struct Widgets {
    Handle<Button> freebg;
    Handle<Button> vipBg;
    Handle<Image> iconImage;
    Handle<LoadBarCtrl> barImage;
    Handle<RewardItem> vipRewardItem;
    Handle<Image> freeRewardImage;
    Handle<Label> freeRewardText;
    Handle<Node> lockObj;
  };

  explicit IceCreamBuyItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void Init(std::string_view iconSprite, const RewardStep& step, int freeNum, int needs, int count);
  int GetIndex() const { return curIndex; }
  void SetFreeHasReward();
  void SetUnLock(bool isAni);
  void SetVipHasReward();
  bool CanClaim() const { return canClaim; }

 private:
  void OnClickFreeEvent();
  void OnClickVipEvent();
  /// The grant is saved with the claim; only the picture that flies up waits.
  /// Tells the shop and the counters of a claim that has been granted and saved, and flies a copy of its picture up.
  void ShowClaimed(Node& picture, float scale);
  void FlyUp(Node& picture, float scale);
  void SetCellLook(Button& cell, bool claimable);

  Widgets ui_;
  RewardStep m_step;
  bool hasReward = false;
  bool hasVipReward = false;
  int curIndex = 0;
  int m_freeNum = 0;
  bool isLocked = true;
  bool canClaim = false;
};

/// The season's track of the ice-cream board: a row per ice-cream level, over a buy button for the paid row.
class IceCreamShop : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/icecream_merge/IceCreamShop";
  static constexpr std::string_view kTable = "UI/icecream_merge/IcecreamPassConfigs";

  struct Widgets {
    Handle<ScrollView> scroll;
    Handle<Button> closeBtn;
    Handle<BuyBtnPrice> buyBtn;  ///< Hides with its parent.
    Handle<Node> purchasedObj;
  };

  explicit IceCreamShop(Widgets widgets) : ui_(std::move(widgets)) {}

  const std::vector<Handle<IceCreamBuyItem>>& rows() const { return itemLists; }
  void BuyGoodsAction();

 private:
  void OnCreated() override;

  Widgets ui_;
  std::vector<Handle<IceCreamBuyItem>> itemLists;
  int total_score = 1;
  bool isBuy = false;
};

/// The badge of the board's track button: the rewards that wait to be claimed.
class IceCreamBuyBtn : public Component {
 public:
  explicit IceCreamBuyBtn(Handle<kit::Caption> dot) : dotObj(dot) {}
  /// Free rows reached and not claimed, and paid ones once the track is bought.
  static int WaitingRewards();

 private:
  void OnCreated() override;
  void Refresh();

  Handle<kit::Caption> dotObj;
};

void BuildIceCreamShop(Node& root);
void BuildIceCreamBuyItem(Node& root);

}  // namespace orvane
