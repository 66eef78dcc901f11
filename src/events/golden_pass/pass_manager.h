#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "engine/storage/save_file.h"
#include "events/golden_pass/pass_data.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Owns the golden pass's record, turns its months, and takes in the crowns of won levels. Callers change the record in
/// place and then call SaveData.
class PassManager : public SingletonComponentBase<PassManager> {
 public:
  static constexpr std::string_view kButtonPath = "Assets/Module/pass/Prefabs/PassBtn";
  static constexpr std::string_view kCrownPath = "Assets/Module/pass/Prefabs/icon_crown";
  /// The preference that is 1 once this season's guide has been shown.
  static constexpr std::string_view kGuidePreference = "guide_pass_first";
  /// The source that the pass's rewards are booked under.
  static constexpr std::string_view kRewardSource = "dream_pass";

  PassData& GetPassData() { return *data_; }
  void LoadGameData() { data_.Load(); }
  void InitFirstData() { data_.Reset(); }
  /// A pending write of the main save goes with it, so grant a reward in the step that records its claim.
  void SaveData() { data_.Save(); }
  SaveFileBase& file() { return data_; }

  /// Books a purchase. A month that has ended unnoticed is settled first, or its reset would take the new pass along.
  void GrantGoldPass();

  /// The month check, at every start of the home screen; `rootObj` is the column that takes the button.
  void InitPassBtn(Node& rootObj);
  /// After a won level: its crowns fly to the button in `rootObj`.
  void AddPassCount(Node& rootObj);
  /// Pays what the ended month left unclaimed, and starts the new one. False when it left nothing, so nothing shows.
  bool FinishPassEvent();
  /// Lets the popup queue and the home button go on after a month's end.
  void OnClaimBack();
  /// What the month's end would pay now.
  std::vector<RewardStep> InitRewardData();
  /// Clears the month's progress, and saves.
  void ResetDreamData();
  /// A finished gold pass of April, in memory only.
  void SetTestDreamData();

 private:
  bool HasMonthEnded();
  void StartMonth();
  /// Grants the unclaimed rewards, which it answers, and turns the month in the same save.
  std::vector<RewardStep> SettleMonth();
  Task PlayAddPassCount(Handle<Node> rootObj);

  SaveFile<PassData> data_{"Pass-data.json"};
};

/// The live record, for short.
inline PassData& Pass() { return PassManager::Instance().GetPassData(); }

}  // namespace orvane
