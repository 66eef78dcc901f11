/*
 * Lays out the hundred-level pack as three cards in a row, and the last-chance popup as three
 * gifts above two buttons. The child names matter: the pack's code looks up "open", "closed" and
 * "lock" by name. Each controller is added to its root at the end, when the handles it needs have
 * been collected.
 */
#include "offers/hundred_level/hundred_level.h"
#include "offers/shared/offer_look.h"

namespace orvane {
namespace {

constexpr Vec2 kButtonSize{250, 120};
constexpr float kButtonY = -150;

Built<Node> BuildBox(NodeRef card, int number) {
  const auto box = Group(card, "box").At(0, 80);
  const auto open = Group(box, "open").Hidden();
  kit::Picture(open, "picture", fmt::format("offers/gift_{}_open", number)).Size(240);
  // The box group sits 80 above the card's centre, so -150 - 80 here comes to -150 in the card,
  // where the button stood before it was hidden.
  kit::Picture(open, "tick", "icons/check").Size(110).At(0, kButtonY - 80);
  GlowingPicture(Group(box, "closed"), fmt::format("offers/gift_{}", number), {0, 0}, 230);
  return box;
}

}  // namespace

void BuildHundredLevelPack(Node& root) {
  const auto popup = OfferFrame(root, {.title = Key("hundred_title"),
                                       .size = {940, 1190},
                                       .footer = 0,
                                       .tone = kit::kReward,
                                       .header = "offers/header_hundred"});
  OfferPitch(popup.paper, Key("hundred_pitch"));
  const auto well = kit::Well(popup.paper, "well").Size(812, 300).At(0, -334);
  kit::Text(well, "caption", kit::kSmall.Sized(40), Key("hundred_each_box")).At(0, 108).Size(740, 60);
  // The pay button, the free buttons and the box roots are still empty here; the loop below fills
  // them in.
  HundredLevelPack::Widgets ui{
      .m_closeBtn = popup.close,
      .titleText =
          kit::Text(popup.bg->Child("header"), "level", kit::Outlined(124, kit::kTitle.lip)).At(0, 46).Size(230, 150),
      .contents = widgets::Rewards(well, "contents", {760, 200}).At(0, -30),
  };
  constexpr std::array kTones = {kOfferViolet, kit::kFrame, kit::kFrame};
  for (int i = 0; i < std::ssize(kTones); ++i) {
    const auto card = kit::Panel(popup.paper, fmt::format("card{}", i), kit::Matte(kTones[i], 44, 10))
                          .Size(262, 500)
                          .At(275 * (i - 1), 104);
    ui.banRoots[i] = BuildBox(card, i + 1);
    if (i == 0) {
      ui.m_payBtn = widgets::MoneyButton(card, "buyBtn", GiftID::addmovespack299, kButtonSize).At(0, kButtonY);
      continue;
    }
    const auto free =
        kit::TextButton(card, "freeBtn", Key("offer_free"), kit::kReward).Size(kButtonSize).At(0, kButtonY);
    kit::Picture(free, "lock", "icons/lock").Size(76).At(92, 58);
    // Card 0 is the paid one, so cards 1 and 2 hold free buttons 0 and 1, in step with banRoots[1
    // + free_box] in the pack's code.
    ui.freeBtns[i - 1] = free;
    // Half of the 275 pitch, rounded, puts the plus over the gap to the card on the left.
    kit::Badge(card, "plus", "+", kit::kGo).At(-138, 60);
  }
  root.Add<HundredLevelPack>(ui);
}

void BuildHundredLevelLastChance(Node& root) {
  const auto popup = OfferFrame(
      root,
      {.title = Key("last_chance_title"), .size = {900, 1130}, .footer = 400, .tone = kit::kReward, .closable = false});
  widgets::PrizeLight(popup.paper, "light", 440).At(0, 90);
  // Box 2 comes last, after the neighbours it overlaps. It stands upright and larger in the
  // middle, while boxes 1 and 3 sit at -230 and 230, turned by 10 and -10.
  for (const int box : {1, 3, 2}) {
    kit::Picture(popup.paper, "gift", fmt::format("offers/gift_{}", box))
        .Size(box == 2 ? 320 : 240)
        .At(230 * (box - 2), box == 2 ? 100 : 70)
        .Rotate(-10 * (box - 2));
  }
  kit::Text(popup.paper, "text", kit::kBody, Key("last_chance_text")).At(0, -190).Size(720, 170);
  root.Add<HundredLevelLastChance>(
      kit::TextButton(popup.footer, "returnBtn", Key("last_chance_return")).At(0, 84).Size(620, 160),
      kit::TextButton(popup.footer, "giveUpBtn", Key("last_chance_give_up"), kit::kAlert).At(0, -88).Size(520, 130));
}

}  // namespace orvane
