/*
 * Turns a given root node into a popup, a full page, a curtain or a home screen side button, and
 * returns handles to the parts that callers fill. Popup lays its frame over a Backdrop, while Page
 * colours the root itself and puts its contents in a DesignArea, which scales them as a whole.
 * Children added later lie over earlier ones, so the order of the calls in each builder is part of
 * the look.
 */
#include <algorithm>

#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"

namespace orvane::kit {
namespace {

constexpr float kDesignWidth = 1080;
constexpr float kFrameMargin = 45;
constexpr float kTitleRoom = 120;
constexpr Vec2 kHeaderPicture{760, 380};

/// A full-screen page's own colour: its tone's lip, lit a little at the top and darkening to the shade at the bottom.
Color PageTop(const Tone& tone) { return Mix(tone.lip, tone.bottom, 0.35f); }
Color PageBottom(const Tone& tone) { return Mix(tone.lip, kShade, 0.45f); }

}  // namespace

Built<Image> Backdrop(Node& root, float darkness) {
  const auto shade = Built(root.Add<Image>()).Fill().Hittable();
  shade->SetColor(kShade.WithAlpha(darkness));
  return shade;
}

Built<Image> Curtain(Node& root, const Tone& tone) {
  // What remains of the backdrop is that it covers the screen and takes the touches; its colour is
  // replaced below.
  const auto curtain = Backdrop(root, 1);
  // The gradient multiplies the colour, which would otherwise keep it as dark as the shade.
  curtain->SetColor(kWhite);
  curtain->SetGradient(PageTop(tone), PageBottom(tone));
  return curtain;
}

PopupParts Popup(Node& root, const PopupOptions& options) {
  Backdrop(root);
  PopupParts parts;
  parts.bg = Group(root, "bg").Size(options.size).Hittable();
  // The picture goes in before the frame, which hides its lowest 40. Moving a frame of 1100 down
  // by 152 puts its top at 398, and the picture then reaches from 358 to 738 above the middle.
  if (!options.header.empty()) {
    parts.bg.At(0, -kHeaderPicture.y * 0.4f);
    Picture(parts.bg, "header", options.header)
        .Anchor(anchor::kTop)
        .Pivot(anchor::kBottom)
        .Size(kHeaderPicture)
        .At(0, -40);
  }
  Panel(parts.bg, "frame", Matte(options.tone, 72, 14)).Fill();
  Panel(parts.bg, "shine", Flat(kWhite.WithAlpha(0.25f), kRound))
      .Anchor(anchor::kTop)
      .At(0, -36)
      .Size(0, 36)
      .FillWidth(48);

  // Keeps the frame's lower edge at least 57 high, a little more than its sides, even for a footer
  // of 0.
  const float footer = std::max(options.footer, kFrameMargin + 12);
  // A frame of 920 x 1100 with the footer of 250 leaves a paper of 830 x 730.
  parts.paper = Built(Panel(parts.bg, "paper", Matte(kPaper, 52, 0)).node())
                    .Fill({kFrameMargin, footer, kFrameMargin, kTitleRoom});
  parts.footer = Group(parts.bg, "footer").Anchor(anchor::kBottom).Size(options.size.x, footer).At(0, footer / 2 + 4);
  // The width leaves 130 free on either side in a narrow frame, and the close button reaches 108
  // in from the right. A frame of 800 gets a title of 540.
  parts.title = Ribbon(parts.bg, "title", options.title, options.title_tone)
                    .Anchor(anchor::kTop)
                    .At(0, -14)
                    .Size(std::min(640.f, options.size.x - 260), 160)
                    ->label();
  if (options.closable) parts.close = CloseButton(parts.bg).Anchor(anchor::kTopRight).At(-46, -42);
  return parts;
}

Built<Node> DesignArea(NodeRef parent, std::string_view name) {
  const auto area = Group(parent, name);
  // The Arranger sits on the parent, whose size decides. A parent of 900 x 2000 gives a scale of
  // 0.833 and an area of 1080 x 2400; one wider than 1080 keeps the scale at 1.
  parent->Add<Arranger>([area](Vec2 size) {
    const float scale = std::min(1.f, size.x / kDesignWidth);
    // The area may be gone before its parent, and a parent without width would divide by zero. An
    // area that already has the right size is left alone.
    if (area && scale > 0 && area->size() != Vec2(kDesignWidth, size.y / scale))
      area.Size(kDesignWidth, size.y / scale).Scale(scale);
  });
  return area;
}

PageParts Page(Node& root, const PageOptions& options) {
  Built(root).Fill().Hittable();
  // On the root and not in "bg", which stays 1080 wide and would leave the sides of a wider screen
  // bare.
  if (options.background.empty()) {
    Wash(root, "background", PageTop(options.tone), PageBottom(options.tone));
  } else {
    Background(root, "background", options.background);
  }

  PageParts parts;
  parts.bg = DesignArea(root, "bg");
  // Before the header, so that the header's band lies over whatever the body holds.
  parts.body = Group(parts.bg, "body").Fill({.top = options.header_height});
  parts.header = Group(parts.bg, "header")
                     .Anchor(anchor::kTop)
                     .Size(kDesignWidth, options.header_height)
                     .At(0, -options.header_height / 2);
  // The band reaches across the widest screen.
  constexpr float kOverhang = -280;
  Panel(parts.header, "band", Matte(options.tone, 0, 14)).Fill({kOverhang, 0, kOverhang, 0});
  // Measured from the header's top, so a taller header gains its room beneath the title.
  constexpr float kTitleLine = -112;
  parts.title = Text(parts.header, "title", kTitleText.Sized(84), options.title)
                    .Anchor(anchor::kTop)
                    .At(0, kTitleLine)
                    .Size(720, 120);
  if (options.closable) parts.close = CloseButton(parts.header).Anchor(anchor::kTopRight).At(-92, kTitleLine);
  return parts;
}

SideButtonParts SideButton(Node& root, std::string_view icon, const Tone& tone) {
  root.SetSize({170, 200});
  // The box is on this child, so SetTone needs "disc" and not the root, which holds the Button.
  Panel(root, "disc", Raised(tone, kRound, 8)).Size(152).At(0, 20);
  // The initialisers run in order: the time pill is added after the disc and covers its lowest 16,
  // and the dot comes on top.
  return {
      .button = root.Add<Button>(),
      .icon = Picture(root, "icon", icon).Size(112).At(0, 28),
      .caption = Pill(root, "time").Size(160, 48).At(0, -64),
      .dot = Badge(root, "dot").At(56, 78).Hidden(),
  };
}

}  // namespace orvane::kit
