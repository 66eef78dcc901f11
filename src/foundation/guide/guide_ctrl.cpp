/*
 * Runs one tutorial step over a live screen: nodes of that screen are borrowed, moved under the
 * overlay so that they stand over its dark panel, and handed back at the end. Lift records each
 * loan in lifted_, and Wait, GoOn and ReturnLifted move the nodes home and back by it. On each
 * update the popup roots are searched for a covering page, and waiting_ flips when one comes or
 * goes. A tap or the target button ends in Dismiss, which closes the overlay and then runs the
 * callback.
 */
#include "foundation/guide/guide_ctrl.h"

#include <algorithm>
#include <array>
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

// Listed from the lowest to the topmost: ItsScreen and PageAboveItsScreen take a later root to lie
// above an earlier one.
std::array<Node*, 3> PopupRoots() { return {Global().UIRoot.get(), Global().UIRoot2.get(), Global().UIRoot3.get()}; }

/// The child of a popup root that holds `node`, or nothing when it is not on one.
Node* LayerOf(Node& node) {
  const std::array<Node*, 3> roots = PopupRoots();
  for (Node* layer = &node; layer->parent_or_null(); layer = layer->parent_or_null()) {
    if (std::ranges::count(roots, layer->parent_or_null()) > 0) return layer;
  }
  return nullptr;
}

/// A layer that takes every touch, over the whole of its popup root, which covers the screen.
bool CoversTheScreen(const Node& layer) {
  // Other tutorial overlays do not count as pages, so one step cannot make another wait.
  if (!layer.shown() || layer.doomed() || !layer.hittable() || layer.TryGet<GuideCtrl>()) return false;
  constexpr float kSlack = 1;
  const Rect screen = layer.parent().canvas_rect();
  const Rect own = layer.canvas_rect();
  return own.min.x <= screen.min.x + kSlack && own.min.y <= screen.min.y + kSlack &&
         own.max.x >= screen.max.x - kSlack && own.max.y >= screen.max.y - kSlack;
}

}  // namespace

GuideCtrl& GuideCtrl::Open(std::string_view key, Vec2 frame_position) {
  auto& guide = Spawn<GuideCtrl>(kPath, Global().UIRoot2);
  guide.node().SetScale(ScreenFitScale());
  // Comes before Show, which reads localScale as the size the frame pops to.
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

void GuideCtrl::OnStarted() {
  FadeGraphicTo(ui.m_panel, kPanelDarkness, 0.2);
  // What it lifts has named its screen by now, or it never will.
  if (!screen_known_) screen_ = ItsScreen();
  screen_known_ = true;
  SetUpdating(true);
  // A step that opens under a page waits from its first frame.
  OnUpdate(0);
}

void GuideCtrl::OnUpdate(float /*seconds*/) {
  const bool covered = PageAboveItsScreen();
  // Borrowed nodes go home before the loop below hides the overlay's children; otherwise they
  // would be hidden too and be missing from their own screen.
  if (covered && !waiting_) Wait();
  if (!covered && waiting_) GoOn();
  // A step that changes meanwhile shows nothing until it goes on.
  if (waiting_) {
    for (Node* part : node().children()) {
      // Parts that were hidden already are not recorded, so GoOn does not reveal, say, an arrow
      // this step never used.
      if (!part->active()) continue;
      hidden_.emplace_back(*part);
      part->Hide();
    }
  }
}

Handle<Node> GuideCtrl::ItsScreen() const {
  if (screen_known_) return screen_;
  Node* layer = LayerOf(node());
  if (layer != &node()) return layer ? Handle<Node>(*layer) : Handle<Node>();
  // On a popup root of its own: the screen that was on top under it.
  Node* below = nullptr;
  for (Node* root : PopupRoots()) {
    if (!root) continue;
    for (Node* other : root->children()) {
      if (other == &node()) return below ? Handle<Node>(*below) : Handle<Node>();
      if (other->shown() && !other->doomed() && !other->TryGet<GuideCtrl>()) below = other;
    }
  }
  return {};
}

bool GuideCtrl::PageAboveItsScreen() const {
  const Handle<Node> screen = ItsScreen();
  // With no screen on a popup root the step belongs to the scene, and a covering layer on any root
  // is above it.
  bool above = !screen;
  for (Node* root : PopupRoots()) {
    if (!root) continue;
    for (Node* layer : root->children()) {
      if (layer == screen.get()) {
        above = true;
      } else if (above && layer != &node() && CoversTheScreen(*layer)) {
        return true;
      }
    }
  }
  return false;
}

void GuideCtrl::Wait() {
  waiting_ = true;
  // Last lifted goes first. With siblings X, Y, A, B, lifting A and then B records index 2 for
  // both; putting back B at 2 and then A at 2 gives X, Y, A, B again, while the other order would
  // swap them. The loans stay in lifted_ for GoOn.
  for (auto loan = lifted_.rbegin(); loan != lifted_.rend(); ++loan) {
    if (!loan->node || !loan->parent) continue;
    loan->overlay_index = loan->node->sibling_index();
    loan->node->SetParent(*loan->parent);
    loan->node->SetSiblingIndex(loan->sibling_index);
  }
}

void GuideCtrl::GoOn() {
  waiting_ = false;
  for (const Handle<Node>& part : std::exchange(hidden_, {})) {
    if (part) part->Show();
  }
  std::vector<Loan*> loans;
  for (Loan& loan : lifted_) loans.push_back(&loan);
  // Lowest place first, so that the places below are filled when a node goes in: with two own
  // parts and loans at 2 and 3, the one for 3 needs the other there. Sorting pointers leaves
  // lifted_ in the order of lifting, which ReturnLifted relies on.
  std::ranges::sort(loans, {}, &Loan::overlay_index);
  for (Loan* loan : loans) {
    if (!loan->node || loan->node->doomed()) continue;
    // The home is read afresh, since the screen may have changed its children during the wait.
    loan->parent = loan->node->parent();
    loan->sibling_index = loan->node->sibling_index();
    loan->node->SetParent(node());
    loan->node->SetSiblingIndex(loan->overlay_index);
  }
}

void GuideCtrl::Lift(NodeRef target) {
  // A second loan of a node that is already here would record the overlay as its home.
  if (&target->parent() == &node()) return;
  if (!std::exchange(screen_known_, true)) {
    // Has to be found before the node moves, because afterwards its layer would be that of the
    // overlay.
    Node* layer = LayerOf(*target);
    screen_ = layer ? Handle<Node>(*layer) : Handle<Node>();
  }
  lifted_.push_back({*target, target->parent(), target->sibling_index(), node().child_count()});
  // A step that waits lends it when it goes on.
  if (!waiting_) target->SetParent(node());
}

void GuideCtrl::Spotlight(NodeRef target, Vec2 arrow_offset) {
  Lift(target);
  SetJiantouLocal(target->local_position() + arrow_offset);
  // The arrow points up at 0 degrees. An offset of {0, -180} puts it below the target and gives
  // atan2(0, 180) = 0; {0, 180} puts it above and gives 180, so it points down.
  SetJiantouRotation(Degrees(std::atan2(arrow_offset.x, -arrow_offset.y)));
}

void GuideCtrl::ReturnLifted() {
  // While the step waits, they are at home already.
  if (waiting_) lifted_.clear();
  // Last first, so that each finds its siblings as it left them.
  for (; !lifted_.empty(); lifted_.pop_back()) {
    const Loan& loan = lifted_.back();
    if (!loan.node || !loan.parent) continue;
    loan.node->SetParent(*loan.parent);
    loan.node->SetSiblingIndex(loan.sibling_index);
  }
}

void GuideCtrl::Close() {
  // Must come before Destroy: the lifted nodes are children of the overlay and would go with it.
  ReturnLifted();
  node().Destroy();
}

void GuideCtrl::Dismiss() {
  Close();
  // The callback is moved out before it runs, so a second Dismiss finds none and it cannot run
  // twice.
  if (const Callback dismissed = std::exchange(m_callBack, {})) dismissed();
}

void GuideCtrl::SetTxt(std::string_view key, Callback on_dismissed) {
  ui.m_contentText->SetText(Key(key));
  // Replaces the callback even when none is given, so changing the text alone drops an earlier
  // one.
  m_callBack = std::move(on_dismissed);
}

void GuideCtrl::SetLogoGirl() {
  ui.m_logoImage->SetPicture(kGirlPortrait);
  ui.m_logoImage->UseNativeSize();
}

// Without `isTap` the panel keeps its present touch setting, which is why Open turns it on
// separately.
void GuideCtrl::Show(bool isTap, Vec2 position) {
  m_showTap = isTap;
  ui.m_kuangBg->SetLocalPosition(position);
  Utils::PopScale4(ui.m_kuangBg, 0.4f * localScale, localScale, 0.3);
  if (isTap) SetPanelRaycastTarget(true);
}

// Taps on the panel are swallowed without closing anything. The target button starts hidden, so
// the step also needs AddCeilRectAndClick, or the player has nothing to press.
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

// Hole and button are single nodes that are reused: a second call moves them instead of adding
// another pair.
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
  // None has no gesture: the hand is shown, but keeps its previous clip and place.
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
