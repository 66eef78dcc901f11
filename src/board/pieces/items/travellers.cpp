/*
 * Animates two pieces that start at level 0 and call DoDuck with their cell when a fall ends.
 * Their clips address the picture by its node's name. The chick changes between two idles in an
 * endless task, while the monster returns to its single idle by a timer.
 */
#include "board/pieces/items/travellers.h"

#include "board/reactions/algorithm_do_obj.h"
#include "board/scene/object_look.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

/// A rig on the piece's body, whose clips move its picture.
Rig& AddTravellerRig(Element& piece, std::string_view picture) {
  ShowObjectPicture(piece.m_texture, picture);
  return piece.body().Add<Rig>();
}

}  // namespace

void ChickElement::Init(Cell cell) {
  InitItem(cell, ItemForm::kChick, 0);
  const std::string& part = m_texture->node().name();
  m_skeleton = AddTravellerRig(*this, "element_pic/chick")
                   .Define("Idle", clips::Breathe(part, 1.6))
                   .Define("Idle02", clips::Sway(part, 7, 1))
                   .Define("Fly02", clips::Shake(part, 14, 1.1));
  idle_ = Idle();
}

Task ChickElement::Idle() {
  // A random start of up to a second keeps chicks made together from moving in step.
  co_await Seconds(CosmeticRng().Float(0, 1));
  while (true) {
    m_skeleton->Loop("Idle");
    co_await Seconds(CosmeticRng().Float(4, 6));
    m_skeleton->Loop("Idle02");
    co_await Seconds(CosmeticRng().Float(3, 4));
  }
}

void ChickElement::SetFly() {
  // Left running, the idle task would soon wake and replace the flight clip.
  idle_.Stop();
  ShowObjectPicture(m_texture, "element_pic/chick_flying");
  m_skeleton->Play("Fly02");
}

void ChickElement::FallEnd() { AlgorithmDoObj::Instance().DoDuck(cell()); }

void MonsterElment::Init(Cell cell) {
  InitItem(cell, ItemForm::kMonster, 0);
  const std::string& part = m_texture->node().name();
  m_skeleton = AddTravellerRig(*this, "element_pic/monster")
                   .Define("idle", clips::Breathe(part, 1.4))
                   .Define("jump", clips::Hop(part, 12, 0.35))
                   .Define("finalJump1", clips::Hop(part, 30, 0.8));
  IdleAfter(CosmeticRng().Float(0, 1));
}

void MonsterElment::DoJump() {
  m_skeleton->Play("jump");
  // The wait spans the whole jump clip, so the idle does not cut the hop short; the random part
  // spreads out monsters that jump together.
  IdleAfter(m_skeleton->Length("jump") + CosmeticRng().Float(0, 0.8f));
}

void MonsterElment::SetFly() {
  // A pending return to idle would break into the leap. The idle is queued behind it instead.
  idle_timer_.Cancel();
  m_skeleton->Play("finalJump1");
  m_skeleton->Queue("idle");
}

void MonsterElment::FallEnd() { AlgorithmDoObj::Instance().DoDuck(cell()); }

void MonsterElment::IdleAfter(double seconds) {
  // At most one return is pending: a timer left from an earlier jump could end a newer one early.
  idle_timer_.Cancel();
  idle_timer_ = After(seconds, [this] { m_skeleton->Loop("idle"); });
}

}  // namespace orvane
