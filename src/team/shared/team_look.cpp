/*
 * Assembles the shared visual pieces of the team screens from kit controls. Each function attaches
 * its nodes to the parent it is given and returns a handle or a builder, so that a layout can move
 * or resize the piece and pass it to a component. Positions are tuned for cards 1032 wide and a
 * header 1080 wide, and callers override them where a row is arranged differently.
 */
#include "team/shared/team_look.h"

#include "engine/animation/rig.h"
#include "engine/ui/text_field.h"

namespace orvane::team_look {

Built<Label> Header(Node& page, Wording title, const kit::Tone& tone, std::string_view emblem) {
  // Both reach across the widest screen.
  constexpr float kOverhang = -280;
  kit::Wash(page, "wash", Mix(tone.lip, tone.bottom, 0.4f), Mix(tone.lip, kit::kShade, 0.5f))
      .Fill({kOverhang, -200, kOverhang, 0});
  kit::Picture(page, "pattern", "team/pattern").Size(1680, 2520).Alpha(0.07f);

  // The negative insets widen the band by 280 on each side, from the header's 1080 to 1640.
  const auto header = Group(page, "header").Anchor(anchor::kTop).Size(1080, kHeaderHeight).At(0, -kHeaderHeight / 2);
  kit::Panel(header, "band", kit::Matte(tone, 0, 14)).Fill({kOverhang, 0, kOverhang, 0});
  kit::Picture(header, "bunting", "team/bunting").Anchor(anchor::kTop).Pivot(anchor::kTop);
  kit::Picture(header, "left", emblem).At(-450, -8).Size(130).Rotate(10);
  kit::Picture(header, "right", emblem).At(450, -8).Size(130).Rotate(-10);
  // The clips find their targets by node name, so "left" and "right" must stay the names of the
  // two emblems above.
  header->Add<Rig>().Define("idle", clips::Float("left", 5) + clips::Float("right", 5)).Loop("idle");
  return kit::Text(header, "title", kit::Outlined(84, tone.lip), std::move(title)).At(0, -14).Size(700, 120);
}

Built<kit::TabBar> PageTabs(Node& page, std::string_view name, std::initializer_list<TabCaption> tabs) {
  std::vector<Wording> titles;
  for (const TabCaption& tab : tabs) titles.push_back(Key(tab.key));
  // Centres the bar between the bottom of the title band and the top of the panels, then lowers it
  // by 4: -(210 + 370) / 2 - 4 = -294.
  const auto bar = kit::Tabs(page, name, titles).Anchor(anchor::kTop).At(0, -(kHeaderHeight + kPanelTop) / 2 - 4);
  int index = 0;
  // The bar numbers its tabs in the order of the captions, so a second walk over the same list
  // gives each tab its node name.
  for (const TabCaption& tab : tabs) bar->tab(index++).node().SetName(tab.name);
  return bar.Size(1032, 130);
}

Built<Image> Logo(NodeRef parent, float size, std::string_view name) {
  return kit::Picture(parent, name, "tuandui/vorn_teamlogo/teamlogo_board_golden").Size(size);
}

Built<StyledName> Name(NodeRef parent, float width) {
  constexpr TextStyle kPlain = kit::kHeading.Sized(48).Left();
  constexpr TextStyle kGolden = kit::Outlined(48, kit::kReward.lip).Colored(kit::kReward.top).Left();
  const auto name = Group(parent, "name").Pivot(anchor::kLeft).Size(width, 68);
  // The shadow is made before the golden text so that it is drawn beneath it. Both start hidden,
  // and StyledName::Set picks which labels show.
  const auto shadow = kit::Text(name, "nameText3", kGolden.Outlined(kit::kInk)).Fill({0, -4, 0, 4}).Hidden();
  const auto golden = kit::Text(name, "nameText2", kGolden).Fill().Hidden();
  return name->Add<StyledName>(kit::Text(name, "nameText", kPlain).Fill(), golden, shadow);
}

Built<RankBadge> Rank(NodeRef row, RankBadge::Numbers numbers) {
  const auto rank = Group(row, "rank").At(-440, 4).Size(96);
  const auto picture = kit::Picture(rank, "medal", "team/medal_plain");
  const auto number = kit::Text(rank, "Text", kit::Outlined(42)).At(0, 3).Size(72, 60);
  return rank->Add<RankBadge>(picture, number, numbers);
}

Built<TextField> CheckedField(NodeRef parent, std::string_view name, Wording hint, int max_length) {
  const auto field = kit::Field(parent, name, std::move(hint));
  field->SetMaxLength(max_length);
  // CheckInput looks up the TextField on its own node, so it has to be added to the field's node
  // and not to the parent.
  field.node().Add<CheckInput>();
  return field;
}

Built<kit::Caption> Figure(NodeRef parent, std::string_view name, Wording caption) {
  const auto figure = kit::Panel(parent, name, kit::Flat(kit::kSoftInk.WithAlpha(0.16f), 30)).Size(190, 120);
  // Of the panel's 120 units of height the insets leave 40 for the caption (120 - 72 - 8) and 68
  // for the value (120 - 8 - 44).
  kit::Text(figure, "caption", kit::kSmall.Sized(30), std::move(caption)).Fill({10, 72, 10, 8});
  return figure.node().Add<kit::Caption>(kit::Text(figure, "Text", kit::kHeading.Sized(50)).Fill({10, 8, 10, 44}));
}

Built<RoundedBox> Card(Node& root, float height, const kit::Tone& tone) {
  // The box goes on the root itself because MarkOwnRow fetches it from the row's node to recolour
  // the player's own row.
  return Built(root.Add<RoundedBox>(kit::Matte(tone))).Size(1032, height);
}

PlayerSummary Player(NodeRef card, RankBadge::Numbers numbers) {
  return {
      .rank = Rank(card, numbers),
      .avatorFrame = widgets::Portrait(card, "portrait", 116).At(-296, 4),
      .name = Name(card, 350).At(-205, 4),
      .level = Figure(card, "level", Key("play_level")).At(400, 4)->label(),
      .kingText = kit::Counter(card, "champion", "icons/crown").At(410, -62).Size(150, 46),
  };
}

Built<kit::Caption> FloatingNote(Node& root, Wording text) {
  // Lets touches through to whatever the note floats over.
  root.SetTouchable(false);
  root.SetSize({900, 150});
  root.Add<RoundedBox>(kit::Rimmed(kit::Flat(kit::kShade.WithAlpha(0.9f), 52), kTone.top, 5));
  return root.Add<kit::Caption>(kit::Text(root, "Text", kit::kNote, std::move(text)).Fill({36, 14, 36, 14}));
}

}  // namespace orvane::team_look
