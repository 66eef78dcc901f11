#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"

namespace orvane::kit {

Built<Image> Picture(NodeRef parent, std::string_view name, std::string_view path) {
  return parent->AddChild(name).Add<Image>(path);
}

Built<Image> Background(NodeRef parent, std::string_view name, std::string_view path) {
  const auto image = Picture(parent, name, path).Fill();
  image->SetFit(Fit::kCover);
  return image;
}

Built<Image> Wash(NodeRef parent, std::string_view name, Color top, Color bottom) {
  const auto image = Built(parent->AddChild(name).Add<Image>()).Fill();
  image->SetGradient(top, bottom);
  return image;
}

Built<Label> Text(NodeRef parent, std::string_view name, const TextStyle& style, Wording wording) {
  return parent->AddChild(name).Add<Label>(style, std::move(wording));
}

Built<RoundedBox> Panel(NodeRef parent, std::string_view name, const BoxStyle& style) {
  return Built(parent->AddChild(name).Add<RoundedBox>(style)).Size(200);
}

Built<RoundedBox> Well(NodeRef parent, std::string_view name) { return Panel(parent, name, Flat(kWellColor)); }

Built<Node> Rays(NodeRef parent, std::string_view name, Color color) {
  const auto rays = Group(parent, name).Size(700);
  Picture(rays, "beams", "kit/rays").Fill()->SetColor(color);
  Picture(rays, "glow", "kit/glow").Fill().Scale(0.8f)->SetColor(color);
  rays->Add<Rig>().Define("turn", clips::Spin("beams", 24)).Loop("turn");
  return rays;
}

Built<Node> Twinkles(NodeRef parent, std::string_view name, Vec2 area) {
  const auto twinkles = Group(parent, name).Size(area);
  twinkles->Add<Particles>(ParticleStyle{.pictures = {"kit/sparkle"},
                                         .colors = {kWhite, Rgb(0xfff0a8)},
                                         .burst = 4,
                                         .rate = 6,
                                         .life = {0.8f, 1.4f},
                                         .speed = {0, 14},
                                         .size = {30, 70},
                                         .spin = {-40, 40},
                                         .area = area,
                                         .end_scale = 0.1f});
  return twinkles;
}

void Confetti(NodeRef parent, Vec2 position) {
  EmitParticles(parent, position,
                {.pictures = {"kit/confetti", "kit/confetti", "kit/dot", "kit/star"},
                 .colors = {kReward.top, kAlert.top, kGo.top, kSky.top, kRose.top, kWhite},
                 .burst = 90,
                 .life = {1.6f, 2.6f},
                 .speed = {700, 2200},
                 .direction = {30, 150},
                 .size = {26, 48},
                 .spin = {-540, 540},
                 .gravity = 1500,
                 .drag = 1.8f,
                 .end_scale = 0.8f,
                 .fade_from = 0.75f});
}

Built<Node> Spinner(NodeRef parent, std::string_view name) {
  const auto spinner = Group(parent, name).Size(140);
  Picture(spinner, "ring", "kit/spinner").Fill();
  spinner->Add<Rig>().Define("turn", clips::Spin("ring", 1)).Loop("turn");
  return spinner;
}

Built<Node> Row(NodeRef parent, std::string_view name, float spacing) {
  const auto row = Group(parent, name);
  row->Add<StackLayout>(Axis::kHorizontal, StackOptions{.spacing = spacing});
  return row;
}

Built<Node> Column(NodeRef parent, std::string_view name, float spacing) {
  const auto column = Group(parent, name);
  column->Add<StackLayout>(Axis::kVertical, StackOptions{.spacing = spacing});
  return column;
}

Built<Node> Cells(NodeRef parent, std::string_view name, Vec2 cell, int columns, Vec2 spacing) {
  const auto cells = Group(parent, name);
  cells->Add<GridLayout>(GridOptions{.cell = cell, .spacing = spacing, .columns = columns});
  return cells;
}

Built<ScrollView> List(NodeRef parent, std::string_view name, float spacing, Insets padding) {
  auto& list = Group(parent, name).Fill()->Add<ScrollView>(Axis::kVertical);
  list.content().Add<StackLayout>(
      Axis::kVertical,
      StackOptions{.spacing = spacing, .padding = padding, .along = Align::kStart, .fits_children = true});
  return list;
}

Built<RoundedBox> ListRow(NodeRef content, std::string_view name, float height, const Tone& tone) {
  return Panel(content, name, Matte(tone)).Size(0, height).FillWidth(24);
}

}  // namespace orvane::kit
