#pragma once

#include <vector>

#include "foundation/rewards/milestone_row.h"
#include "foundation/widgets/progress.h"
#include "offers/shared/offer_button.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

/// One milestone of the big catch: its progress, and the tap that claims its coins.
class BigCatchItem : public MilestoneRow {
 public:
  struct Widgets {
    Handle<Button> bgImage;
    Handle<Label> coinText;
    Handle<Label> detailText;
    Handle<LoadBarCtrl> barCtrl;
    Handle<Node> claimObj;
    Handle<Node> lockObj;
    Handle<Node> gouObj;  ///< The tick.
  };

  explicit BigCatchItem(Widgets widgets)
      : MilestoneRow({.card = widgets.bgImage->node(),
                      .claimObj = widgets.claimObj,
                      .gouObj = widgets.gouObj,
                      .lockObj = widgets.lockObj}),
        ui_(std::move(widgets)) {}

  void Init(int milestone, int coins, int wins);
  /// Shows the row as claimed, at the end of its list.
  void SetHasReward() override;
  int GetIndex() const { return index; }

 private:
  void OnCreated() override { ui_.bgImage->OnClick(this, &BigCatchItem::OnClickEvent); }
  void OnClickEvent();
  void Claim() override;

  Widgets ui_;
  int index = 0;  // The milestone.
  int coinNum = 0;
};

/// The weekly pack that, once bought, pays coins at ten milestones of levels won.
class BigCatchPack : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/BigCatchPack";

  struct Widgets {
    Handle<ScrollView> scroll;
    Handle<Button> closeBtn;
    Handle<Label> upToNumText;
    Handle<Label> timeText;
    Handle<BuyBtnPrice> buyBtn;
    Handle<Node> purchasedObj;
  };

  explicit BigCatchPack(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void InitView();
  void BuyGoodsAction();
  void ShowPurchased();

  Widgets ui_;
  std::vector<Handle<BigCatchItem>> itemLists;
};

/// Its badge counts the rows that wait to be claimed.
class BigCatchBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/pack/BigCatchBtn";
  explicit BigCatchBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), BigCatchPack::kPath) {}

 private:
  void OnCreated() override;
  void UpdateDot();
};

void BuildBigCatchPack(Node& root);
void BuildBigCatchItem(Node& root);

}  // namespace orvane
