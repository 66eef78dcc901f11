#pragma once

#include "engine/animation/rig.h"
#include "foundation/widgets/progress.h"
#include "offers/shared/offer_button.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

/// Shows what the piggy bank has collected, and sells it once that is enough.
class PiggyBank : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/piggy/PiggyBank";

  struct Widgets {
    Handle<LoadBarCtrl> barImage;
    Handle<Label> totalText;
    Handle<Label> detailText;
    Handle<BuyBtnPrice> buyBtn;
    Handle<Node> fullBadge;
    Handle<Button> okBtn;
    Handle<Button> closeBtn;
    /// The marks on the bar from which the bank can be bought, and at which it is full.
    Handle<kit::Caption> coinObj1;
    Handle<kit::Caption> coinObj2;
    Handle<Rig> pig;
  };

  explicit PiggyBank(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void InitUi();
  void ShowIntroduction();
  void ShowOffer();
  void BuyGoods();

  Widgets ui_;
  int total = 0;  // The coins shown and sold.
};

/// Shows the bank's coins, or that it is full.
class PiggyBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/piggy/piggyBtn";
  explicit PiggyBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), PiggyBank::kPath) {}

 private:
  void OnCreated() override;
  void InitUi();
};

/// On a caption: counts down to the end of the piggy bank's week.
class PiggyTime : public Component {
  void OnCreated() override;
};

void BuildPiggyBank(Node& root);

}  // namespace orvane
