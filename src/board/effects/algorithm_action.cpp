/*
 * Spawns the board's short-lived visuals. Most methods turn a cell into a point and go through
 * Place, which puts a layout on the action layer; what differs is how the node ends. Show sets a
 * timer, FloatAway destroys a label after its rise, and ShowPooled gives the node back to the
 * pool. The darkening panel alone goes to a UI root instead of the board.
 */
#include "board/effects/algorithm_action.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/scene/object_pool_manager.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr double kEffectLifetime = 2;
constexpr double kPooledLifetime = 1;
constexpr double kRocketLifetime = 1;

constexpr float kBombRumble = 6;
constexpr float kBigBombRumble = 14;
constexpr double kRumbleTime = 0.35;

constexpr float kDarkness = 0.36f;
constexpr double kDarkeningTime = 0.3;

constexpr Vec2 kDuelLabelOffset{0, 10};
constexpr Vec2 kScoreLabelOffset{0, 20};
constexpr int kLastTipColumn = 8;

/// Blasts that go off together shake the board once.
void Rumble(const GameControl& board, float strength) {
  // Shakes the parent of the element layer, so that everything below it moves together. A tween
  // already running there blocks a new shake, even a stronger one: a big bomb during a small
  // bomb's 0.35 seconds adds nothing.
  Node& layers = board.m_elementRoot->parent();
  if (!IsTweening(layers)) Shake(layers, strength, kRumbleTime);
}

// The fade ends after 0.3 + 0.6 = 0.9 seconds and the rise after 1, so the label is invisible by
// the time the rise destroys it.
void FloatAway(Node& label) {
  constexpr float kRise = 60;
  FadeTo(label, 0, 0.6).Delay(0.3);
  MoveBy(label, {0, kRise}, 1).Then([&label] { label.Destroy(); });
}

void FloatNumber(Node& label, int number) {
  // The layout needs at least one Label below its root, and the first one found takes the number.
  label.AllBelow<Label>().at(0)->SetNumber(number);
  FloatAway(label);
}

}  // namespace

Node& AlgorithmAction::Place(std::string_view path, Vec2 pos) {
  Node& effect = Spawn(path, board().m_ActionRoot);
  effect.SetPosition(pos);
  return effect;
}

Node& AlgorithmAction::Show(std::string_view path, Vec2 pos) {
  Node& effect = Place(path, pos);
  effect.DestroyAfter(kEffectLifetime);
  return effect;
}

Node& AlgorithmAction::EffAction(std::string_view assetName, Vec2 pos) {
  return Show(fmt::format("vorn_effect/{}", assetName), pos);
}

Node& AlgorithmAction::EffectAt(std::string_view assetName, Cell cell, Vec2 offset) {
  return EffAction(assetName, GetPoint(cell) + offset);
}

// Pieces, specials and boosters.

void AlgorithmAction::BoxAction(Cell cell, PieceColor type) {
  // A piece without a colour has no burst of its own.
  if (type == PieceColor::kNone) return;
  ShowPooled("BaseElementEff", cell);
  // The colour's number is part of the pool's key, so renumbering PieceColor would pick other
  // effects.
  ShowPooled(fmt::format("element{}", static_cast<int>(type)), cell);
}

void AlgorithmAction::ShowPooled(const std::string& key, Cell cell) {
  const Handle<Node> effect = ObjectPoolManager::Instance().Get(key, board().m_ActionRoot);
  effect->SetPosition(GetPoint(cell));
  effect->SendToBack();  // Behind the blast that caused it.
  // Captures a copy of the key, as callers pass temporaries, and a handle, as the node may be gone
  // within the second; then there is nothing to return.
  After(kPooledLifetime, [key, effect] {
    if (effect) ObjectPoolManager::Instance().Return(key, effect);
  });
}

// Sends two rockets from the cell in opposite directions: 90 gives headings of 90 and -90, and 0
// gives 0 and -180.
void AlgorithmAction::ShowRockets(Cell cell, float degrees) {
  for (const float heading : {degrees, degrees - 180}) {
    Node& rocket = Place("game/effects/RockeEff", GetPoint(cell));
    rocket.SetRotation(heading);
    rocket.DestroyAfter(kRocketLifetime);
  }
}

void AlgorithmAction::RowAction(Cell cell) { ShowRockets(cell, 0); }
void AlgorithmAction::ColAction(Cell cell) { ShowRockets(cell, 90); }
void AlgorithmAction::BuildAction(Cell cell) { EffectAt("ComposeEff_6", cell); }
void AlgorithmAction::BigBombAction(Cell cell) { BigBombAction(GetPoint(cell)); }
void AlgorithmAction::RayHit(Cell cell) { Show("game/effects/jizhong", GetPoint(cell)); }
void AlgorithmAction::FlyAction(Cell cell) { Show("game/effects/fly_start", GetPoint(cell)); }
void AlgorithmAction::FlyHit(Cell cell) { Show("game/effects/fly_end", GetPoint(cell)); }
void AlgorithmAction::HammerAction(Cell cell) { EffectAt("HammerEff", cell); }

void AlgorithmAction::BombAction(Cell cell) {
  Show("game/effects/BombEff", GetPoint(cell));
  Rumble(board(), kBombRumble);
}

void AlgorithmAction::BigBombAction(Vec2 pos) {
  EffAction("DoubleBosster02", pos);
  Rumble(board(), kBigBombRumble);
}

// Both delays count from the call: with `seconds` at 1, the panel is dark from 0.3 to 1 and gone
// at 1.3. Less than 0.3 would start the second fade before the first has ended.
void AlgorithmAction::DarkenScreen(double seconds) {
  Node& panel = Spawn("vorn_effect/EffPanel", Global().UIRoot3);
  FadeTo(panel, kDarkness, kDarkeningTime);
  FadeTo(panel, 0, kDarkeningTime).Delay(seconds).Then([&panel] { panel.Destroy(); });
}

// Floating labels.

void AlgorithmAction::LightAction(Cell cell, int num) {
  FloatNumber(Place("UI/BoxingDuel/lighting", GetPoint(cell) + kDuelLabelOffset), num);
}

void AlgorithmAction::BookAction(Cell cell, int num) {
  FloatNumber(Place("game_prefabs/bookPrefab", GetPoint(cell) + kScoreLabelOffset), num);
}

void AlgorithmAction::DroneAction(Cell cell, int num) {
  FloatNumber(Place("game_prefabs/dronekPrefab", GetPoint(cell) + kScoreLabelOffset), num);
}

void AlgorithmAction::TaskAction(Cell cell, BoardTask type) {
  // Callers can report any type, and the tips of all but the running task are dropped here.
  if (type != BoardHooks::Instance().running_task()) return;
  // Only `r` is limited, to 0 to 8, which keeps the tip near the board: 10 becomes 8, and -2
  // becomes 0, while `c` is kept.
  const Cell shown_at{std::clamp(cell.r, 0, kLastTipColumn), cell.c};
  // The task's number picks the layout, so kRockets shows "UI/task/tip4".
  FloatAway(Place(fmt::format("UI/task/tip{}", static_cast<int>(type)), GetPoint(shown_at)));
}

}  // namespace orvane
