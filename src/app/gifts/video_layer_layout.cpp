/*
 * Lays out the video popup and the separate rigs of its opening chests. The marks and chests are
 * placed by the same step per video that VideoLayer uses to size the bar, so a full stretch of bar
 * ends near its chest. BuildVideoLayer collects the handles and adds the component last.
 */
#include "app/boosters/video_button.h"
#include "app/gifts/video_layer.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

constexpr float kBarScale = 1.4f;
constexpr Vec2 kBarStart{-350, -215};
constexpr float kChestSize = 160;

/// Grander from one to the next.
int ChestKind(int chest) { return chest + 2; }

VideoLayer::Chest AddChest(NodeRef paper, int chest) {
  const int video = VideoLayer::kChestAtVideo[chest];
  // The track is scaled but the paper is not, so the step is scaled here by hand. The chest for
  // video 1 stands at about -219 and the one for video 5 at about 305.
  const float x = kBarStart.x + video * VideoLayer::kBarStep.x * kBarScale;
  kit::Badge(paper, "mark", std::to_string(video), kit::kTitle).At(x, kBarStart.y).Size(68);
  const auto place = Group(paper, fmt::format("chest{}", chest)).At(x, kBarStart.y + 120);
  const auto opened = Group(place, "opened");
  for (const char* part : {"open", "body"}) {
    kit::Picture(opened, part, fmt::format("UI/boxreward/chest{}_{}", ChestKind(chest), part)).Size(184);
  }
  // The button and the "opened" group share one place, and VideoLayer shows one or the other.
  return {kit::PictureButton(place, "chestBtn", SmallChestPath(ChestKind(chest))).Size(kChestSize), opened};
}

}  // namespace

void BuildVideoLayer(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("gift_video_title"), .size = {920, 1100}, .header = "gifts/cinema"});
  widgets::PrizeLight(popup.paper, "light", 320).At(-240, 175);
  widgets::Reward(popup.paper, "coins", 190, {RewardType::Coin, VideoLayer::kCoinsPerVideo}).At(-240, 185);
  kit::Text(popup.paper, "hint", kit::kBody.Left(), Key("gift_video_hint")).At(150, 175).Size(470, 260);

  const auto track = kit::Panel(popup.paper, "track", kit::Flat(kit::kInk, kit::kRound));
  track.Pivot(anchor::kLeft).At(kBarStart).Scale(kBarScale);
  // Leaves a rim of 4 around a full bar: 476 by 38 against 468 by 30. The bar's own offset of 4
  // matches it.
  track.Size(VideoLayer::kVideos * VideoLayer::kBarStep.x + 8, VideoLayer::kBarStep.y + 8);
  const auto bar = kit::Panel(track, "bar", kit::Raised(kit::kGo, kit::kRound, 0));
  // With its anchor and pivot on the left, the bar grows to the right when its width changes.
  VideoLayer::Widgets ui{
      .closeBtn = popup.close,
      .videoBtn =
          kit::AdvertButton(popup.footer, "videoBtn", Key("gift_video_watch")).node().Add<VideoButton>("video_layer"),
      .bar = bar.Anchor(anchor::kLeft).Pivot(anchor::kLeft).At(4, 0).node(),
  };
  // A chest's position in this vector must equal its index in kChestAtVideo, since VideoLayer uses
  // one index for both.
  for (int chest = 0; chest < std::ssize(VideoLayer::kChestAtVideo); ++chest)
    ui.chests.push_back(AddChest(popup.paper, chest));
  root.Add<VideoLayer>(std::move(ui));
}

void BuildVideoChest(Node& root, int chest) {
  // OpenChest looks up the child "rig" and plays "Lev1IOpen" on it, so both names must stay in
  // step with that method.
  BuildChestRig(*Group(root, "rig").Scale(2.4f), ChestKind(chest), "Lev1Idle", "Lev1IOpen");
}

}  // namespace orvane
