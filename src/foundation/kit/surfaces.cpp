/*
 * Builds the ready-made pieces that screens are put together from: pictures, text, panels,
 * effects, stacks, grids and scrolling lists. A builder usually adds a child node, puts a
 * component on it and hands it back for further settings; effects and layouts then run through the
 * attached components. OneTypeSize is the involved one: its TypeShare finds labels by node name,
 * and a TypeShareMember beside each label sends changes back to the list, so that the shared size
 * is worked out afresh.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "engine/ui/label.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"

namespace orvane::kit {
namespace {

/// Enough for labels that may take two lines to settle together.
constexpr int kShareRounds = 4;
// How far a label may fall short of the shared size and still count as showing it: at 40, anything
// from 39.6 up will do.
constexpr float kShareTolerance = 0.01f;

/// `style` at a smaller `size`, still taking a second line only where one line would leave its type below the same
/// height as at its own size.
TextStyle SizedAlike(const TextStyle& style, float size) {
  TextStyle sized = style.Sized(size);
  // `wrap_below` is a share of the style's own size, so it has to grow as the size falls. With
  // size 50 and a share of 0.7 the limit is 35; at size 40 the share becomes 0.875, which is 35
  // again. At size 30 it would pass 1 and is capped there. `size` must be above zero.
  if (style.wrap_below > 0) sized.wrap_below = std::min(1.f, style.wrap_below * style.size / size);
  return sized;
}

/// Fits the type of its labels together: each at the size that its own layout gave it, and then all at the smallest
/// size that any of them shrank to.
class TypeShare : public Component {
 public:
  explicit TypeShare(std::string label) : label_(std::move(label)) {}

 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnLayout() override;

 private:
  struct Member {
    Handle<Label> label;
    // The style the label had when it was first found, before any sharing; each layout starts
    // again from it.
    TextStyle style;
  };

  std::string label_;
  std::vector<Member> members_;
};

/// Tells its list when a label's text or room has changed.
class TypeShareMember : public Component {
 public:
  explicit TypeShareMember(Handle<Node> list) : list_(std::move(list)) {}

 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnLayout() override {
    if (list_) list_->RequestLayout();
  }

 private:
  // A handle that is checked before use, so that a list already gone is skipped.
  Handle<Node> list_;
};

void TypeShare::OnLayout() {
  std::erase_if(members_, [](const Member& member) { return !member.label; });
  node().Visit([&](Node& below) {
    if (below.name() != label_) return;
    const Handle<Label> label = below.TryGet<Label>();
    // The visit runs on every layout, so known labels are skipped. Taking one twice would record
    // its shrunk style as its own and add a second watcher to its node.
    if (!label || std::ranges::any_of(members_, [&](const Member& member) { return member.label == label; })) return;
    members_.push_back({label, label->style()});
    below.Add<TypeShareMember>(Handle<Node>(&node()));
  });
  const auto smallest = [&] {
    float shown = 0;
    for (const Member& member : members_) {
      // Empty labels have no say in the size. If no label has text the result stays 0, and the
      // sharing loop does not run.
      if (member.label->text().empty()) continue;
      const float own = member.label->shown_size();
      shown = shown > 0 ? std::min(shown, own) : own;
    }
    return shown;
  };
  // Back to their own styles first, so that labels can grow again when a text gets shorter or its
  // room wider.
  for (const Member& member : members_) member.label->SetStyle(member.style);
  // A label that may take a second line can settle on one line once its type is smaller, and shrink below the others
  // there; each round lowers the shared size to that, until every label shows it.
  float shared = smallest();
  for (int round = 0; round < kShareRounds && shared > 0; ++round) {
    for (const Member& member : members_) {
      // A label whose own size is no larger than the shared one keeps its style, since sharing
      // must not enlarge type.
      if (shared < member.style.size) member.label->SetStyle(SizedAlike(member.style, shared));
    }
    // Say the shared size is 40 and one label, now on a single line, shows 34. That is below 39.6,
    // so the next round asks for 34 everywhere, and the loop ends once nothing shows less than
    // 33.66.
    const float shown = smallest();
    if (shown >= shared * (1 - kShareTolerance)) return;
    shared = shown;
  }
}

}  // namespace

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

Built<RoundedBox> StrikeThrough(const Built<Label>& label, Color color, float thickness, float degrees) {
  const auto stroke = Panel(label, "stroke", Flat(color, kRound)).Size(0, thickness).Rotate(degrees);
  label->node().Add<Arranger>([label = Handle<Label>(label), stroke, thickness](Vec2) {
    if (!label) return;
    const std::string& text = label->text();
    const Rect first = label->CaretAt(0);
    const Rect last = label->CaretAt(text.size());
    // A little past both ends, as a pen would draw it.
    const float overhang = first.size().y * 0.15f;
    // With carets at x -60 and 60 that are 40 high, the overhang is 6 and the stroke 132 wide,
    // centred at 0. Empty text gets no width.
    stroke.Size(text.empty() ? 0 : last.min.x - first.min.x + 2 * overhang, thickness)
        .At((first.min.x + last.min.x) / 2, first.centre().y);
  });
  return stroke;
}

Built<RoundedBox> Well(NodeRef parent, std::string_view name) { return Panel(parent, name, Flat(kWellColor)); }

Built<Node> Rays(NodeRef parent, std::string_view name, Color color) {
  const auto rays = Group(parent, name).Size(700);
  Picture(rays, "beams", "kit/rays").Fill()->SetColor(color);
  Picture(rays, "glow", "kit/glow").Fill().Scale(0.8f)->SetColor(color);
  // The clip finds its target by name, so "beams" must match the child above; the glow stays
  // still.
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

// Labels are looked up by node name at each layout, so rows may be added to the list later.
void OneTypeSize(NodeRef list, std::string_view label) { list->Add<TypeShare>(std::string(label)); }

Built<Node> Cells(NodeRef parent, std::string_view name, Vec2 cell, int columns, Vec2 spacing) {
  const auto cells = Group(parent, name);
  cells->Add<GridLayout>(GridOptions{.cell = cell, .spacing = spacing, .columns = columns});
  return cells;
}

Built<ScrollView> List(NodeRef parent, std::string_view name, float spacing, Insets padding) {
  auto& list = Group(parent, name).Fill()->Add<ScrollView>(Axis::kVertical);
  // The stack sits on the scroll view's content, so rows belong there and not on the returned
  // node.
  list.content().Add<StackLayout>(
      Axis::kVertical,
      StackOptions{.spacing = spacing, .padding = padding, .along = Align::kStart, .fits_children = true});
  return list;
}

Built<RoundedBox> ListRow(NodeRef content, std::string_view name, float height, const Tone& tone) {
  return Panel(content, name, Matte(tone)).Size(0, height).FillWidth(24);
}

}  // namespace orvane::kit
