/*
 * Shows the obstacles that give something for a hit and stay on the board. Their SetLevel only
 * plays a reaction and leaves the level alone, so it can run any number of times. What they give
 * is not made here.
 */
#include "board/obstacles/small/dispensers.h"

#include "board/scene/object_look.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr double kBrewTime = 0.5;
constexpr float kLidLift = 14;

}  // namespace

void ToasterObs::Init(Cell cell) {
  SetCell(cell);
  m_type = static_cast<int>(ToasterType::kToaster);
  m_level = 1;
  ShowObjectPicture(m_texture, "element_pic/toaster");
  // The node needs a size and must be hittable for the touch area to get clicks.
  node().SetSize(Vec2(kCellSize));
  node().SetHittable(true);
  // A tap only squashes the toaster, just as a hit does, and changes no state.
  node().Add<TouchArea>().on_click.Add(this, [this](const Pointer&) { SetLevel(); });
}

void ToasterObs::SetLevel() { HitSquash(body()); }

void ToasterObs::CloseToaster() {
  m_closing = true;
  ShowObjectPicture(m_texture, "element_pic/toaster_closed");
  HitSquash(body());
}

void CookieBox::InitCookieBox(Cell cell) {
  SetCell(cell);
  m_type = static_cast<int>(ToasterType::kCookieBox);
  m_level = 5;
  ShowObjectPicture(m_texture, "element_pic/cookie_box");
  lid_ = AddObjectPicture(body(), "lid", "element_pic/cookie_box_lid");
}

void CookieBox::SetLevel() {
  HitSquash(body());
  // The lid moves by an offset and back. A second move begun halfway would take the raised place
  // as its start and leave the lid too high.
  if (!IsTweening(lid_)) MoveBy(lid_, {0, kLidLift}, 0.2).Loop(2, Looping::kBackAndForth);
}

void CoffeeMachine::Init(Cell cell) {
  SetCell(cell);
  m_type = 1;
  m_level = 1;
  ShowObjectPicture(m_texture, "element_pic/coffee_machine");
}

bool CoffeeMachine::MatchObs(PieceColor type, int /*index*/) { return type == PieceColor::kNone; }

void CoffeeMachine::SetLevel() {
  ShowObjectPicture(m_texture, "element_pic/coffee_machine_brewing");
  // Without this, the timer of an earlier blast would end the brewing picture of a later one too
  // soon.
  brewing_.Cancel();
  brewing_ = After(kBrewTime, [this] { ShowObjectPicture(m_texture, "element_pic/coffee_machine"); });
  HitShakeIfStill(body(), kLightShake);
}

}  // namespace orvane
