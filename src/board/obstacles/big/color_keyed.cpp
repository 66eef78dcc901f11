/*
 * Handles obstacles whose hits depend on colour. In the can racks MatchObs stores the colour of an
 * accepted hit in m_clearType, and SetLevel later hands it to TakeCan, which empties one slot and
 * clears the stored colour. The lamps instead compare a match with one current colour, which the
 * kChangeColor event moves along a cycle.
 */
#include "board/obstacles/big/color_keyed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "board/effects/algorithm_action.h"
#include "board/game_control.h"
#include "board/scene/object_look.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/events/events.h"

namespace orvane {
namespace {

constexpr std::array kFridgePlaces = {Vec2{-31, 33}, Vec2{31, 33}, Vec2{-31, -32}, Vec2{31, -32}};

constexpr std::array kFireworkColors = {PieceColor::kRed, PieceColor::kYellow, PieceColor::kBlue, PieceColor::kGreen};

/// Each colour has a column of the box.
Vec2 FireworkPlace(PieceColor color, bool upper) { return Vec2(34 * static_cast<int>(color) - 85, upper ? 33 : -33); }

constexpr int kLampCount = 6;
constexpr float kLampRingRadius = 72;
constexpr double kLampFadeTime = 0.1;

/// Plays the effect whose name is `stem` followed by the colour's number.
void PlayColorEffect(std::string_view stem, PieceColor color, Vec2 world) {
  // The effect is placed in the action root's own coordinates, so callers must pass a world
  // position.
  AlgorithmAction::Instance().EffAction(fmt::format("{}{}", stem, static_cast<int>(color)),
                                        GameControl::Current().m_ActionRoot->FromWorld(world));
}

}  // namespace

bool CanRack::MatchObs(PieceColor type, int index) {
  if (m_level <= 0 || !IsNewHit(type, index)) return false;
  if (type != PieceColor::kNone && !HasCan(type)) return false;
  // SetLevel takes no argument, so the colour has to wait here; kNone stands for a blast.
  m_clearType = type;
  return true;
}

// Taken cans leave kNone behind, so asking for kNone would count empty slots. The MatchObs methods
// test for it first.
bool CanRack::HasCan(PieceColor color) const { return std::ranges::count(m_typeList, color) > 0; }

void CanRack::AddCan(PieceColor color, std::string_view pictures, Vec2 position) {
  // Both lists grow together, so one index means the same can in each; TakeCan relies on this.
  m_typeList.push_back(color);
  m_cansObjects.push_back(AddObjectPicture(body(), "can", pictures, static_cast<int>(color)).At(position).node());
}

std::optional<CanRack::TakenCan> CanRack::TakeCan(PieceColor color) {
  const auto can = std::ranges::find_if(m_typeList, [color](PieceColor has) {
    // Empty slots must be skipped first, or a blast would pick a can that is already gone.
    return has != PieceColor::kNone && (color == PieceColor::kNone || has == color);
  });
  if (can == m_typeList.end()) return std::nullopt;
  Node& object = *m_cansObjects[can - m_typeList.begin()];
  object.Hide();
  m_clearType = PieceColor::kNone;
  // The slot is emptied rather than erased, which keeps the two lists aligned. The exchange still
  // returns the old colour for the effect.
  return TakenCan{std::exchange(*can, PieceColor::kNone), object.world_position()};
}

void RefrigeratorObs::Init(Cell cell, const std::vector<PieceColor>& colors) {
  SetCell(cell);
  m_level = kCanCount;
  ShowObjectPicture(m_texture, "element_pic/refrigerator");
  for (int i = 0; i < kCanCount; ++i) {
    AddCan(At(colors, i), i < kCanCount / 2 ? "element_pic/fridge_bottle_" : "element_pic/fridge_can_",
           kFridgePlaces[i]);
  }
}

void RefrigeratorObs::SetLevel() {
  const auto can = TakeCan(m_clearType);
  // Without a can to take, the effect, the shake and the call to ResetClearingSoon are all
  // skipped.
  if (!can) return;
  AlgorithmAction::Instance().MedcineAction(can->world_position, can->color);
  HitShake(body(), kMediumShake);
  ResetClearingSoon();
}

void FireworkObs::Init(Cell cell) {
  SetCell(cell);
  ShowObjectPicture(m_texture, "element_pic/firework_box");
  for (PieceColor color : kFireworkColors) {
    // The upper firework of a colour is added first, so TakeCan finds it before the lower one.
    for (bool upper : {true, false}) AddCan(color, "element_pic/firework_", FireworkPlace(color, upper));
  }
  m_level = static_cast<int>(m_typeList.size());
}

void FireworkObs::SetLevel() {
  // A blast takes the highest colour number left, so both green ones (4) go before the blue ones
  // (3). The effect starts from the upper place whichever of the two was taken.
  const auto can = TakeCan(m_clearType == PieceColor::kNone ? LastColor() : m_clearType);
  if (!can) return;
  PunchPosition(body(), Vec2(CosmeticRng().Float(-5, 5)), 0.6, 5);
  PlayColorEffect("Firework_", can->color, body().ToWorld(FireworkPlace(can->color, true)));
  ResetClearingSoon();
}

// The maximum needs a list that is not empty. Init fills it, and TakeCan does not shorten it.
PieceColor FireworkObs::LastColor() const { return std::ranges::max(m_typeList); }

bool DynamiteObs::MatchObs(PieceColor type, int /*index*/) {
  // Unlike CanRack, this checks neither the level nor whether the hit is new, and it refuses
  // kNone.
  if (type == PieceColor::kNone || !HasCan(type)) return false;
  m_clearType = type;
  return true;
}

void DynamiteObs::SetLevel() {
  const PieceColor color = m_clearType == PieceColor::kNone ? LastColor() : m_clearType;
  LogInfo("m_clearType {} count {}", static_cast<int>(color),
          m_typeList.size() - std::ranges::count(m_typeList, PieceColor::kNone));
  // The result is dropped: the can is hidden without an effect or a shake.
  TakeCan(color);
}

void LampObs::Init(Cell cell, PieceColor type) {
  SetCell(cell);
  m_type = static_cast<int>(type);
  m_level = kLampCount;
  // The cycle must be set before this search. With red, blue, green and a start at blue, the index
  // is 1 and green comes next; a colour outside the cycle counts as index 0.
  const auto start = std::ranges::find(m_typeList, type);
  m_index = start == m_typeList.end() ? 0 : static_cast<int>(start - m_typeList.begin());

  ShowObjectPicture(m_texture, "element_pic/lamp_board");
  for (int i = 0; i < kLampCount; ++i) {
    // Lamp 0 is at (0, 72) and lamp 1 at about (-62, 36). The first hit leaves level 5, so lamp 5
    // at about (62, 36) goes out first.
    const float angle = 2 * kPi * i / kLampCount;
    m_lampList.push_back(AddObjectPicture(body(), "lamp", "element_pic/lamp_", m_type)
                             .At(kLampRingRadius * Vec2(-std::sin(angle), std::cos(angle))));
  }
}

void LampObs::OnStarted() { EventManager::AddEventListener(events::kChangeColor, this, &LampObs::ChangeColor); }

bool LampObs::MatchObs(PieceColor type, int index) {
  return IsNewHit(type, index) && (type == PieceColor::kNone || type == type_as<PieceColor>());
}

void LampObs::SetLevel() {
  if (m_level < 0 || m_level >= kLampCount) return;
  Node& lamp = m_lampList[m_level]->node();
  lamp.Hide();
  PlayColorEffect("LightPiece_", type_as<PieceColor>(), lamp.world_position());
  ResetClearingSoon();
}

void LampObs::ChangeColor() {
  // Without a cycle the colour stays as it is, and the modulo below would divide by zero.
  if (m_typeList.empty()) return;
  m_index = (m_index + 1) % static_cast<int>(m_typeList.size());
  // The new colour counts for MatchObs at once, while the old one is still fading.
  m_type = static_cast<int>(m_typeList[m_index]);
  for (const Handle<Image>& lamp : m_lampList) {
    if (!lamp->node().active()) continue;
    // The copy has to be made before the lamp gets its new picture, because it carries the old one
    // through the fade.
    Node& old_color = CopyPictures(lamp, body());
    FadeTo(old_color, 0, kLampFadeTime);
    old_color.DestroyAfter(kLampFadeTime);
    ShowObjectPicture(lamp, "element_pic/lamp_", m_type);
  }
}

}  // namespace orvane
