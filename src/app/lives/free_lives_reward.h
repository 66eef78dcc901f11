#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// The gift of unlimited lives that a player without lives gets once a day. It ends only by being claimed.
class FreeLivesReward : public Component {
 public:
  static constexpr std::string_view kPath = "UI/NewView/FreeLivesReward";
  static constexpr RewardStep kGift{RewardType::limitLife, -30};

 private:
  void OnStarted() override;
  void OnPointerClick();

  bool m_canClaim = false;
};

void BuildFreeLivesReward(Node& root);

}  // namespace orvane
