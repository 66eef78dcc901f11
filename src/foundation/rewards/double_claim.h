#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/rewards/claim_popup.h"

namespace orvane {

class Button;

/// Offers a list of up to eight rewards as it is, or doubled for a video. Unlike the other reward popups it grants
/// them.
class DoubleClaim : public Component {
 public:
  static constexpr std::string_view kPath = "Reward/DoubleClaim";

  struct Widgets {
    Handle<Node> m_title;
    Handle<Button> m_claimBtn;
    Handle<Button> m_doubleBtn;
    Handle<Label> m_detailText;
  };

  explicit DoubleClaim(Widgets widgets) : ui_(std::move(widgets)) {}

  /// `action` runs after the grant.
  void SetReward(ClaimCallback action, const std::vector<RewardStep>& list);
  /// Withdraws the video.
  void SetNoDouble();
  void VideoSuccess();
  void OnClaimEvent();

 private:
  void OnStarted() override;
  void Claim(bool doubled);

  Widgets ui_;
  ClaimCallback m_action;
  std::vector<Handle<RewardItem>> m_rewardItmes;
  bool isTouch = false;
  bool isDouble = true;
};

}  // namespace orvane
