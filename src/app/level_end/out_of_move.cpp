/*
 * Builds the banner for spent moves and plays its passage from above the board to below it.
 */
#include "app/level_end/out_of_move.h"

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

constexpr float kOffScreen = 1250;

}  // namespace

void OutOfMove::OnStarted() {
  // Insert takes a start time, so the steps are not chained. The banner arrives at 1.0 seconds,
  // rests until 1.8, and is gone and destroyed at 2.4.
  Sequence(this)
      .Insert(0.4, MoveYTo(this, 0, 0.6).With(Ease::kOutBack))
      .Insert(1.8, MoveYTo(this, -kOffScreen, 0.6).With(Ease::kInBack))
      .Then([this] { node().Destroy(); });
}

void BuildOutOfMove(Node& root) {
  // Starts at the height from which OnStarted brings it down.
  Built(root).At(0, kOffScreen).Size(0, 250).FillWidth(-20);
  kit::Panel(root, "trim", kit::Matte(kit::kReward, 0, 8)).Fill();
  kit::Panel(root, "band", kit::Matte(kit::kTitle, 0, 0)).Fill({0, 24, 0, 16});
  kit::Picture(root, "hourglass", "level_end/hourglass").At(-370, 14);
  kit::Text(root, "Text", kit::Outlined(96, kit::kTitle.lip), Key("out_of_moves")).At(100, 6).Size(700, 140);
  root.Add<Rig>().Define("sway", clips::Sway("hourglass", 10, 0.9)).Loop("sway");
  root.Add<OutOfMove>();
}

}  // namespace orvane
