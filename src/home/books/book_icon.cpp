/*
 * Keeps pictures of the event's unit in step with the running phase, and offers a single reward
 * that is claimed plain or doubled by a video. The picture is chosen again on each kBookEnd; the
 * reward waits for SetReward, then for whichever button is tapped first.
 */
#include "home/books/book_icon.h"

#include "engine/catalog/catalog.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/util/utils.h"
#include "home/books/book_manager.h"

namespace orvane {

void BookIcon::OnCreated() {
  // Remembered before Follow replaces it, so that a book phase can bring the layout's own picture
  // back.
  const PictureAsset* given = node().Get<Image>().picture();
  m_oldsprite = given ? given->path : "";
  Follow();
  EventManager::AddEventListener(events::kBookEnd, this, [this] { Follow(); });
}

void BookIcon::Follow() {
  node().Get<Image>().SetPicture(BookManager::Instance().IsDronePhase() ? std::string(kDronePicture) : m_oldsprite);
}

void BookReward::OnCreated() {
  node().Get<Image>().SetAlpha(0);
  FadeGraphicTo(node(), 0.8f, 0.8);
  ui_.m_continueObj->OnClick(this, &BookReward::OnClaimClick);
  ui_.m_videoBtn->completeAction = WhileAlive([this] { OnVideo(); });
}

void BookReward::SetReward(std::function<void(bool)> action, const RewardStep& step, bool hasDouble) {
  m_action = std::move(action);
  rewardItem = widgets::Reward(ui_.rewardRoot, "reward", RewardView::kSize * 1.4f, step);
  ui_.m_tilleObj->Show();
  ui_.m_guangObj->Show();
  Utils::PopScale(ui_.m_tilleObj);
  Utils::PopScale(ui_.m_continueObj->node(), 0.6);
  if (hasDouble) {
    Utils::PopScale(ui_.m_videoBtn->node(), 0.4);
  } else {
    ui_.m_videoBtn->node().Hide();
  }
}

void BookReward::OnClaimClick() {
  // One flag serves both buttons, so a second tap, or a claim while the reward is being doubled,
  // does nothing.
  if (std::exchange(isTouch, true)) return;
  if (m_action) m_action(false);
  node().Destroy();
}

void BookReward::OnVideo() {
  if (std::exchange(isTouch, true)) return;
  rewardItem->SetDouble(WhileAlive([this] {
    if (m_action) m_action(true);
    node().Destroy();
  }));
}

}  // namespace orvane
