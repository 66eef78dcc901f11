/*
 * Builds the title screen in layers: sky, rays, clouds and meadow at the back, the mascot with its
 * pieces and the logo above them, and the popup roots last. The motion is started here and then
 * runs by itself; StartScene only decides when the screen is left.
 */
#include "app/boot/start_scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/widgets/small_widgets.h"

namespace orvane {
namespace {

struct Ornament {
  Vec2 place;
  float size;
  float lean = 0;
};

constexpr Vec2 kMascotPlace{0, -20};
constexpr Ornament kClouds[] = {{{-420, 1000}, 300}, {{400, 990}, 260}, {{480, 400}, 300}, {{-470, -330}, 300}};
// The five pieces, fanned out around the mascot.
constexpr Ornament kPieces[] = {
    {{-385, -110}, 180, 14}, {{-305, 215}, 180, 12}, {{0, 345}, 160}, {{305, 215}, 180, -12}, {{385, -110}, 180, -14},
};

// `seconds` is one way, so a full swing takes twice as long.
void Sway(NodeRef node, Vec2 offset, double seconds) {
  MoveBy(node, offset, seconds).With(Ease::kInOutSine).Loop(kForever, Looping::kBackAndForth);
}

void SpringIn(NodeRef node, double delay) {
  // Scale 0 hides the node through the delay; the ease then overshoots 1 a little and settles.
  node->SetScale(0);
  ScaleTo(node, 1, 0.45).With(Ease::kOutBack).Delay(delay);
}

void AddLandscape(Node& canvas) {
  kit::Background(canvas, "sky", "title/sky");
  const auto rays = kit::Picture(canvas, "rays", "title/rays").At(kMascotPlace).Size(2600).Alpha(0.55f);
  // Linear, so the turn does not slow down at the seam of each loop.
  RotateBy(rays, -360, 90).With(Ease::kLinear).Loop(kForever);
  for (const Ornament& cloud : kClouds) {
    Sway(kit::Picture(canvas, "cloud", "title/cloud").At(cloud.place).Size(cloud.size), {cloud.size / 4, 0}, 5);
  }
  kit::Picture(canvas, "meadow", "title/meadow").Anchor(anchor::kBottom).Pivot(anchor::kBottom);
}

void AddCast(Node& stage) {
  SpringIn(kit::Picture(stage, "mascot", "title/mascot").At(kMascotPlace).Size(520), 0.1);
  int number = 0;
  for (const Ornament& ornament : kPieces) {
    const auto piece = kit::Picture(stage, "piece", fmt::format("title/piece_{}", ++number))
                           .At(ornament.place)
                           .Size(ornament.size)
                           .Rotate(ornament.lean);
    // `number` runs from 1 to 5 here, so the delays go from 0.27 to 0.55 seconds and the last
    // piece is in place after 1 second. The swings last from 0.79 to 1.15 seconds, so the pieces
    // drift out of step.
    SpringIn(piece, 0.2 + 0.07 * number);
    Sway(piece, {0, 22}, 0.7 + 0.09 * number);
  }
}

}  // namespace

void BuildStartScene(Node& root) {
  root.Add<StartScene>();
  // The rigs' material must be bound before any of them is drawn.
  root.Add<SkelLoad>();
  AudioManger::AddSceneMusic(root, "music/boot");

  Node& canvas = *Group(root, "Canvas").Fill();
  AddLandscape(canvas);
  Node& stage = *kit::DesignArea(canvas, "stage");
  AddCast(stage);
  SpringIn(kit::Picture(stage, "logo", "title/logo").At(0, 700), 0);
  kit::Twinkles(stage, "twinkles", {1000, 520}).At(0, 700);

  // Filled by the clock over the title's stay, not by how much has loaded.
  kit::Bar(stage, "bar", kit::kReward)
      .Anchor(anchor::kBottom)
      .At(0, 100)
      .Size(680, 60)
      ->AnimateTo(1, StartScene::kTitleSeconds);
  kit::Text(stage, "loading", kit::kNumber, Key("loading_wait")).Anchor(anchor::kBottom).At(0, 180).Size(480, 80);
  AddPopupRoots(canvas);
}

}  // namespace orvane
