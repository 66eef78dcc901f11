#include "board/pieces/items/turn_items.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "board/game_control.h"
#include "board/scene/object_look.h"
#include "board/scene/shown_places.h"
#include "engine/animation/rig.h"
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

constexpr double kOvenSwing = 0.4;

/// How the oven's parts stand, from shut (0) to open (1), at each share of a clip.
struct OvenKeys {
  std::vector<Keyframe> door;  ///< From shut to tray.
  std::vector<Keyframe> iron;  ///< Its cover.
  std::vector<Keyframe> lamp;
};

Clip OvenClip(double seconds, const OvenKeys& keys) {
  const auto between = [](const std::vector<Keyframe>& shares, float shut, float open) {
    std::vector<Keyframe> values;
    for (Keyframe key : shares) {
      key.value = shut + (open - shut) * key.value;
      values.push_back(key);
    }
    return values;
  };
  // The open door lies as a tray along the oven's foot, where its pictures draw it.
  const ShownPlaces& places = BoardShownPlaces();
  return {seconds,
          {{"door", Channel::kX, between(keys.door, 0, places.ovenTrayPlace.x)},
           {"door", Channel::kY, between(keys.door, 0, places.ovenTrayPlace.y)},
           {"door", Channel::kScaleX, between(keys.door, 1, places.ovenTrayScale.x)},
           {"door", Channel::kScaleY, between(keys.door, 1, places.ovenTrayScale.y)},
           {"iron", Channel::kAlpha, between(keys.iron, 1, 0)},
           {"lamp", Channel::kAlpha, between(keys.lamp, 0, 1)}}};
}

void DefineOvenClips(Rig& rig) {
  rig.Define("closed", OvenClip(0, {{{0, 0}}, {{0, 0}}, {{0, 0}}}))
      .Define("opened", OvenClip(0, {{{0, 1}}, {{0, 1}}, {{0, 1}}}))
      // The door gives a little before it drops, and the lamp lights once the inside shows.
      .Define("open", OvenClip(kOvenSwing, {{{0, 0}, {0.2f, -0.08f}, {1, 1, Ease::kOutBack}},
                                            {{0.15f, 0}, {0.7f, 1}},
                                            {{0.5f, 0}, {0.8f, 1}}}))
      // It swings shut a shade too far and settles.
      .Define("close",
              OvenClip(kOvenSwing,
                       {{{0, 1}, {0.75f, -0.04f, Ease::kInQuad}, {1, 0}}, {{0, 1}, {0.8f, 0}}, {{0, 1}, {0.3f, 0}}}));
}

}  // namespace

void OvenElement::InitBowtie(Cell cell, bool open) {
  InitItem(cell, ItemForm::kOven, 1);
  ShowObjectPicture(m_texture, "element_pic/oven_body");
  for (const char* part : {"iron", "lamp", "door"})
    AddObjectPicture(body(), part, fmt::format("element_pic/oven_{}", part));
  m_skeleton = body().Add<Rig>();
  DefineOvenClips(*m_skeleton);
  m_closing = !open;
  m_skeleton->Play(open ? "opened" : "closed");
  EventManager::AddEventListener(events::kChangeOvenOpenState, this, &OvenElement::ChangeOpenState);
}

void OvenElement::ChangeOpenState() {
  if (std::exchange(aciton, true)) return;
  After(kOvenChangeTime, [this] { aciton = false; });
  SetOpen(m_closing || IsLastChance());
  AudioManger::PlaySound("bowtie");
}

void OvenElement::SetOpen(bool open) {
  m_closing = !open;
  m_skeleton->Play(open ? "open" : "close");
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
