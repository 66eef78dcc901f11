/*
 * Shows one completed set, books its reward at once and plays a timed celebration that ends with a
 * tap. InitUi fills the widgets and saves both the set and its reward, so the payment does not
 * wait for the animation. Celebrate runs from OnStarted and lets taps through only as its last
 * step. Close then shrinks the reward away and reports back through the stored callback.
 */
#include "events/album/packs/paster_group_reward.h"

#include "engine/input/pointer.h"
#include "events/album/cards/card_looks.h"
#include "events/album/paster_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"

namespace orvane {

void PasterGroupReward::Open(int group, Callback on_closed) {
  OpenPopup<PasterGroupReward>(kPath).InitUi(group, std::move(on_closed));
}

void PasterGroupReward::InitUi(int groupIndex, Callback action) {
  const PasterGroup& data = PasterManager::Instance().GetGroupData(groupIndex);
  callback = std::move(action);
  ui_.iconImage->SetPicture(data.iconSprite);
  ui_.detailText->SetText(Key(data.detail));
  SetInk(*ui_.detailText, data.text_color());
  // Starts one card short, so that Celebrate can fill the last step in view.
  ui_.barImage->SetCount(kCardsPerSet - 1, kCardsPerSet);
  ShowRewardIcons(*ui_.rewardRoot, data.reward, 1.3f);

  // Recorded as the popup opens, because PasterReward::PayNextSet asks again which sets are due as
  // soon as this popup has closed.
  Album().smallRewards.push_back(groupIndex);
  PasterManager::Instance().SaveData();
  SaveManager::Instance().SaveRewardData(data.reward, kAlbumRewardReason);
}

void PasterGroupReward::OnStarted() {
  Touches(this).on_click.Add(this, [this](const Pointer&) {
    // Reading the flag also clears it, so a second tap during Close's 0.2 seconds does not start
    // another Close.
    if (std::exchange(canTouch, false)) Close();
  });
  Celebrate();
}

Task PasterGroupReward::Celebrate() {
  co_await Seconds(0.1);
  Utils::PopScale4(ui_.titleObj, 0, 1, 0.4);
  co_await Seconds(0.4);
  Utils::PopScale4(ui_.itemObj, 0, 1, 0.4);
  co_await Seconds(0.6);

  AudioManger::PlaySound("book2");
  ui_.barImage->AnimateTo(1, 0.5).With(Ease::kInSine);
  co_await Seconds(0.5);
  ui_.barImage->SetCount(kCardsPerSet, kCardsPerSet);
  ScaleTo(ui_.barImage, 0.f, 0.15);
  co_await Seconds(0.15);
  Utils::PopScale4(ui_.gouObj, 0, 1, 0.3);
  Spawn("Lizi/last", ui_.gouObj);
  co_await Seconds(0.3);

  Utils::PopScale(ui_.rewardText);
  co_await Seconds(0.2);
  AudioManger::PlaySound("dream3");
  Utils::PopScale(ui_.rewardRoot);
  Utils::PopScale(ui_.tapObj, 0.6);
  co_await Seconds(0.6);
  canTouch = true;
}

Task PasterGroupReward::Close() {
  // Beside the popup, which ends before the sparkle does.
  Spawn("Lizi/last", node().parent()).SetWorldPosition(ui_.rewardRoot->world_position());
  ScaleTo(ui_.rewardRoot, 0.f, 0.2);
  co_await Seconds(0.2);
  node().Destroy();
  if (callback) callback();
}

}  // namespace orvane
