/*
 * Answers taps on a milestone row and plays its claim. A row that is reached and unlocked is
 * claimed by the first tap; before that, a tap only shows a tip about what is missing.
 */
#include "foundation/rewards/milestone_row.h"

#include <utility>

#include "engine/tween/tween.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/padlock.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"

namespace orvane {

void MilestoneRow::SetUnLock(bool isAni) {
  isLocked = false;
  if (isAni) {
    SpringPadlock(*parts_.lockObj);
  } else {
    parts_.lockObj->Hide();
  }
}

void MilestoneRow::OnTap(Wording not_reached) {
  if (isClaim && !isLocked) {
    // The flag is set before Claim runs, so later taps on the row do nothing and show no tip.
    if (!std::exchange(hasReward, true)) Claim();
    return;
  }
  // Always over the same spot of the row, pointing down at it.
  constexpr Vec2 kTipAt{80, 120};
  ShowTextObj& tip =
      Utils::ShowBoxText(isClaim ? Key("Buy now to claim this reward!") : std::move(not_reached), node());
  tip.node().SetLocalPosition(kTipAt);
  tip.MiddleDown();
}

Task MilestoneRow::PlayClaim(RewardStep won, Handle<Node> won_at) {
  parts_.claimObj->Hide();
  parts_.gouObj->Show();
  Utils::PopScale4(parts_.gouObj->Child(0), kTickStartScale, 1, kClaimBeat);
  co_await Seconds(kTickLead);

  auto& shown = OpenPopup<RewardGet2>(RewardGet2::kPath);
  shown.Init(won.type, won.num);
  shown.node().SetCanvasPosition(won_at->canvas_position());
  Utils::PopAndFloatAway(shown, {.scale = kWonScale, .rise = kWonRise});
  co_await Seconds(kClaimBeat);

  co_await ScaleTo(parts_.card, 0.f, kClaimBeat).With(Ease::kInSine);
  // Remembered before the fold, because the row stays in use: its card scale and size are restored
  // before SetHasReward shows it claimed.
  const Vec2 size = node().size();
  co_await SizeTo(this, Vec2(0), kClaimBeat);
  parts_.card->SetScale(1);
  node().SetSize(size);
  SetHasReward();
}

}  // namespace orvane
