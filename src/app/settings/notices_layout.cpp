/*
 * Builds the node trees of the message, privacy and rating popups and adds the component that runs
 * each. The message popups and the privacy notice share Illustrate, which sets an animated picture
 * over a text. The rating popup instead draws its own arc of stars, with a wave running through
 * them.
 */
#include "app/settings/notices.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_manager.h"

namespace orvane {
namespace {

/// A breathing picture in turning rays, with a text under it.
Handle<Node> Illustrate(NodeRef paper, std::string_view picture, std::string_view text_key, const kit::Tone& tone) {
  kit::Rays(paper, "rays", tone.top).At(0, 120).Size(500);
  const auto image = kit::Picture(paper, "picture", picture).At(0, 120).Size(340);
  // The clip refers to the picture by its node name, so the two names must stay the same.
  paper->Add<Rig>().Define("idle", clips::Breathe("picture")).Loop("idle");
  kit::Text(paper, "message", kit::kBody, Key(text_key)).At(0, -225).Size(740, 240);
  return image.node();
}

}  // namespace

Handle<Node> BuildMessagePopup(Node& root, const MessageLook& look) {
  const auto popup = kit::Popup(root, {.title = Key(look.title_key), .size = {920, 1140}, .tone = look.tone});
  root.Add<MessagePopup>(popup.close, kit::TextButton(popup.footer, "okBtn", Key(look.button_key)));
  // The picture's node goes back to the caller, which can then add to it or change it.
  return Illustrate(popup.paper, look.picture, look.text_key, look.tone);
}

void ComingSoon::Build(Node& root) {
  BuildMessagePopup(root, {.title_key = "soon_title", .picture = "settings/soon", .text_key = "soon_text"});
}

void ContactUs::Build(Node& root) {
  BuildMessagePopup(root, {"contact_title", "settings/letter", "contact_text", "contact_got_it", kit::kSky});
}

// Built without a way to close it, so NoticeLayer gets only the accept and policy buttons. The
// footer is 400 high to stack both.
void BuildNoticeLayer(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("privacy_title"), .size = {920, 1290}, .footer = 400, .closable = false});
  Illustrate(popup.paper, "settings/privacy", "privacy_text", kit::kFrame);
  const auto ok = kit::TextButton(popup.footer, "okBtn", Key("notice_ok")).At(0, 80).Size(640, 170);
  const auto policy = kit::TextButton(popup.footer, "privacyBtn", Key("privacy_policy"), kit::kTitle);
  root.Add<NoticeLayer>(ok, policy.At(0, -92).Size(640, 120));
}

void BuildRateLayer(Node& root) {
  constexpr int kStars = 5;
  const auto popup = kit::Popup(root, {.title = Key("rate_title"), .size = {920, 860}, .header = "settings/rate"});
  Clip wave{2.4};
  for (int index = 0; index < kStars; ++index) {
    // Integer division makes the middle star 0, so `side` runs from -2 to 2.
    const float side = index - kStars / 2;
    const std::string name = fmt::format("star{}", index);
    // The square bends the row into an arc: the middle star sits at height 105, its neighbours at
    // 96 and the outer two at 69. Turning by -8 * side tilts the outer stars by 16 degrees, in
    // opposite directions.
    kit::Picture(popup.paper, name, "icons/star").At(side * 148, 105 - 9 * side * side).Size(150).Rotate(-8 * side);
    // Each star starts 0.08 after the one before: star 4 starts at 0.32, peaks at 0.42 and is back
    // to scale 1 at 0.52.
    const float start = 0.08f * index;
    wave.tracks.push_back({name, Channel::kScale, {{start, 1}, {start + 0.1f, 1.25f}, {start + 0.2f, 1}}});
  }
  popup.paper->Add<Rig>().Define("wave", std::move(wave)).Loop("wave");
  kit::Text(popup.paper, "message", kit::kBody, Key("rate_text")).At(0, -115).Size(740, 190);
  root.Add<UIInterface>();
  root.Add<RateLayer>(RateLayer::Widgets{
      .closeBtn = popup.close,
      .badBtn = kit::TextButton(popup.footer, "badBtn", Key("rate_bad"), kit::kReward).At(-212, 0).Size(400, 150),
      .goodBtn = kit::TextButton(popup.footer, "goodBtn", Key("rate_good")).At(212, 0).Size(400, 150),
  });
}

}  // namespace orvane
