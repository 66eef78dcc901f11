#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/milestone_row.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/widgets/progress.h"

namespace orvane {

/// One row of the race pass: a reward for a number of the week's flags.
class BuyRaceItem : public MilestoneRow {
 public:
  static constexpr Vec2 kSize{969, 227};

  struct Widgets {
    Handle<Node> bgImage;  ///< The card, which holds all the rest.
    Handle<Label> detailText;
    Handle<LoadBarCtrl> barCtrl;
    Handle<Node> claimObj;
    Handle<Node> lockObj;
    Handle<Node> gouObj;  ///< The tick.
    Handle<RewardItem> rewardItem;
  };

  explicit BuyRaceItem(Widgets widgets)
      : MilestoneRow({.card = widgets.bgImage,
                      .claimObj = widgets.claimObj,
                      .gouObj = widgets.gouObj,
                      .lockObj = widgets.lockObj}),
        ui_(std::move(widgets)) {}

  void Init(int needs, int count, const RewardStep& step);
  /// The row's key in the list of claims.
  int GetIndex() const { return curNeeds; }
  /// Ticks the row and moves it to the end.
  void SetHasReward() override;

 private:
  void OnCreated() override;
  void OnClickEvent();
  void Claim() override;

  Widgets ui_;
  RewardStep m_step;
  int curNeeds = 0;
};

/// The race pass: a track of rewards for the week's points, which can be claimed once it is bought.
class RaceBuyLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/race/RaceBuyLayer";

  struct Widgets {
    Handle<ScrollView> scroll;
    Handle<Button> closeBtn;
    Handle<BuyBtnPrice> buyBtn;  ///< Hides with its parent.
    Handle<Node> purchasedObj;
  };

  explicit RaceBuyLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void InitView();
  void BuyGoodsAction();
  void ShowBought(bool just_now);

  Widgets ui_;
  std::vector<Handle<BuyRaceItem>> itemLists;
};

void BuildRaceBuyLayer(Node& root);
void BuildBuyRaceItem(Node& root);

}  // namespace orvane
