#pragma once

#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "events/golden_pass/pass_season.h"

namespace orvane {

class RewardIcon;

/// One reward cell of the pass's track. It goes from waiting to claimable to claimed, and a gold one is also locked
/// until the purchase. A tap on it previews what it holds.
class PassItem : public Component {
 public:
  static constexpr std::string_view kBoxPath = "Assets/Module/pass/Prefabs/rewardbox";
  /// How far right of its node each row's card stands.
  static constexpr float kFreeOffset = -25;
  static constexpr float kGoldOffset = 30;

  struct Widgets {
    Handle<Node> highlight;
    Handle<Button> btnClaim;  ///< Optional.
    Handle<Node> objLock;     ///< Optional.
    Handle<Node> spGou;       ///< The tick.
  };

  explicit PassItem(Widgets widgets) : ui(std::move(widgets)) {}

  /// Level 0 is the starting gift.
  void InitFree(const PassReward& config, int index) { Init(config, index, false); }
  void InitGold(const PassReward& config, int index) { Init(config, index, true); }
  /// The pack joins a box, and takes the place of a single reward.
  void SetCardPack(int packIndex);

  void SetUnLock();
  /// Marks the cell as reached: ticked when claimed, else with its claim button. `isAction` pops that in.
  void SetClaim(bool isClaim, bool isAction);
  void SetSelect(bool flag) { ui.highlight->SetActive(flag); }
  void DoFade(float start, float end);

  /// Where the pop-out of one among `count` rewards stands.
  static Vec2 GetPos(int count, int index);

  /// A preview stands beside its cell, towards the middle of the track, and above the cell when the cell is low on the
  /// screen (below -1 in world units), else below it. `cell` is the cell's place in its row.
  struct BubblePlace {
    Vec2 at;
    bool above = false;
  };
  static BubblePlace PlaceBubble(bool gold, int entries, Vec2 cell, float world_y);

  const Widgets ui;

 private:
  void Init(const PassReward& config, int index, bool gold);
  void OnClaimFree();
  void OnClaimGold() { Claim(); }
  void OnClainFirst();
  void Claim();
  void RecordClaim();
  Task GetReward2(std::vector<RewardStep> granted);
  void PopOut(const RewardStep& reward, Vec2 place);
  void OnPointerClick();

  int m_index = 0;
  PassReward m_rewordConfig;
  bool isGold = false;
  /// The cell's level has been reached.
  bool isUnlock = false;
  /// The preview, while it is open.
  Handle<Node> kuangObj;
  /// As shown, so with the card pack.
  std::vector<RewardStep> rewardSteps;
  Handle<RewardIcon> rewardIcon;
  /// 0 for none.
  int cardPackIndex = 0;
};

}  // namespace orvane
