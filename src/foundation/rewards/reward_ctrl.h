#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/task.h"
#include "foundation/rewards/claim_popup.h"

namespace orvane {

enum class RewardTitleType { None, Race, Animal, Merge, Pass, Card, BigCatch, PVP };

/// Shows a feature's title art on its node's image.
class RewardTitleCtrl : public Component {
 public:
  void SetRewardTitle(RewardTitleType type);
};

/// The reward popup: a tier's entries come in one by one, and a tap claims them and opens any card packs among them.
///
///     RewardCtrl::Open(tier, RewardTitleType::Race, WhileAlive([this](bool) { NextStage(); }));
///     SaveManager::Instance().SaveRewardData(tier.list, "race_map");
class RewardCtrl : public ClaimPopup {
 public:
  static constexpr std::string_view kPath = "Reward/Reward";

  RewardCtrl(Texts texts, Handle<RewardTitleCtrl> title) : ClaimPopup(std::move(texts)), titleCtrl(title) {}

  /// Under the popup root.
  static RewardCtrl& Open(BookStep step, RewardTitleType title = RewardTitleType::None, ClaimCallback action = {});
  /// For tools, the live key "RewardGrant": writing a tier to it grants the tier's list and announces it here, as a
  /// feature does.
  static void Expose();

  void SetRewardNoBox(ClaimCallback action, BookStep step);
  void SetTitle(RewardTitleType type) { titleCtrl->SetRewardTitle(type); }
  Task DoFireWork();

 private:
  void OnCreated() override;
  void OnTap() override { Claim(); }
  Task Reveal();
  void RevealEntry(const RewardStep& step, Vec2 slot);
  Task Claim();

  Handle<RewardTitleCtrl> titleCtrl;
};

}  // namespace orvane
