#pragma once

#include <string_view>

#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/countdown.h"

namespace orvane {

/// An offer's button on the home screen, which opens the offer's popup and may count its time down.
class OfferButton : public Component {
 public:
  /// `popup` is a catalog path that outlives the button.
  OfferButton(kit::SideButtonParts parts, std::string_view popup) : parts_(std::move(parts)), popup_(popup) {}

  virtual void OnShowLayer();

 protected:
  /// A button that overrides this calls this one first.
  void OnCreated() override { parts_.button->OnClick(this, &OfferButton::OnShowLayer); }
  /// Shows the time left, and hides the button when there is none.
  void CountDown(Countdown::SecondsLeft seconds_left, Countdown::Format format = FormatEventCountdown);

  kit::SideButtonParts parts_;

 private:
  std::string_view popup_;
};

/// Registers a side button at its behaviour's path.
template <class Behaviour>
void AddOfferButton(Catalog& catalog, std::string_view icon, const kit::Tone& tone) {
  catalog.AddLayout(Behaviour::kPath, [=](Node& root) { root.Add<Behaviour>(kit::SideButton(root, icon, tone)); });
}

}  // namespace orvane
