/*
 * Gives the merge games' popups their behaviour: the out-of-stock guide leads on to a level, the
 * rules pop in step by step, and the prize bubble gets a banner tip.
 */
#include "merge/shared/merge_popups.h"

#include "engine/input/pointer.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kGapBetweenRules = 0.2;
constexpr double kBannerTipDelay = 0.2;
constexpr Vec2 kBannerTipPlace{41, 378};
constexpr Vec2 kPrizeBubblePlace{300, 200};
constexpr float kPrizeArrowOffset = 280;

}  // namespace

void MergeGuideLayer::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  continueBtn->OnClick(this, &MergeGuideLayer::Continue);
}

void MergeGuideLayer::Continue() {
  // The hook runs first, while the board still exists. The board and this popup are then destroyed
  // before the start popup opens.
  if (before_leaving) before_leaving();
  if (preObj) {
    // No queued popup may open over the level's start popup.
    if (const auto listing = preObj->TryGet<UIInterface>()) listing->SetIsReward(true);
    preObj->Destroy();
  }
  node().Destroy();
  AudioManger::PlaySoundAndHit("button");
  OpenPopup("UI/layer/StartLayer");
}

void GuideLayerCtrl::OnStarted() {
  Touches(bg).on_click.Add(this, [this](const Pointer&) { OnCloseEvent(); });
  // Child 0 starts at once, child 1 after 0.2 and child 5 after 1.0, so the order in which the
  // children were added is the order of appearance.
  for (int i = 0; i < bg->child_count(); ++i) Utils::PopScale(bg->Child(i), i * kGapBetweenRules);
}

void GuideLayerCtrl::OnDestroyed() {
  // Running it on destruction covers every way of closing, but a scene that is unloading must not
  // trigger follow-up work.
  if (callback && !SceneIsUnloading()) callback();
}

ShowBoxes& ShowGrandPrizeBubble(NodeRef target, BubbleSide side, const std::vector<RewardStep>& list, int avatar,
                                int banner) {
  auto& bubble = Spawn<ShowBoxes>("Assets/Module/pass/Prefabs/showBoxes2", target);
  bubble.SetReward2(list);
  bubble.AddAvator(avatar);
  bubble.SetPoint(kPrizeArrowOffset);
  if (side == BubbleSide::kLeft) {
    // The left side mirrors only x, giving (-300, 200).
    bubble.node().SetLocalPosition({-kPrizeBubblePlace.x, kPrizeBubblePlace.y});
    bubble.RightDown();
  } else {
    bubble.node().SetLocalPosition(kPrizeBubblePlace);
    bubble.LeftDown();
  }

  auto& tip = Spawn<ShowBannerTip>(ShowBannerTip::kPath, bubble);
  tip.SetBannerIndex(banner);
  tip.node().SetLocalPosition(kBannerTipPlace);
  Utils::PopScale(tip, kBannerTipDelay);
  return bubble;
}

}  // namespace orvane
