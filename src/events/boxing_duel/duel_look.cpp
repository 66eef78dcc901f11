/*
 * Builds the pieces that the duel's screens share: two forms of fighter card, the glove and the
 * burst where a punch lands. Both card forms go through FillCard, which makes the same widgets and
 * adds the BoxingUserItem that drives them; the form decides the background and the places. A
 * Corner picks the tone, the node name and, for a banner, the side. Names, avatars and current hit
 * points are not set here but through BoxingUserItem, once the card exists.
 */
#include "events/boxing_duel/duel_look.h"

#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "events/boxing_duel/boxing_duel_data.h"

namespace orvane {
namespace {

// Places are centres, measured from the card's own middle. The heart has no entry, since it hangs
// on the bar.
struct CardPlaces {
  Vec2 portrait;
  float portrait_size;
  Vec2 name;
  Vec2 bar;
  Vec2 bar_size;
};

/// The fighter's picture, and where its face sits on it: above the middle, a little to the side it faces.
constexpr Vec2 kFighterSize{400, 520};
constexpr Vec2 kFighterHeadPlace{0, 122};
constexpr float kFighterHeadSize = 250;

const kit::Tone& CornerTone(Corner corner) { return corner == Corner::kBlue ? kit::kSky : kit::kAlert; }

std::string_view CardName(Corner corner) { return corner == Corner::kBlue ? "ownItem" : "userItem"; }

// Sizes follow from the places: a portrait of 170 gets an avatar of 153 and a crown of 102, set up
// and to the left of its middle.
Built<BoxingUserItem> FillCard(Node& card, Corner corner, const CardPlaces& places) {
  const float side = places.portrait_size;
  const auto frame = kit::Panel(card, "portrait", kit::Flat(kWhite, side * 0.26f)).At(places.portrait).Size(side);
  const auto bar = kit::Bar(card, "hp").At(places.bar).Size(places.bar_size);
  // A full bar with the first duel's hit points stands in until SetHp is called.
  bar->SetProgress(1);
  bar->label().SetNumber(kFirstDuelHp);
  // The heart's centre lies 8 inside the bar's left end. On the upright card that is 10 - (232 / 2
  // - 8) = -98.
  kit::Picture(card, "heart", "icons/heart")
      .At(places.bar - Vec2(places.bar_size.x / 2 - 8, 0))
      .Size(places.bar_size.y * 1.25f);
  const TextStyle name = kit::Outlined(places.bar_size.y * 0.8f, CornerTone(corner).lip);
  return card.Add<BoxingUserItem>(BoxingUserItem::Widgets{
      .avatarCtrl = widgets::Avatar(frame, "avatar", side * 0.9f),
      .nameText = kit::Text(card, "name", name).At(places.name).Size(places.bar_size.x + 30, places.bar_size.y * 1.1f),
      .hpBar = bar,
      .winObj = kit::Picture(frame, "winObj", "icons/crown")
                    .At(-side * 0.42f, side * 0.52f)
                    .Size(side * 0.6f)
                    .Rotate(24)
                    .Hidden()
                    .node(),
  });
}

}  // namespace

Built<BoxingUserItem> AddFighterCard(NodeRef parent, Corner corner) {
  const auto card = kit::Panel(parent, CardName(corner), kit::Matte(CornerTone(corner), 44, 10)).Size(300, 360);
  return FillCard(card.node(), corner, {{0, 70}, 170, {0, -50}, {10, -118}, {232, 54}});
}

Built<BoxingUserItem> AddFighterBanner(NodeRef parent, Corner corner) {
  // Mirrors the banner: blue has its portrait at x -290 and its figure above the ribbon, red has
  // them at 290 and below.
  const float side = corner == Corner::kBlue ? -1 : 1;
  const auto card = Group(parent, CardName(corner));
  kit::Panel(card, "ribbon", kit::Rimmed(kit::Matte(CornerTone(corner), 90, 14), kWhite, 8))
      .At(side * 330, 0)
      .Size(1500, 320);
  // The fighter wears the player's own face, between its body and its gloves.
  const std::string kit = corner == Corner::kBlue ? "duel/blue" : "duel/red";
  const auto fighter = Group(card, "fighter").At(side * 250, -side * 400);
  kit::Picture(fighter, "body", kit + "_body").Size(kFighterSize);
  // The silhouette shows until the card is given an avatar.
  const auto head =
      kit::Picture(fighter, "head", BoxingUserItem::FighterHead(-1)).At(kFighterHeadPlace).Size(kFighterHeadSize);
  kit::Picture(fighter, "fists", kit + "_fists").Size(kFighterSize);
  // The bar's extra 10 is not mirrored, because the heart sits at its left end in both corners.
  auto filled = FillCard(*card, corner, {{side * 290, 4}, 230, {-side * 100, 62}, {-side * 100 + 10, -44}, {440, 80}});
  // Ties the figure to the card; without it the silhouette would stay when the avatar changes.
  filled->ShowFaceOn(head);
  return filled;
}

// The corner is the one that strikes, not the one that is hit.
Built<Node> AddPunch(NodeRef parent, Corner corner) {
  const auto punch = Group(parent, "punch").Hidden();
  kit::Picture(punch, "glow", "kit/glow").Size(300)->SetColor(CornerTone(corner).top);
  kit::Picture(punch, "glove", corner == Corner::kBlue ? "duel/punch_blue" : "duel/punch_red");
  return punch;
}

// The node outlives the 0.4 of the bang, which leaves the stars time to fly before everything goes
// together.
void BuildPunchImpact(Node& root) {
  root.SetY(60);
  kit::Picture(root, "bang", "duel/bang").Size(260);
  root.Add<Rig>().Define("burst", clips::Vanish("bang", 0.4)).Play("burst");
  EmitParticles(
      root, {0, 0},
      {.pictures = {"kit/star"}, .colors = {kit::kReward.top, kWhite}, .speed = {300, 560}, .size = {30, 54}});
  root.DestroyAfter(1);
}

}  // namespace orvane
