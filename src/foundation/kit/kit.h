#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/built.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/theme.h"

namespace orvane {
class Dropdown;
class TextField;
}  // namespace orvane

/// The themed widgets that every screen is built from. Each function adds a named child to `parent`, centred and at
/// the size noted, and returns it for placing: `kit::Picture(paper, "heart", "icons/heart").At(0, 120).Size(320)`.
namespace orvane::kit {

// Pictures, texts and surfaces.

/// At its native size; in another size it keeps its proportions.
Built<Image> Picture(NodeRef parent, std::string_view name, std::string_view path);
/// A picture that covers its parent.
Built<Image> Background(NodeRef parent, std::string_view name, std::string_view path);
/// A gradient that covers its parent.
Built<Image> Wash(NodeRef parent, std::string_view name, Color top, Color bottom);
/// Give it a size: the text shrinks to fit, which is what keeps other languages inside the layout.
Built<Label> Text(NodeRef parent, std::string_view name, const TextStyle& style, Wording wording = {});
/// A line through the text of `label`, an old price's, as long as the text and across the middle of its letters,
/// whatever it says. Tilted by `degrees`.
Built<RoundedBox> StrikeThrough(const Built<Label>& label, Color color, float thickness, float degrees = 0);
/// 200 x 200. For the style see Raised, Matte, Flat and Rimmed.
Built<RoundedBox> Panel(NodeRef parent, std::string_view name, const BoxStyle& style);
/// A sunken area on paper, 200 x 200.
Built<RoundedBox> Well(NodeRef parent, std::string_view name);
/// Slowly turning rays with a glow, to put behind a prize. 700 x 700.
Built<Node> Rays(NodeRef parent, std::string_view name, Color color = Rgb(0xffe27a));
/// Stars that twinkle all over an area, for as long as it is shown.
Built<Node> Twinkles(NodeRef parent, std::string_view name, Vec2 area);
/// A shower of confetti from `position`, which removes itself.
void Confetti(NodeRef parent, Vec2 position = {0, 0});
/// 140 x 140.
Built<Node> Spinner(NodeRef parent, std::string_view name);

// Buttons. None plays a sound: that is the behaviour's choice.

/// 520 x 170, with the child "Text", which scales with the height.
Built<Button> TextButton(NodeRef parent, std::string_view name, Wording wording, const Tone& tone = kGo);
/// The same with an "icon" before the text.
Built<Button> IconTextButton(NodeRef parent, std::string_view name, std::string_view icon, Wording wording,
                             const Tone& tone = kGo);
/// The price after a coin, behind the "action" if one is given.
Built<Button> CoinButton(NodeRef parent, std::string_view name, int price, Wording action = {});
/// A button that stands for a rewarded video.
Built<Button> AdvertButton(NodeRef parent, std::string_view name, Wording wording);
/// Round, 140 x 140, with the child "icon".
Built<Button> RoundButton(NodeRef parent, std::string_view name, std::string_view icon, const Tone& tone = kFrame);
/// 124 x 124.
Built<Button> CloseButton(NodeRef parent, std::string_view name = "closeBtn");
/// 88 x 88.
Built<Button> InfoButton(NodeRef parent, std::string_view name = "infoBtn");
/// Just a picture, at its native size.
Built<Button> PictureButton(NodeRef parent, std::string_view name, std::string_view path);
/// Invisible, 200 x 200; give it children or lay it over something.
Built<Button> PlainButton(NodeRef parent, std::string_view name);
/// The label of a text button.
Label& TextOf(NodeRef button);
/// Repaints a kit button or panel, with the outline of its text.
void SetTone(NodeRef widget, const Tone& tone);
/// Switches a button on or off, and shows it in `tone` or muted.
void SetAvailable(const Handle<Button>& button, bool available, const Tone& tone = kGo);

// Small displays.

/// A disc of 60 x 60 with the child "num", for the corner of a button.
Built<Caption> Badge(NodeRef parent, std::string_view name, Wording wording = "!", const Tone& tone = kAlert);
/// A dark pill of 220 x 60 with the child "Text".
Built<Caption> Pill(NodeRef parent, std::string_view name, Wording wording = {});
/// A pill of 260 x 72 with an "icon" over its left end.
Built<Caption> Counter(NodeRef parent, std::string_view name, std::string_view icon, Wording wording = {});
/// A counter with a clock, 320 x 72: room for a countdown of days and hours in every language.
Built<Caption> TimeLeft(NodeRef parent, std::string_view name);
/// A title plate, 640 x 160.
Built<Caption> Ribbon(NodeRef parent, std::string_view name, Wording wording, const Tone& tone = kTitle);
/// A speech bubble of 560 x 180, whose "tail" points down from the middle.
Built<Caption> Bubble(NodeRef parent, std::string_view name, Wording wording = {});
/// 600 x 64, with the children "fill" and "Text".
Built<ProgressBar> Bar(NodeRef parent, std::string_view name, const Tone& tone = kGo);

// Choices and input.

/// 180 x 92.
Built<Switch> Toggle(NodeRef parent, std::string_view name);
/// 900 x 120, with the buttons "tab0", "tab1" and so on.
Built<TabBar> Tabs(NodeRef parent, std::string_view name, const std::vector<Wording>& titles);
/// 640 x 104. Include engine/ui/text_field.h.
Built<TextField> Field(NodeRef parent, std::string_view name, Wording placeholder = {});
/// 420 x 92. Include engine/ui/dropdown.h.
Built<Dropdown> Choice(NodeRef parent, std::string_view name, std::vector<Wording> options);

// Arranging.

/// Children side by side, or one under another, centred on the node.
Built<Node> Row(NodeRef parent, std::string_view name, float spacing = 20);
Built<Node> Column(NodeRef parent, std::string_view name, float spacing = 20);
Built<Node> Cells(NodeRef parent, std::string_view name, Vec2 cell, int columns, Vec2 spacing = {20, 20});
/// A scrolling column that covers its parent. Add rows to `list->content()`.
Built<ScrollView> List(NodeRef parent, std::string_view name, float spacing = 16, Insets padding = Insets::All(16));
/// Gives the labels named `label` anywhere under `list` one height of type, the largest at which every one fits, so
/// that its rows read alike. Follows rows that come and go, and texts that change.
void OneTypeSize(NodeRef list, std::string_view label);
/// A card as wide as its list, less a margin.
Built<RoundedBox> ListRow(NodeRef content, std::string_view name, float height, const Tone& tone = kPaper);

// Whole screens.

/// Makes `root` cover the screen, dim it, and take the touches.
Built<Image> Backdrop(Node& root, float darkness = 0.75f);
/// The same, but opaque, in the colours of a page of `tone`: for a page of rules or hints over another screen, whose
/// titles and texts would otherwise read through its own.
Built<Image> Curtain(Node& root, const Tone& tone);

struct PopupOptions {
  Wording title;
  /// Of the frame. 940 is as wide, and 1700 as high, as fits every screen.
  Vec2 size{920, 1100};
  /// The frame's height under the paper, for buttons.
  float footer = 250;
  Tone tone = kFrame;
  Tone title_tone = kTitle;
  /// A picture that rises behind the title, up to 340 above the frame; the frame moves down to make room.
  std::string_view header;
  bool closable = true;
};

struct PopupParts {
  /// "bg", the frame: what the popup base animates.
  Built<Node> bg;
  /// "bg/paper": 90 narrower than the frame, and 120 and the footer lower.
  Built<Node> paper;
  Built<Node> footer;
  Built<Label> title;
  /// "bg/closeBtn"; empty for a popup that is not closable.
  Built<Button> close;
};

/// The backdrop and the framed sheet of paper with a title.
PopupParts Popup(Node& root, const PopupOptions& options);

struct PageOptions {
  Wording title;
  /// Of the header, and darkened, of the page.
  Tone tone = kTitle;
  float header_height = 220;
  /// Covers the page in place of its plain colour.
  std::string_view background;
  bool closable = true;
};

struct PageParts {
  /// "bg": always 1080 wide, and scaled down on a screen that is narrower; so lay out for 1080, and anchor to the top
  /// and bottom, since the height is 2160 or more.
  Built<Node> bg;
  Built<Node> header;
  /// All below the header.
  Built<Node> body;
  Built<Label> title;
  Built<Button> close;
};

/// A screen that covers everything. With the popup base, switch its animation off.
PageParts Page(Node& root, const PageOptions& options);
/// A child that is always 1080 wide and covers its parent's height, shrinking as a whole in a narrower parent.
Built<Node> DesignArea(NodeRef parent, std::string_view name);

struct SideButtonParts {
  Built<Button> button;
  Built<Image> icon;
  /// "time": the pill beneath.
  Built<Caption> caption;
  /// "dot": hidden at first.
  Built<Caption> dot;
};

/// Makes `root` a feature's round button for the sides of the home screen, 170 x 200.
SideButtonParts SideButton(Node& root, std::string_view icon, const Tone& tone = kReward);

}  // namespace orvane::kit
