/*
 * Lays out the three decoration popups and gives each its component. Pictures and texts that
 * depend on progress are left blank for the component to fill when it starts, and fixed ones are
 * set here.
 */
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_widgets.h"
#include "home/decor/decor_manager.h"
#include "home/decor/screens/decor_popups.h"

namespace orvane {

void BuildDecorFinish(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("decor_new_area"), .size = {920, 1220}});
  const auto frame = kit::Panel(popup.paper, "frame", kit::Matte(kit::kReward, 46, 10)).Size(730, 602).At(0, 70);
  // Raised by 5, the picture leaves 20 of the frame at the top and sides and 30 at the bottom.
  const auto picture = Built(frame.node().AddChild("area").Add<Image>()).Size(690, 552).At(0, 5);
  kit::Twinkles(frame, "twinkles", {720, 580});
  // The name clears the frame: the frame ends at 70 - 301 = -231, and the text begins at -322 + 50
  // = -272.
  root.Add<DecorFinish>(DecorFinish::Widgets{
      .unlockBtn = kit::TextButton(popup.footer, "acceptBtn", Key("decor_unlock")).Size(600, 170),
      .closeBtn = popup.close,
      .unlockImage = picture,
      .detailText = kit::Text(popup.paper, "name", kit::kHeading.Sized(72)).At(0, -322).Size(740, 100),
  });
}

void BuildEarnDiamonds(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("decor_earn_title"), .size = {920, 1120}});
  kit::Rays(popup.paper, "rays", kit::kTitle.top).At(0, 80).Size(580);
  const auto potions = Group(popup.paper, "potions").At(0, 80);
  kit::Picture(potions, "left", "icons/potion").Size(200).At(-170, -40).Mirror();
  kit::Picture(potions, "right", "icons/potion").Size(200).At(170, -40);
  // Added after the side potions, which it overlaps, so that it lies in front of them.
  kit::Picture(potions, "middle", "icons/potion").Size(300).Rotate(45);
  // The clips find the potions by name below this group, so "left", "middle" and "right" must
  // match the pictures above.
  potions->Add<Rig>().Define("bob", clips::Float("middle") + clips::Sway("left") + clips::Sway("right")).Loop("bob");
  kit::Text(popup.paper, "hint", kit::kBody.Sized(50), Key("decor_earn_hint")).At(0, -250).Size(720, 160);
  root.Add<EarnDiamonds>(EarnDiamonds::Widgets{
      .okBtn = kit::TextButton(popup.footer, "okBtn", Key("start_play")).Size(600, 170),
      .closeBtn = popup.close,
      .infoBtn = kit::InfoButton(popup.paper).Anchor(anchor::kTopLeft).At(76, -86),
  });
}

void BuildPotionGuide(Node& root) {
  struct Tip {
    std::string picture;
    const char* key;
  };
  // The chest's picture comes from the reward for a full room, so the guide follows that table.
  // Its path is built at run time, which is why Tip holds a string.
  const Tip tips[] = {{"icons/potion", "decor_earn_hint"},
                      {"decor/furniture", "decor_guide_spend"},
                      {SmallChestPath(AreaBoxReward(AreaBox::kFull).boxKind), "decor_guide_chests"}};
  const auto popup = kit::Popup(root, {.title = Key("decor_guide_title"), .size = {920, 1200}, .footer = 50});
  const auto column = kit::Column(popup.paper, "tips", 8).At(0, -10);
  for (const Tip& tip : tips) {
    // Compares addresses to leave out the arrow before the first tip, so three tips get two
    // arrows. The loop must therefore take each tip by reference; a copy would never have the
    // first element's address.
    if (&tip != tips) kit::Picture(column, "arrow", "icons/arrow").Size(72).Rotate(-90);
    // The tip's text key also serves as the well's node name, so each key should appear once.
    const auto well = kit::Well(column, tip.key).Size(750, 250);
    kit::Picture(well, "picture", tip.picture).Size(200).At(-250, 0);
    kit::Text(well, "text", kit::kBody, Key(tip.key)).Size(460, 210).At(120, 0);
  }
  root.Add<PotionGuide>(popup.close);
}

}  // namespace orvane
