/*
 * Shows a missile through its two phases, loading and launch. SetDirection turns the whole node,
 * so every later move of the body is written as if the missile pointed up. Each SetTarget lowers
 * the shown number and puffs smoke. DoMissile then moves the node to the action layer, dips it,
 * and hands over to ClearSmokeEff for the flight and the removal.
 */
#include "board/obstacles/missile_obs.h"

#include <array>
#include <utility>

#include "board/game_control.h"
#include "board/scene/object_look.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {
namespace {

constexpr double kPuffInterval = 0.5;
constexpr double kPuffLifetime = 2;
constexpr double kIgnitionDelay = 0.15;
constexpr double kBurnTime = 1.8;
/// The flight keeps pace with the sweep, and is long enough to leave any board.
constexpr double kFlightCellTime = 0.06;
constexpr int kFlightCells = 13;
/// By MissileDirection; the picture points up.
constexpr std::array kAngles = {0.f, 180.f, 90.f, -90.f};

}  // namespace

Cell StepOf(MissileDirection direction) {
  constexpr std::array kSteps = {kStepUp, kStepDown, kStepLeft, kStepRight};
  // The directions count from 1, the table from 0.
  return At(kSteps, static_cast<int>(direction) - 1);
}

void MissileObs::Init(Cell cell, PieceColor type) {
  SetCell(cell);
  m_type = static_cast<int>(type);
  body().SetY(kCellSize / 2);
  ShowObjectPicture(m_texture, "element_pic/missile_", m_type);
  m_numText = AddObjectCounter(body()).At(0, -22).Hidden();
  m_smokeRoot = Group(body(), "smoke").At(0, -70);
  m_smokeRoot->SendToBack();
}

void MissileObs::SetDirection(MissileDirection dir, int n) {
  m_num = m_curNum = n;
  m_direction = dir;
  node().SetRotation(At(kAngles, static_cast<int>(dir) - 1));
  // Turns the number back against the node, so that it stays upright in every direction.
  m_numText->node().SetRotation(-node().rotation());
  m_numText->node().SetActive(n > 0);
  m_numText->SetNumber(n);
}

void MissileObs::SetTarget() {
  // Pieces beyond the wanted number still puff smoke, but the label stays at 0.
  if (--m_num >= 0) m_numText->SetNumber(m_num);
  SmokeAction();
}

void MissileObs::SmokeAction() {
  // At most one puff starts in 0.5 s, however fast the pieces arrive.
  if (std::exchange(isSmoking, true)) return;
  Spawn("game_prefabs/MissleSmoke", m_smokeRoot).DestroyAfter(kPuffLifetime);
  HitSquash(m_texture);
  After(kPuffInterval, [this] { isSmoking = false; });
}

void MissileObs::DoMissile() {
  m_numText->node().Hide();
  node().SetParent(*GameControl::Current().m_ActionRoot, Keep::kLocalPlace);
  MoveBy(body(), {0, -10}, kIgnitionDelay);
  After(kIgnitionDelay, [this] { ClearSmokeEff(); });
}

void MissileObs::ClearSmokeEff() {
  Spawn("game_prefabs/CanonEff", m_smokeRoot);
  constexpr double kFlightTime = kFlightCells * kFlightCellTime;
  MoveBy(body(), {0, kFlightCells * kCellSize}, kFlightTime).With(Ease::kLinear);
  // The flight takes 13 * 0.06 = 0.78 s, so the fade starts at 0.72 and ends with it.
  FadeTo(body(), 0, kFlightCellTime).Delay(kFlightTime - kFlightCellTime);
  // Must outlast the flight, as the effect hangs under this node and goes with it.
  node().DestroyAfter(kBurnTime);
}

}  // namespace orvane
