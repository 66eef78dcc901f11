#pragma once

#include <array>

#include "foundation/rewards/reward_widgets.h"
#include "offers/shared/offer_button.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

/// A pack that is bought once and gives three gifts: one at once, and one on each of the next two days.
class BreakIcePack : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/NewView/BreakIcePack";
  static constexpr int kDays = 3;

  struct Item {
    Handle<RewardList> contents;
    Handle<Node> lock;
    Handle<Node> gou;  ///< The tick.
    Handle<Button> btn;
  };
  struct Widgets {
    Handle<Button> closeBtn;
    std::array<Item, kDays> items;
    Handle<Node> purchasedObj;
    Handle<Node> seeyouObj;
    Handle<BuyBtnPrice> buyBtn;
  };

  explicit BreakIcePack(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void BuyGoods();
  void ShowRewards();
  void ShowUnlocked(int day);
  void GetReward(int day);

  Widgets ui_;
};

class BreakIceBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/NewView/BreakIceBtn";
  explicit BreakIceBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), BreakIcePack::kPath) {
    parts_.caption->SetText(Key("three_day_button"));
  }
};

void BuildBreakIcePack(Node& root);

}  // namespace orvane
