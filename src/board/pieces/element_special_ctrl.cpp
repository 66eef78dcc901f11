#include "board/pieces/element_special_ctrl.h"

#include <cmath>
#include <numbers>

#include "board/pieces/honey_rim.h"
#include "engine/animation/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

/// By SpecialType.
constexpr std::array<ElementSpecialCtrl::ClipNames, 6> kClips = {{
    {},
    {"H_Creation_V1", "H_idle", "H_Fall_Loop"},
    {"V_Creation_V1", "V_idle", "V_Fall_Loop"},
    {"Creation6", "Idle", {}},
    {"Creation_V1", "Idle_Anim", {}},
    {"creation", "idle2", {}},
}};

constexpr int kOverTheBoard = 3;
constexpr float kJumpHeight = 20;
constexpr double kJumpTime = 0.4;

void SwellAndSettle(Node& node) {
  ScaleTo(node, 1.5f, 0.25);
  ScaleTo(node, 1, 0.2).Delay(0.2);
}

// A special's rim in honey is as wide all round as a plain piece's: copies of the body, darkened, a rim's width out
// in this many directions, behind it. A larger copy, as a round piece has, would leave a rocket's sides bare.
constexpr int kHoneyRimCopies = 8;

/// A dark copy of `from`'s picture in `to`, and so of its picture children (a rotor).
void CopyDarkened(const Node& from, Node& to) {
  to.SetSize(from.size());
  if (const auto* image = dynamic_cast<const Image*>(from.graphic())) {
    image->CopyTo(to);
    to.Get<Image>().SetColor(kHoneyRimColour);
  }
  for (const Node* child : from.children()) {
    if (!dynamic_cast<const Image*>(child->graphic())) continue;
    Node& copy = to.AddChild(child->name());
    copy.SetPosition(child->position());
    copy.SetRotation(child->rotation());
    copy.SetScale(child->scale());
    CopyDarkened(*child, copy);
  }
}

}  // namespace

const ElementSpecialCtrl::ClipNames& ElementSpecialCtrl::ClipsOf(SpecialType type) {
  return kClips.at(static_cast<int>(type));
}

void ElementSpecialCtrl::SetCreation() {
  isCreation = true;
  skelAni->Play(ClipsOf(type).creation, [this] { OnCompleteAction(); });

  Node& carrier = skelAni->node().parent();
  node().SetSortOrder(kOverTheBoard);
  SwellAndSettle(carrier);
  SwellAndSettle(*shadowObj);
  JumpTo(carrier, {0, 0}, kJumpHeight, kJumpTime).Then([this] { node().SetSortOrder(std::nullopt); });
}

void ElementSpecialCtrl::OnCompleteAction() {
  isCreation = false;
  SetIdle();
}

void ElementSpecialCtrl::ShowHoneyRim(bool shown) {
  if (shown && !honeyRim) MakeHoneyRim();
  if (honeyRim && honeyRim->active() != shown) honeyRim->SetActive(shown);
}

// Behind the body and over its glow. The clips move the body's parts, and the rim's copies of them with them.
void ElementSpecialCtrl::MakeHoneyRim() {
  Node& rig = skelAni->node();
  Node& body = rig.Child("body");
  Node& rim = rig.AddChild(kHoneyRimName);
  rim.SetSiblingIndex(body.sibling_index());
  rim.SetPosition(body.position());
  rim.SetRotation(body.rotation());
  rim.SetScale(body.scale());
  rim.SetSize(body.size());
  skelAni->Follow("body", kHoneyRimName);
  honeyRim = rim;
  if (!rimShape.empty()) {
    Node& outline = rim.AddChild("0");
    body.Get<Image>().CopyTo(outline);
    outline.Get<Image>().SetPicture(rimShape);
    outline.Get<Image>().SetColor(kHoneyRimColour);
    outline.SetSize(body.size() + Vec2(2 * kHoneyRimWidth));
    return;
  }
  for (int i = 0; i < kHoneyRimCopies; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kHoneyRimCopies;
    Node& copy = rim.AddChild(std::to_string(i));
    copy.SetPosition(kHoneyRimWidth * Vec2(std::cos(angle), std::sin(angle)));
    CopyDarkened(body, copy);
    for (const Node* part : body.children()) {
      if (!dynamic_cast<const Image*>(part->graphic())) continue;
      skelAni->Follow(fmt::format("body/{}", part->name()), fmt::format("{}/{}/{}", kHoneyRimName, i, part->name()));
    }
  }
}

void ElementSpecialCtrl::SetIdle() {
  const std::string_view clip = ClipsOf(type).idle;
  if (!isCreation && skelAni->current() != clip) skelAni->Loop(clip);
}

void ElementSpecialCtrl::SetFall() {
  const std::string_view clip = ClipsOf(type).fall;
  if (!isCreation && !clip.empty()) skelAni->Loop(clip);
}

}  // namespace orvane
