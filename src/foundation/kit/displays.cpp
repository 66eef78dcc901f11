/*
 * Builds the kit's small displays and inputs, mostly by one pattern: a panel at a default size,
 * children on it, and last a component such as Caption, ProgressBar or TabBar that is given
 * handles to those children and is returned. Arrangers on the panel recompute type and places from
 * its current size, so a caller's later Size carries through, as TimeLeft does with Counter.
 * Bubble, Field and Choice keep a fixed height of type instead. The component comes last because
 * some, such as Switch and TabBar, work on their parts as soon as they are attached.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"

namespace orvane::kit {
namespace {

/// Gives `widget` a label whose type is `type_share` of the widget's height.
Built<Label> AddScalingText(NodeRef widget, std::string_view name, const TextStyle& style, Wording wording,
                            float type_share) {
  const auto label = Text(widget, name, style, std::move(wording));
  // The shorter side counts, so a bar set upright takes its type from its thickness: 64 x 0.66
  // gives about 42 either way.
  widget->Add<Arranger>([=](Vec2 size) { ResizeType(*label, std::min(size.x, size.y) * type_share); });
  return label;
}

// Shared by Field, Choice and the panel that drops down from it, which keeps the three alike.
BoxStyle InputBox() { return Rimmed(Flat(kWhite, 30), kPaper.lip, 5); }

}  // namespace

Built<Caption> Badge(NodeRef parent, std::string_view name, Wording wording, const Tone& tone) {
  const auto disc = Panel(parent, name, Rimmed(Matte(tone, kRound, 0), kWhite, 4)).Size(60);
  return disc.node().Add<Caption>(AddScalingText(disc, "num", {}, std::move(wording), 0.6f).Fill({8, 0, 8, 0}));
}

Built<Caption> Pill(NodeRef parent, std::string_view name, Wording wording) {
  const auto pill = Panel(parent, name, Flat(kInk, kRound)).Size(220, 60);
  return pill.node().Add<Caption>(AddScalingText(pill, "Text", {}, std::move(wording), 0.6f).Fill({12, 0, 12, 0}));
}

Built<Caption> Counter(NodeRef parent, std::string_view name, std::string_view icon, Wording wording) {
  const auto pill = Panel(parent, name, Flat(kInk.WithAlpha(0.6f), kRound)).Size(260, 72);
  const auto label = AddScalingText(pill, "Text", kNumber, std::move(wording), 0.6f);
  const auto picture = Picture(pill, "icon", icon).Anchor(anchor::kLeft);
  // A second Arranger beside the one of AddScalingText, which sets the type while this one sets
  // places. At 72 high the icon is 93.6 wide and centred 25.2 from the left edge, so it juts out
  // by 21.6 and ends at 72, just where the text's room begins.
  pill.node().Add<Arranger>([=](Vec2 size) {
    picture.Size(size.y * 1.3f).At(size.y * 0.35f, 0);
    label.Fill({size.y, 0, size.y * 0.25f, 0});
  });
  return pill.node().Add<Caption>(label);
}

// Wide enough for the longest countdown of every language at its full size, such as "28 T. 11 Std." or "28日11時間".
constexpr Vec2 kTimeLeftSize{320, 72};

Built<Caption> TimeLeft(NodeRef parent, std::string_view name) {
  // The text gets 320 - 72 - 18 = 230 here, against 170 at the counter's own width of 260.
  return Counter(parent, name, "icons/clock").Size(kTimeLeftSize);
}

Built<Caption> Ribbon(NodeRef parent, std::string_view name, Wording wording, const Tone& tone) {
  const auto plate = Panel(parent, name, Raised(tone, 56)).Size(640, 160);
  // A long title takes two lines rather than shrinking out of proportion with its plate.
  constexpr float kTwoLinesBelow = 0.72f;
  // The outline is a mix and not the plain lip that SetTone looks for, so SetTone leaves it as it
  // is.
  const TextStyle style = kTitleText.Outlined(Mix(tone.lip, kInk, 0.6f)).WrappedBelow(kTwoLinesBelow);
  return plate.node().Add<Caption>(
      AddScalingText(plate, "Text", style, std::move(wording), 0.48f).Fill({36, 16, 36, 4}));
}

Built<Caption> Bubble(NodeRef parent, std::string_view name, Wording wording) {
  const auto bubble = Panel(parent, name, Rimmed(Flat(kPaper.top, 40), kPaper.lip, 6)).Size(560, 180);
  Picture(bubble, "tail", "kit/bubble_tail").Anchor(anchor::kBottom).At(0, -13);
  // The type stays at 40 in any size of bubble; a caller with long text makes the bubble larger,
  // or the text shrinks to fit.
  return bubble.node().Add<Caption>(Text(bubble, "Text", kBody.Sized(40), std::move(wording)).Fill({28, 18, 28, 18}));
}

Built<ProgressBar> Bar(NodeRef parent, std::string_view name, const Tone& tone) {
  const auto track = Panel(parent, name, Flat(kInk.WithAlpha(0.6f), kRound)).Size(600, 64);
  // Added before the label, so that the text lies over it. It needs no size or place here, as
  // ProgressBar::OnLayout sets both.
  const auto fill = Panel(track, "fill", Raised(tone, kRound, 0));
  return track.node().Add<ProgressBar>(fill.node(), AddScalingText(track, "Text", kNumber, {}, 0.66f).Fill());
}

Built<Switch> Toggle(NodeRef parent, std::string_view name) {
  // The style is empty because Switch paints the track when it is attached. The size must be set
  // by then, as the knob's place comes from it: (180 - 92) / 2 = 44 to either side.
  const auto track = Panel(parent, name, {}).Size(180, 92);
  const auto knob = Panel(track, "knob", Matte(kPaper, kRound, 6)).Size(74);
  return track.node().Add<Switch>(knob.node());
}

Built<TabBar> Tabs(NodeRef parent, std::string_view name, const std::vector<Wording>& titles) {
  const auto bar = Panel(parent, name, Flat(kShade.WithAlpha(0.4f), 48)).Size(900, 120);
  std::vector<Handle<Button>> tabs;
  // The name is formed before the push, so the first tab is "tab0". Their kTitle is also what
  // TabBar::Select gives to tabs that are not selected.
  for (const Wording& title : titles) tabs.push_back(TextButton(bar, fmt::format("tab{}", tabs.size()), title, kTitle));
  bar.node().Add<Arranger>([tabs](Vec2 size) {
    constexpr float kGap = 10;
    // One gap more than there are tabs, so that the ends get one too. Three tabs in 900 have a
    // pitch of 296.7 and a width of 286.7, and their centres lie at -296.7, 0 and 296.7.
    const float pitch = (size.x - kGap) / tabs.size();
    for (size_t i = 0; i < tabs.size(); ++i) {
      Built(*tabs[i]).Size(pitch - kGap, size.y - 2 * kGap).At((i + 0.5f) * pitch + (kGap - size.x) / 2, 0);
    }
  });
  return bar.node().Add<TabBar>(tabs);
}

Built<TextField> Field(NodeRef parent, std::string_view name, Wording placeholder) {
  constexpr Insets kMargins{28, 8, 28, 8};
  constexpr TextStyle kTyped = kHeading.Sized(44).Left();
  const auto box = Panel(parent, name, InputBox()).Size(640, 104);
  // The hint has the margins and type of the typed text, so that the two start at the same spot.
  const auto hint = Text(box, "Placeholder", kTyped.Colored(kMuted.bottom), std::move(placeholder)).Fill(kMargins);
  return box.node().Add<TextField>(Text(box, "Text", kTyped).Fill(kMargins), hint);
}

Built<Dropdown> Choice(NodeRef parent, std::string_view name, std::vector<Wording> options) {
  // Static, so that the row builder, which is kept and called later, can use it without a capture.
  static constexpr TextStyle kOption = kHeading.Sized(40).Left();
  const auto box = Panel(parent, name, InputBox()).Size(420, 92);
  // Spans 20 to 64 from the right edge; the caption's right margin of 72 keeps long options off
  // it.
  Picture(box, "arrow", "icons/chevron").Anchor(anchor::kRight).At(-42, 0).Size(44).Rotate(-90)->SetColor(kInk);
  auto& dropdown = box.node().Add<Dropdown>(DropdownLook{
      .caption = Text(box, "Text", kOption).Fill({24, 6, 72, 6}),
      .build_panel = [](Node& panel) { panel.Add<RoundedBox>(InputBox()); },
      .build_row =
          [](Node& row, const Wording& option, bool chosen) {
            // Comes before the text, to lie behind it.
            if (chosen) Panel(row, "chosen", Flat(kWellColor, 24)).Fill({10, 6, 10, 6});
            Text(row, "Text", kOption, option).Fill({24, 6, 24, 6});
          },
  });
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

}  // namespace orvane::kit
