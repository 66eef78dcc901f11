/*
 * Builds the popup for a finished room and defines the three clips that AreaCompleted plays by
 * name. The rig sits on the design area, so clip paths such as "show/card" start below that node
 * and must match the names given to the groups and parts here. The button is on the root, not on
 * the card.
 */
#include "foundation/kit/kit.h"
#include "home/decor/decor_manager.h"
#include "home/decor/view/area_completed.h"

namespace orvane {
namespace {

constexpr double kEnterSeconds = 1.4;

ClipTrack PopIn(std::string part, float from) {
  // Keys are shares of the clip, and the growth takes a quarter of it, so `from` may be 0.75 at
  // most. The stars, at 0.4 of 1.4 s, grow from 0.56 s to 0.91 s.
  return {std::move(part), Channel::kScale, {{from, 0}, {from + 0.25f, 1, Ease::kOutBack}}};
}

}  // namespace

void BuildAreaCompleted(Node& root) {
  kit::Backdrop(root);
  root.Add<Button>().SetSquashes(false);
  const int room = DecorManager::Instance().started_rooms();
  const auto area = kit::DesignArea(root, "area");
  const auto show = Group(area, "show");
  kit::Rays(show, "rays").Size(1500);
  const auto card = kit::Panel(show, "card", kit::Matte(kit::kReward, 56, 14)).Size(860, 790).At(0, -40);
  kit::Picture(card, "picture", AreaPicturePath(room)).Size(810, 648).At(0, 47);
  kit::Text(card, "name", kit::Outlined(64, kit::kReward.lip), Key(AreaTitleKey(room))).At(0, -328).Size(760, 90);
  kit::Ribbon(show, "ribbon", Key("decor_completed")).Size(920, 190).At(0, 470);
  const auto stars = Group(show, "stars").At(0, 650);
  // Side -1 gives a star of 190 at (-220, -10) turned by 16, side 1 mirrors it, and side 0 gives
  // the large upright one at (0, 30).
  for (const int side : {-1, 1, 0}) {
    kit::Picture(stars, "star", "icons/star")
        .Size(side == 0 ? 260 : 190)
        .At(side * 220, side == 0 ? 30 : -10)
        .Rotate(side * -16);
  }
  kit::Twinkles(show, "twinkles", {1000, 1400});
  kit::Text(show, "hint", kit::kNumber, Key("win_tap_to_continue")).At(0, -660).Size(900, 80);

  const Clip enter{kEnterSeconds,
                   {PopIn("show/rays", 0), PopIn("show/card", 0), PopIn("show/ribbon", 0.2f), PopIn("show/stars", 0.4f),
                    PopIn("show/hint", 0.75f)}};
  Rig& rig = area->Add<Rig>()
                 .Define(AreaCompleted::kEnterClip, enter)
                 .Define(AreaCompleted::kStayClip, clips::Float("show/stars") + clips::Breathe("show/hint"))
                 .Define(AreaCompleted::kLeaveClip, clips::Vanish("show", 0.4));
  root.Add<AreaCompleted>(rig);
}

}  // namespace orvane
