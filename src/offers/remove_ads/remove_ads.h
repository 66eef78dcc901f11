#pragma once

#include <array>

#include "offers/shared/offer_button.h"
#include "offers/shared/offer_look.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

struct HomePanels;

/// Sells the end of the interstitial adverts, in a small and a large bundle.
class RemoveAdsPack : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/RemoveAds";

  struct Widgets {
    Handle<Button> m_closeBtn;
    std::array<PackCard, 2> cards;
  };

  explicit RemoveAdsPack(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;

  Widgets ui_;
};

/// Counts the offer's window down, and leaves a little after it has closed.
class RemoveAdsBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/pack/RemoveAdsBtn";
  explicit RemoveAdsBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), RemoveAdsPack::kPath) {}

 private:
  void OnCreated() override;
  void ShowFinished();
};

/// Starts the offer's window now, and saves it.
void OpenRemoveAdsWindow(int seconds);
/// The home schedule's step: opens the window after a day's first interstitial, and adds the button while it is open.
void InitRemoveAd(const HomePanels& panels);

void BuildRemoveAdsPack(Node& root);

}  // namespace orvane
