/*
 * Gives a board piece its node, picture and state machine, and filters the requests that would
 * change its state. OnAttached builds the body and the machine, so it must run before an Init
 * method sets the cell and the look; after that OnUpdate drives the current state. Requests go
 * through SetCurState, which turns some away and keeps a fall asked for during a swap until
 * SwapEnd. Bounces and slides both move the node, so starting a slide ends the bounce, and a
 * bounce is dropped while a slide runs.
 */
#include "board/pieces/element.h"

#include "board/game_control.h"
#include "board/pieces/element_special_ctrl.h"
#include "board/pieces/element_states.h"
#include "board/pieces/honey_rim.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

/// Empty for a value that names no special.
std::string_view SpecialLayout(SpecialType type) {
  switch (type) {
    case SpecialType::Row_Clear:
      return "element/element_rocket1";
    case SpecialType::Col_Clear:
      return "element/element_rocket2";
    case SpecialType::Area_Clear:
      return "element/element_tnt";
    case SpecialType::Color_Clear:
      // Read when the look is spawned, so a piece that already has its look keeps it if the saved
      // flag changes later.
      return SavedProgress().superball_open ? "element/element_disco_super" : "element/element_disco";
    case SpecialType::Fly_Clear:
      return "element/element_fly";
    default:
      return {};
  }
}

constexpr float kHoneyRimSize = kPiecePictureSize * kHoneyRimScale;

}  // namespace

// The colour's number goes into the path: a colour numbered 3 gives "element_pic/piece_3".
std::string PiecePicturePath(PieceColor color) { return fmt::format("element_pic/piece_{}", static_cast<int>(color)); }

Element::Element() = default;
Element::~Element() = default;

void Element::OnAttached() {
  node().SetSize({kCellSize, kCellSize});
  body_ = node().AddChild("body");
  Node& picture = body_->AddChild("picture");
  picture.SetSize({kPiecePictureSize, kPiecePictureSize});
  m_texture = picture.Add<Image>();
  // Building the machine also hooks the touch handlers to this piece. It has to exist before the
  // registration below, because OnUpdate uses _manager without a null check.
  _manager = std::make_unique<FSMElementManager>(*this);
  if (const auto dispatcher = UpdateManager::Instance()) dispatcher->Register(*this);
}

void Element::OnDestroyed() {
  m_isDestroy = true;
  if (const auto dispatcher = UpdateManager::Instance()) dispatcher->Unregister(*this);
}

void Element::OnUpdate() {
  if (m_isDestroy) return;
  if (_manager->CurrentState()) _manager->CurrentState()->OnUpdate();
  if (honey_rim_ || m_specialCtrl) ShowHoneyRim();
}

void Element::ShowHoneyRim() {
  const Handle<GameControl> board = GameControl::Find();
  const bool shown = IsPlain() ? m_texture->node().active() : static_cast<bool>(m_specialCtrl);
  // Comparing the grid's entry with this piece keeps the rim off a thrown copy, whose cell may
  // hold another piece.
  const bool in_honey = shown && board && board->JamBg_Arr.ValueOr(cell()) && board->PieceAt(cell()) == this;
  if (honey_rim_) {
    Node& rim = honey_rim_->node();
    if (rim.active() != (in_honey && IsPlain())) rim.SetActive(in_honey && IsPlain());
  }
  // A special wears a rim of its own shape.
  if (m_specialCtrl) m_specialCtrl->ShowHoneyRim(in_honey);
}

void Element::Init(Cell cell, PieceColor color) {
  SetCell(cell);
  m_type = static_cast<int>(color);
  m_texture->SetPicture(PiecePicturePath(color));
  // The rim is made once; a second Init only gives it the new colour's picture.
  if (!honey_rim_) {
    Node& rim = body_->AddChild("honeyRim");
    rim.SendToBack();
    rim.SetSize(Vec2(kHoneyRimSize));
    honey_rim_ = rim.Add<Image>();
    honey_rim_->SetColor(kHoneyRimColour);
  }
  honey_rim_->SetPicture(PiecePicturePath(color));
  ShowHoneyRim();
}

void Element::InitSpecial(Cell cell, SpecialType stype) {
  SetCell(cell);
  SetSpectial(stype, false);
}

void Element::InitItem(Cell cell, ItemForm form, int level) {
  const ItemCode code = CodeOf(form);
  SetCell(cell);
  m_kind = code.kind;
  m_type = code.type;
  m_level = level;
}

// Removes the old look before it spawns the new one. The kind changes even if the type has no
// layout: with No_Clear the piece becomes a special that is unarmed and shows nothing.
void Element::SetSpectial(SpecialType spType, bool isCreation) {
  m_specialType = spType;
  m_kind = PieceKind::kSpecial;
  m_type = 0;
  m_texture->node().Hide();
  if (honey_rim_) honey_rim_->node().Hide();
  if (const auto old_look = std::exchange(m_specialCtrl, nullptr)) old_look->node().Destroy();

  const std::string_view layout = SpecialLayout(spType);
  if (layout.empty()) return;
  m_specialCtrl = Spawn<ElementSpecialCtrl>(layout, body_);
  if (isCreation) m_specialCtrl->SetCreation();
  ShowHoneyRim();
}

void Element::FallEnd() {
  if (m_specialCtrl) m_specialCtrl->SetIdle();
}

bool Element::IsOnBoard() const {
  const Handle<GameControl> board = GameControl::Find();
  return board && board->PieceAt(cell()) == this;
}

// A request for the state that the piece is already in does nothing, so OnEnter is not repeated. A
// fall asked for in mid-swap sets m_willFalling and is tried again by SwapEnd; one asked for
// outside a swap in a state other than Idle is dropped.
void Element::SetCurState(FSMElementState state) {
  if (m_stoping || m_isDestroy || state == GetCurrState()) return;
  if (state == FSMElementState::Falling) {
    if (m_swaping) m_willFalling = true;
    if (m_swaping || !IsIdleStatus()) return;
  }
  _manager->SetCurrentState(state);
}

FSMElementState Element::GetCurrState() const {
  return _manager && _manager->CurrentState() ? _manager->CurrentState()->ClassState : FSMElementState::Null;
}

void Element::Clear(float clear_time) {
  m_clearTime = clear_time;
  SetCurState(FSMElementState::Clear);
}

void Element::Discard() {
  // The entry is emptied only if it is this piece; otherwise a piece that has since taken the cell
  // would vanish from the grid.
  if (IsOnBoard()) GameControl::Current().Element_Arr[cell()] = nullptr;
  m_isDestroy = true;
  node().Destroy();
}

void Element::SwapBegin(double seconds) {
  m_swaping = true;
  // Without this, the timer of an earlier swap would end the new one too soon.
  swap_end_.Cancel();
  swap_end_ = After(seconds, [this] { SwapEnd(); });
}

void Element::SwapEnd() {
  swap_end_.Cancel();
  m_swaping = false;
  // m_swaping must be false by now, or SetCurState would only postpone the fall again.
  if (std::exchange(m_willFalling, false)) SetCurState(FSMElementState::Falling);
}

void Element::SetCombine(Cell target) {
  if (!std::exchange(m_combining, true)) m_combineVec = target;
}

void Element::PlayBounce(Tween bounce) {
  StopBounce();
  // A bounce begun here would record a point halfway along the slide as its start, and StopBounce
  // would later put the piece back there.
  if (slide_.running()) return bounce.Stop();
  bounce_ = std::move(bounce);
  bounce_start_ = node().position();
  bounce_.Then([this] { node().SetPosition(bounce_start_); });  // Its relative moves add up to 0 only roughly.
}

void Element::StopBounce() {
  if (!bounce_.running()) return;
  bounce_.Stop();
  node().SetPosition(bounce_start_);
  node().SetScale(1);
}

void Element::PlaySlide(Tween slide) {
  StopBounce();
  std::exchange(slide_, std::move(slide)).Stop();
}

// The value is seconds of falling, not a distance per second, and the falling state caps it at
// 0.5: a piece that has fallen for 0.8 s reports 0.5.
float Element::GetVelocity() const { return _manager->falling.GetVelocity(); }
void Element::SetVelocity(float seconds) { _manager->falling.SetVelocity(seconds); }
void Element::SetMaskMaterial() { node().SetParent(GameControl::Current().EntryWindow(cell()), Keep::kLocalPlace); }
void Element::ClearMaskMaterial() { node().SetParent(*GameControl::Current().m_elementRoot, Keep::kLocalPlace); }
void Element::SetColorGrey() { m_texture->SetColor({0.5f, 0.5f, 0.5f}); }
void Element::SetColorWhite() { m_texture->SetColor(kWhite); }

void Element::StartDelayAction(float delaytime, Callback action) {
  DelayEvent = std::move(action);
  After(delaytime, [this] {
    // Runs a copy, so an action that stores a new DelayEvent does not overwrite itself while it
    // runs.
    if (const Callback event = DelayEvent) event();
  });
}

}  // namespace orvane
