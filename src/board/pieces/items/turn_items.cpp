#include "board/pieces/items/turn_items.h"

#include <utility>

#include "board/game_control.h"
#include "board/scene/object_look.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

constexpr double kOvenChangeTime = 0.2;
constexpr int kLanternLit = 1;
constexpr int kLanternOut = 2;

/// With one move left or none, nothing is taken back from the player.
bool IsLastChance() { return GameControl::Current().m_moveNum <= 1; }

}  // namespace

void OvenElement::InitBowtie(Cell cell, bool open) {
  InitItem(cell, ItemForm::kOven, 1);
  SetOpen(open);
  EventManager::AddEventListener(events::kChangeOvenOpenState, this, &OvenElement::ChangeOpenState);
}

void OvenElement::ChangeOpenState() {
  if (std::exchange(aciton, true)) return;
  After(kOvenChangeTime, [this] { aciton = false; });
  SetOpen(m_closing || IsLastChance());
  HitSquash(m_texture);
  AudioManger::PlaySound("bowtie");
}

void OvenElement::SetOpen(bool open) {
  m_closing = !open;
  ShowObjectPicture(m_texture, open ? "element_pic/oven_open" : "element_pic/oven_closed");
}

void LanternElement::InitLatern(Cell cell) {
  InitItem(cell, ItemForm::kLantern, kLanternOut);
  ResetLatern();
}

void LanternElement::OnStarted() {
  Element::OnStarted();
  EventManager::AddEventListener(events::kChangeColor, this, &LanternElement::ChangeColor);
}

void LanternElement::DoLatern() {
  ShowObjectPicture(m_texture, "element_pic/lantern_lit");
  HitSquash(m_texture);
}

void LanternElement::ResetLatern() { ShowObjectPicture(m_texture, "element_pic/lantern_out"); }

void LanternElement::ChangeColor() {
  const bool was_hit = std::exchange(m_can, false);
  if (was_hit || m_level != kLanternLit || IsLastChance()) return;
  m_level = kLanternOut;
  ResetLatern();
  AudioManger::PlaySound("m_jerry2");
}

}  // namespace orvane
