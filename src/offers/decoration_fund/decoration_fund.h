#pragma once

#include "offers/shared/offer_button.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

/// A gift for one rewarded advert, offered in the first twenty minutes of a run.
class DecorationFund : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/NewView/DecorationFund";

  DecorationFund(Handle<Button> free, Handle<Button> close) : freeBtn(free), closeBtn(close) {}

  static const RewardConfig& Gift();
  /// Zero or less once the offer has ended.
  static int SecondsLeft();

 private:
  void OnCreated() override;
  void OnFreeEvent();
  void VideoSuccess();

  Handle<Button> freeBtn;
  Handle<Button> closeBtn;
};

/// Stands on the home page for as long as the fund is on offer.
class DecorationIcon : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/NewView/DecorationIcon";
  explicit DecorationIcon(kit::SideButtonParts parts) : OfferButton(std::move(parts), DecorationFund::kPath) {}

  void OnShowLayer() override;

 private:
  void OnCreated() override;
};

void BuildDecorationFund(Node& root);
void BuildDecorationIcon(Node& root);

}  // namespace orvane
