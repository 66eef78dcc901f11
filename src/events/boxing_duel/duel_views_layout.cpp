/*
 * Lays out the duel's panel, countdown button, face-off and two badges, and adds to each the
 * component that runs it. Widgets are built first, because the components take handles to them.
 * Rigs find their pictures by node name, so a renamed picture needs its clip renamed too.
 */
#include "board/effects/lighting_ctrl.h"
#include "engine/animation/rig.h"
#include "events/boxing_duel/duel_look.h"
#include "events/boxing_duel/duel_views.h"
#include "home/scene/progress_badges.h"

namespace orvane {

void BuildBoxingDuelPanel(Node& root) {
  // With the pivot at its bottom, the parked panel lies 10 above the screen's edge. Dropped to
  // -345 and 330 high, it leaves 15 free above it.
  Built(root).Anchor(anchor::kTop).Pivot(anchor::kBottom).Size(820, 330).At(0, BoxingDuelPanel::kParkedY);
  kit::Panel(root, "frame", kit::Rimmed(kit::Matte(kit::kTitle, 56, 12), kit::kReward.top, 6)).Fill();
  kit::Rays(root, "rays").Size(320);
  kit::Picture(root, "versus", "duel/versus").Size(220);
  // The glove is made last, after both cards, and is the red one, since it is the opponent who
  // strikes here.
  root.Add<BoxingDuelPanel>(BoxingDuelPanel::Widgets{
      .ownItem = AddFighterCard(root, Corner::kBlue).At(-262, 4).Scale(0.78f),
      .userItem = AddFighterCard(root, Corner::kRed).At(262, 4).Scale(0.78f),
      .liziObj = AddPunch(root, Corner::kRed).At(200, 0),
  });
}

void BuildBoxingBtn(Node& root) {
  const auto button = kit::SideButton(root, "duel/icon", kit::kTitle);
  root.Add<BoxingBtn>(button.caption->label(), button.dot.node());
}

void BuildDuelLoading(Node& root) {
  kit::Backdrop(root, 0.85f);
  const auto stage = kit::DesignArea(root, "stage");
  kit::Rays(stage, "rays").Size(1500);
  // Only the heights count here, as EnterPKGame sets x itself.
  const auto own = AddFighterBanner(stage, Corner::kBlue).At(0, 250);
  const auto user = AddFighterBanner(stage, Corner::kRed).At(0, -250);
  kit::Picture(stage, "versus", "duel/versus").Size(340);
  stage->Add<Rig>().Define("pop", clips::Pop("versus", 0.6)).Play("pop");
  root.Add<DuelLoading>(own, user);
}

void BuildDuelHitsBadge(Node& root) {
  ProgressBadgeLayout("effect/bolt")(root);
  // Relies on the progress badge having a child named "Text" with a label.
  root.Add<LightingCtrl>(root.Child("Text").Get<Label>());
}

void AddDuelStartBadge(Node& button) {
  const auto badge = Group(button, "duelBadge").Anchor(anchor::kBottomLeft).At(34, 30).Hidden();
  kit::Picture(badge, "gloves", "duel/icon").Size(120);
  badge->Add<Rig>().Define("sway", clips::Sway("gloves", 8, 1.4)).Loop("sway");
  // The component sits on the button, and the badge stays hidden until it finds a running duel.
  button.Add<BoxingStartBtnCtrl>(badge);
}

}  // namespace orvane
