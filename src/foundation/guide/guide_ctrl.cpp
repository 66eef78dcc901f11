#include "foundation/guide/guide_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/input/pointer.h"
#include "engine/scene/built.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/guide/hand_gestures.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr float kPanelDarkness = 0.75f;
constexpr float kBoardCell = 80;

}  // namespace

GuideCtrl& GuideCtrl::Open(std::string_view key, Vec2 frame_position) {
  auto& guide = Spawn<GuideCtrl>(kPath, Global().UIRoot2);
  guide.node().SetScale(ScreenFitScale());
  guide.SetKuangScale(1);
  guide.SetTxt(key);
  guide.Show(false, frame_position);
  guide.SetPanelRaycastTarget(true);
  return guide;
}

void GuideCtrl::OnCreated() {
  localScale = ui.m_kuangBg->scale().x;
  Touches(ui.m_panel).on_click.Add(this, [this](const Pointer&) {
    if (m_showTap) Dismiss();
  });
  SetPanelRaycastTarget(false);
  ui.m_targetBtn->OnClick(this, &GuideCtrl::Dismiss);
}

void GuideCtrl::OnStarted() { FadeGraphicTo(ui.m_panel, kPanelDarkness, 0.2); }

void GuideCtrl::Lift(NodeRef target) {
  if (&target->parent() == &node()) return;
  lifted_.push_back({*target, target->parent(), target->sibling_index()});
  target->SetParent(node());
}

void GuideCtrl::Spotlight(NodeRef target, Vec2 arrow_offset) {
  Lift(target);
  SetJiantouLocal(target->local_position() + arrow_offset);
  SetJiantouRotation(Degrees(std::atan2(arrow_offset.x, -arrow_offset.y)));
}

void GuideCtrl::ReturnLifted() {
  // Last first, so that each finds its siblings as it left them.
  for (; !lifted_.empty(); lifted_.pop_back()) {
    const Loan& loan = lifted_.back();
    if (!loan.node || !loan.parent) continue;
    loan.node->SetParent(*loan.parent);
    loan.node->SetSiblingIndex(loan.sibling_index);
  }
}

void GuideCtrl::Close() {
  ReturnLifted();
  node().Destroy();
}

void GuideCtrl::Dismiss() {
  Close();
  if (const Callback dismissed = std::exchange(m_callBack, {})) dismissed();
}

void GuideCtrl::SetTxt(std::string_view key, Callback on_dismissed) {
  ui.m_contentText->SetText(Key(key));
  m_callBack = std::move(on_dismissed);
}

void GuideCtrl::SetLogoGirl() {
  ui.m_logoImage->SetPicture(kGirlPortrait);
  ui.m_logoImage->UseNativeSize();
}

void GuideCtrl::Show(bool isTap, Vec2 position) {
  m_showTap = isTap;
  ui.m_kuangBg->SetLocalPosition(position);
  Utils::PopScale4(ui.m_kuangBg, 0.4f * localScale, localScale, 0.3);
  if (isTap) SetPanelRaycastTarget(true);
}

void GuideCtrl::ShowNoFrame(Callback on_dismissed) {
  SetPanelRaycastTarget(true);
  m_showTap = false;
  ui.m_kuangBg->Hide();
  m_callBack = std::move(on_dismissed);
}

void GuideCtrl::HidePanelBg() {
  ui.m_kuangBg->Hide();
  ui.m_panel->graphic()->SetEnabled(false);
}

void GuideCtrl::SetPanelRaycastTarget(bool catches_taps) { ui.m_panel->SetHittable(catches_taps); }

void GuideCtrl::AddCeil(float x, float y) { AddCeilRect(x, y, kBoardCell, kBoardCell); }

void GuideCtrl::AddCeilRect(float x, float y, float width, float height) {
  Group(ui.m_maskRoot, "hole").At(x, y).Size(width, height);
}

void GuideCtrl::AddCeilRectAndClick(float x, float y, float width, float height) {
  for (const NodeRef part : {NodeRef(ui.m_ceil), NodeRef(ui.m_targetBtn)})
    Built(*part).At(x, y).Size(width, height)->Show();
}

void GuideCtrl::ClearMask() {
  // The template stays for the next step's pressable hole, but uncovers nothing until then.
  ui.m_ceil->Hide();
  for (Node* hole : ui.m_maskRoot->children()) {
    if (hole != ui.m_ceil.get()) hole->Destroy();
  }
}

void GuideCtrl::SetHandPos(Vec2 position, HandDirection direction) {
  Node& hand = ui.m_handObj->node();
  hand.Show();
  hand.BringToFront();
  const auto gesture = std::ranges::find(kHandGestures, direction, &HandGesture::direction);
  if (gesture == kHandGestures.end()) return;
  ui.m_handObj->Loop(gesture->clip);
  hand.SetLocalPosition(position + gesture->offset);
}

void GuideCtrl::SetJiantou(Vec2 world_position) { SetJiantouLocal(node().FromWorld(world_position)); }

void GuideCtrl::SetJiantouLocal(Vec2 position) {
  ui.m_handObj->node().Hide();
  ui.m_jiantouObj->Show();
  ui.m_jiantouObj->SetLocalPosition(position);
  ui.m_jiantouObj->BringToFront();
}

void GuideCtrl::SetJiantouRotation(float degrees) { ui.m_jiantouObj->SetRotation(degrees); }

}  // namespace orvane
