#include "board/pieces/element_special_ctrl.h"

#include "engine/animation/rig.h"
#include "engine/tween/tween.h"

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

void ElementSpecialCtrl::SetIdle() {
  const std::string_view clip = ClipsOf(type).idle;
  if (!isCreation && skelAni->current() != clip) skelAni->Loop(clip);
}

void ElementSpecialCtrl::SetFall() {
  const std::string_view clip = ClipsOf(type).fall;
  if (!isCreation && !clip.empty()) skelAni->Loop(clip);
}

}  // namespace orvane
