#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

class RewardList;

/// Adds a bundle's coins, boosters and unlimited lives to the wallet, and saves. `reason` names the source of the coins
/// for the analytics. The bundle's `lives` are left to the home screen's fly-in.
void GrantBundle(const RewardConfig& bundle, std::string_view reason);

/// Grants what was bought and shows it. Continuing returns to the opener or, without one, flies the goods home.
class PurchaseComplete : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/PurchaseComplete";

  struct Widgets {
    Handle<Button> continueBtn;
    Handle<Button> closeBtn;
    Handle<RewardList> goods;
    /// Stands in for the goods while there are none to list.
    Handle<Node> parcel;
  };

  explicit PurchaseComplete(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Opens under the popup root, and grants the bundle.
  static PurchaseComplete& Open(const RewardConfig& bundle);
  /// The same in place of the popup that sold it: takes over its opener, and removes it without calling up the next.
  static PurchaseComplete& Replace(BaseUI& seller, const RewardConfig& bundle);

  /// Grants at once.
  void SetReward(const RewardConfig& config);
  void SetContinueAction(Callback action) { continue_action_ = std::move(action); }
  /// Only the first call counts.
  void OnContinueEvent();
  /// A tap beside the panel continues too.
  void OnCloseEvent() override { OnContinueEvent(); }

 private:
  void OnStarted() override;

  Widgets ui_;
  std::optional<RewardConfig> reward_;
  Callback continue_action_;
  bool continued_ = false;
};

void BuildPurchaseComplete(Node& root);

/// A short notice that closes itself.
inline constexpr std::string_view kPurchaseCancelledPath = "UI/layer/PurchaseCanelled";
void BuildPurchaseCancelled(Node& root);

}  // namespace orvane
