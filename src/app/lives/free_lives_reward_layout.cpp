/*
 * Builds the gift screen. The node names "bg00", "rewardItem" and "claimBtn" are looked up by
 * FreeLivesReward when it starts, so a name changed here must change there too.
 */
#include "app/lives/free_lives_reward.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {

void BuildFreeLivesReward(Node& root) {
  kit::Backdrop(root, kPrizeDarkness);
  const auto panel = Group(root, "bg00");
  widgets::PrizeLight(panel, "light", 1000).At(0, 60);
  PrizeTitle(panel, Key("team_lives"));
  widgets::Reward(Group(panel, "rewardItem").At(0, 60), "gift", 340, FreeLivesReward::kGift);
  kit::Text(panel, "hint", kit::kNote.Sized(54), Key("lives_gift_hint")).At(0, -400).Size(900, 160);
  // Only a picture of a button: the whole screen takes the tap.
  kit::TextButton(panel, "claimBtn", Key("reward_claim")).At(0, -640).node().SetTouchable(false);
  root.Add<FreeLivesReward>();
}

}  // namespace orvane
