/*
 * Runs the popup that pays for rewarded videos. The saved count of videos left is its one source
 * of truth: the bar's width, the opened chests and the chest that is due are all worked out from
 * it. OnVideoWatched lowers that count, grants and saves the reward, and only then plays the
 * animation and closes the popup.
 */
#include "app/gifts/video_layer.h"

#include <algorithm>

#include "app/boosters/video_button.h"
#include "engine/animation/rig.h"
#include "engine/tween/tween.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/video_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

/// A bar that starts from nothing would be narrower than its round ends.
constexpr float kShortestBar = 40;

// `chest` indexes the table directly, so it must be 0, 1 or 2. Chest 1, for example, gives TNT and
// limitLife.
std::vector<RewardStep> ChestContents(int chest) {
  using enum RewardType;
  constexpr int kQuarterHour = -15;
  const std::vector<RewardType> kinds[] = {{limitLife}, {TNT, limitLife}, {Rocket, TNT, Lightball, limitLife}};
  std::vector<RewardStep> contents;
  for (const RewardType kind : kinds[chest]) contents.push_back({kind, kQuarterHour});
  return contents;
}

// Returns a reference into the saved video data, so decrementing it changes what SaveData()
// writes.
int& VideosLeft() { return VideoManager::Instance().GetVideoData().freeCoinData.count; }
int VideosWatched() { return VideoLayer::kVideos - VideosLeft(); }

// Two videos give a width of 187.2, none gives the shortest bar of 40, and anything above five
// stays at 468.
Vec2 BarSize(int videos) {
  return {std::max(kShortestBar, std::min(videos, VideoLayer::kVideos) * VideoLayer::kBarStep.x),
          VideoLayer::kBarStep.y};
}

}  // namespace

std::string VideoLayer::ChestPath(int chest) { return fmt::format("UI/boxreward/boxSkel{}", chest + 1); }

void VideoLayer::OnStarted() {
  for (int index = 0; index < std::ssize(ui_.chests); ++index) {
    const Chest& chest = ui_.chests[index];
    const bool opened = VideosWatched() >= kChestAtVideo[index];
    chest.opened->SetActive(opened);
    chest.button->node().SetActive(!opened);
    chest.button->OnClick(this, [&chest, index] {
      AudioManger::PlayButtonSound();
      widgets::RewardBubble(chest.button, ChestContents(index));
    });
  }
  ui_.bar->SetActive(VideosWatched() > 0);
  ui_.bar->SetSize(BarSize(VideosWatched()));
  ui_.videoBtn->completeAction = WhileAlive([this] { OnVideoWatched(); });
  ui_.closeBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    node().Destroy();
  });
}

Task VideoLayer::OnVideoWatched() {
  // Both buttons are locked for the rest of the task, which still uses the widgets across its
  // waits and destroys the node itself.
  ui_.videoBtn->node().Get<Button>().SetEnabled(false);
  ui_.closeBtn->SetEnabled(false);
  isPointer = false;
  UserEventSdk::Event("video_mapFreeCoin", "level", Global().curLevel);

  --VideosLeft();
  // Needs the count already lowered. With 3 videos left before, 2 remain and 3 are watched, which
  // is found at index 1; with 2 watched the search runs to the end and gives 3, meaning no chest.
  const int chest = std::ranges::find(kChestAtVideo, VideosWatched()) - kChestAtVideo.begin();
  const bool opens_chest = chest < std::ssize(kChestAtVideo);
  RewardConfig reward{.coin = kCoinsPerVideo};
  if (opens_chest) reward.list = ChestContents(chest);
  // The grant is made and saved before the first wait, so it does not depend on the animation
  // being played out.
  SaveManager::Instance().AddCoin(reward.coin, "video_layer");
  SaveManager::Instance().SaveRewardData(reward.list, "video_layer");
  VideoManager::Instance().SaveData();

  // OnStarted hides the bar while no video has been watched, so the first video has to show it.
  ui_.bar->Show();
  co_await SizeTo(ui_.bar, BarSize(VideosWatched()), 1);
  if (opens_chest) OpenChest(chest);
  co_await Seconds(1);
  EventManager::TriggerEvent(events::kOnGetReward, reward);
  EventManager::TriggerEvent(events::kUpdataMainVideo);
  node().Destroy();
}

void VideoLayer::OpenChest(int chest) {
  Node& closed = ui_.chests[chest].button->node();
  // The opening chest and the glint become siblings of the closed one, because as its children
  // they would vanish when it is hidden.
  Node& opening = Spawn(ChestPath(chest), closed.parent());
  opening.SetScale(0.15f);
  opening.Child("rig").Get<Rig>().Play("Lev1IOpen");
  Node& glint = Spawn("vorn_effect/BaseElementEff", closed.parent());
  glint.SetScale(1.5f);
  glint.DestroyAfter(1);
  closed.Hide();
}

}  // namespace orvane
