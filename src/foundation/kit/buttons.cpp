/*
 * Builds the kit's buttons in small steps: BlankButton makes a toned panel with a ButtonFace and a
 * Button, AddWords puts outlined labels on it, and the public builders add an icon, a price or an
 * action. ButtonFace finds those children by name and lays them out again when the button's size
 * or texts change, so a finished button can still be resized or reworded. The round, picture and
 * plain buttons carry no ButtonFace. SetTone repaints a finished widget, and SetAvailable uses it
 * to show a button as muted.
 */
#include <algorithm>

#include "engine/scene/app.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"

namespace orvane::kit {
namespace {

constexpr Vec2 kButtonSize{520, 170};
// Shares of a button's height.
constexpr float kLipShare = 0.07f;
constexpr float kRadiusShare = 0.36f;
constexpr float kTypeShare = 0.43f;
constexpr float kIconShare = 0.56f;
constexpr float kGapShare = 0.08f;

/// Centres a button's texts and icon as one line, and follows the texts when they change.
class ButtonFace : public Component {
 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnShown() override {
    // Checks the texts before drawing while the button is shown; `this` is the key by which
    // OnHidden takes the handler off again.
    App::Current().at(Phase::kBeforeDraw).Add(this, [this] {
      if (Words() != arranged_words_) node().RequestLayout();
    });
  }
  void OnHidden() override { App::Current().at(Phase::kBeforeDraw).Remove(this); }

  void OnLayout() override {
    const Vec2 size = node().size();
    auto& box = node().Get<RoundedBox>();
    BoxStyle style = box.style();
    style.radius = size.y * kRadiusShare;
    style.lip_depth = size.y * kLipShare;
    box.SetStyle(style);
    const std::vector<Node*> parts = Parts();
    for (Node* part : parts) {
      // Must come before ArrangeLine, which measures the texts at their new type.
      if (auto label = part->TryGet<Label>()) ResizeType(*label, size.y * kTypeShare);
    }
    // At 520 x 170 this leaves 458.8 x 122.4 for the line, clear of the round ends.
    const Vec2 room(size.x - size.y * 0.36f, size.y * 0.72f);
    if (parts.size() == 1) {
      parts[0]->SetSize(room);
      // Half the lip upwards, to centre the text on the face above the lip rather than on the
      // whole box.
      parts[0]->SetPosition({0, style.lip_depth / 2});
    } else {
      ArrangeLine(parts, room, style.lip_depth / 2);
    }
    // Ends the requests of the check before drawing, which would otherwise ask for a layout again
    // and again.
    arranged_words_ = Words();
  }

 private:
  std::vector<Node*> Parts() const {
    std::vector<Node*> parts;
    // The order of these names is the order on screen, whatever the order in which the children
    // were added. A child with another name is not arranged.
    for (const char* name : {"action", "icon", "Text"}) {
      if (Node* part = node().Find(name).get(); part && part->active()) parts.push_back(part);
    }
    return parts;
  }

  std::string Words() const {
    // Hidden parts are left out by Parts(), so hiding a label that has text counts as a change
    // too.
    std::string words;
    for (const Node* part : Parts()) {
      if (auto label = part->TryGet<Label>()) words += label->text();
    }
    return words;
  }

  void ArrangeLine(const std::vector<Node*>& parts, Vec2 room, float y) {
    const float height = node().size().y;
    const float gap = height * kGapShare;
    std::vector<float> widths;
    // Starts one gap short, as n parts have n - 1 gaps between them.
    float total = -gap;
    for (const Node* part : parts) {
      const auto label = part->TryGet<Label>();
      total += gap + widths.emplace_back(label ? label->Measure().x + 1 : height * kIconShare);
    }
    // A line that is too long shrinks in its widths and gaps alike. At 170 high, an icon of 95.2,
    // a gap of 13.6 and a text of 201 make 309.8, which fits 458.8 unsqueezed and starts at
    // -154.9; a total of 600 would be squeezed to about 0.76.
    const float squeeze = std::min(1.f, room.x / total);
    float left = -total * squeeze / 2;
    for (size_t i = 0; i < parts.size(); ++i) {
      const float width = widths[i] * squeeze;
      parts[i]->SetSize({width, room.y});
      parts[i]->SetPosition({left + width / 2, y});
      left += width + gap * squeeze;
    }
  }

  std::string arranged_words_;
};

Built<Button> BlankButton(NodeRef parent, std::string_view name, const Tone& tone) {
  Node& button = Panel(parent, name, Raised(tone)).Size(kButtonSize).node();
  // ButtonFace reads the RoundedBox of its own node, which Panel has just put there.
  button.Add<ButtonFace>();
  return button.Add<Button>();
}

// `name` has to be one that ButtonFace::Parts looks for, or the label is never placed.
void AddWords(NodeRef button, std::string_view name, Wording wording, const Tone& tone) {
  // Long words of some languages would otherwise leave a narrow button's text too small to read.
  constexpr float kTwoLinesBelow = 0.68f;
  Text(button, name, Outlined(kButtonSize.y * kTypeShare, tone.lip).WrappedBelow(kTwoLinesBelow), std::move(wording));
}

}  // namespace

Built<Button> TextButton(NodeRef parent, std::string_view name, Wording wording, const Tone& tone) {
  const auto button = BlankButton(parent, name, tone);
  AddWords(button, "Text", std::move(wording), tone);
  return button;
}

Built<Button> IconTextButton(NodeRef parent, std::string_view name, std::string_view icon, Wording wording,
                             const Tone& tone) {
  const auto button = TextButton(parent, name, std::move(wording), tone);
  // Added after the text, yet shown before it, because Parts goes by name.
  Picture(button, "icon", icon);
  return button;
}

Built<Button> CoinButton(NodeRef parent, std::string_view name, int price, Wording action) {
  const auto button = IconTextButton(parent, name, "icons/coin", std::to_string(price));
  // Outlined in kGo, the tone that IconTextButton takes by default, so that SetTone recognises
  // this label as well. TextOf still gives the price, not the action.
  if (!action.text.empty()) AddWords(button, "action", std::move(action), kGo);
  return button;
}

Built<Button> AdvertButton(NodeRef parent, std::string_view name, Wording wording) {
  return IconTextButton(parent, name, "icons/video", std::move(wording), kReward);
}

Built<Button> RoundButton(NodeRef parent, std::string_view name, std::string_view icon, const Tone& tone) {
  Node& button = Panel(parent, name, Raised(tone, kRound, 8)).Size(140).node();
  // The anchors are shares of the button, so the icon follows a later Size, such as the 124 of
  // CloseButton.
  Picture(button, "icon", icon).At(0, 4).node().SetAnchors({0.17f, 0.17f}, {0.83f, 0.83f});
  return button.Add<Button>();
}

Built<Button> CloseButton(NodeRef parent, std::string_view name) {
  return RoundButton(parent, name, "icons/close", kAlert).Size(124);
}

Built<Button> InfoButton(NodeRef parent, std::string_view name) {
  return RoundButton(parent, name, "icons/info", kSky).Size(88);
}

Built<Button> PictureButton(NodeRef parent, std::string_view name, std::string_view path) {
  return Picture(parent, name, path).node().Add<Button>();
}

Built<Button> PlainButton(NodeRef parent, std::string_view name) {
  return Group(parent, name).Size(200)->Add<Button>();
}

// For widgets with a direct child "Text"; RoundButton, for one, adds none.
Label& TextOf(NodeRef button) { return button->Child("Text").Get<Label>(); }

void SetTone(NodeRef widget, const Tone& tone) {
  auto& box = widget->Get<RoundedBox>();
  BoxStyle style = box.style();
  // The old lip has to be kept before it is overwritten, as it tells which outlines belong to the
  // tone. Direct child labels outlined in it follow to the new lip; those with an outline of their
  // own keep it.
  const Color old_lip = std::exchange(style.lip, tone.lip);
  style.top = tone.top;
  style.bottom = tone.bottom;
  box.SetStyle(style);
  for (const Node* child : widget->children()) {
    const auto label = child->TryGet<Label>();
    if (label && label->style().outline == old_lip) label->SetStyle(label->style().Outlined(tone.lip));
  }
}

void SetAvailable(const Handle<Button>& button, bool available, const Tone& tone) {
  button->SetEnabled(available);
  // The button's earlier tone is not remembered, so a button that is not kGo, such as an
  // AdvertButton in kReward, must pass its own tone.
  SetTone(button, available ? tone : kMuted);
}

}  // namespace orvane::kit
