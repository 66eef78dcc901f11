// The blasts that obstacles and items set off: the firework, the energy building and the rocket box.

#include <cmath>

#include <glm/trigonometric.hpp>

#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/reactions/reaction_steps.h"
#include "board/reactions/targets/fly_ins.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/util/bezier_utils.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

using namespace reaction;

// Seconds before a whole-board blast strikes, and that it lasts afterwards.
constexpr double kFuseTime = 0.6;
// The bottle of an energy bomb grows and fades over this time, and a firework keeps its turn open
// for as long.
constexpr double kAftermathTime = 0.3;
constexpr float kFuseShakeDegrees = 15;
constexpr int kFuseSwings = 5;
constexpr Vec2 kBottleSize{105, 130};
constexpr float kBurstBottleScale = 5;

constexpr double kChargeFlightTime = 0.3;
constexpr double kChargeTrailTime = 0.5;
// From the cell below an energy building's anchor.
constexpr Vec2 kChargeInlet{40, 5};

constexpr int kRocketsPerBox = 3;
constexpr float kRocketSpacing = 10;
constexpr Vec2 kRocketSize{95, 95};
constexpr Vec2 kRocketAimOffset{2, -2};
constexpr float kLeastRocketSwerve = 150;
constexpr float kMostRocketSwerve = 500;
constexpr double kRocketBaseTime = 0.6;
constexpr double kRocketTimePerCell = 0.05;
constexpr double kRocketShrinkTime = 0.1;
// The pictures point up: degrees from the right.
constexpr float kRocketPictureHeading = 90;

// Draws one new wave number and marks each cell of the board with it, so that the whole board
// belongs to a single blast. Raising the number inside the loop would turn it into one blast per
// cell.
void BlastWholeBoard(GameControl& board, Vec2 centre) {
  const int wave = ++board.m_specialIndex;
  for (Cell cell : board.cells()) AlgorithmSpecial::Instance().MarkAvail(cell, wave);
  AudioManger::PlaySoundAndHit("bomb_all");
  Effects().EffAction("fwBoxPiece", centre);
  Effects().EffAction("DoubleBosster02", centre);
}

// The rocket first swerves away from its target, and points along its curve all the way.
void SteerRocket(Node& rocket, Vec2 end, Cell way, double seconds) {
  const Vec2 start = rocket.position();
  const float swerve = CosmeticRng().Float(kLeastRocketSwerve, kMostRocketSwerve);
  // For a target three cells to the right (way.r = 3) and a swerve of 200, away.x is -200 and the
  // rocket first heads left. A difference of 0 is treated like a positive one.
  const Vec2 away{way.r < 0 ? swerve : -swerve, way.c < 0 ? swerve : -swerve};
  const auto steer = [=, &rocket](float share) {
    // Both control points lie on the same side in x but on opposite sides in y, so the curve
    // sweeps across before it turns to the end point.
    const Vec2 place = BezierUtils::Bezier3(start, start + away, start + Vec2(away.x, -away.y), end, share);
    const Vec2 step = place - rocket.position();
    // Without a step, as at share 0, there is no direction to point in, and the old rotation
    // stays. A step straight up gives 90 - 90 = 0 degrees, the picture as drawn; one to the right
    // gives -90.
    if (step != Vec2(0, 0)) rocket.SetRotation(glm::degrees(std::atan2(step.y, step.x)) - kRocketPictureHeading);
    // This comes last because the step is measured from the place of the previous update.
    rocket.SetPosition(place);
  };
  Animate(rocket, 0, 1, seconds, steer).With(Ease::kInSine);
}

}  // namespace

// The counter goes up before the first wait and is handed to ReleaseTurn only after the aftermath,
// so the turn stays open for 0.6 + 0.3 seconds.
Task AlgorithmDoObj::DoDynamiteBomb(Handle<Obstacle> obj) {
  ++board().m_dynamiteBombing;
  PunchRotation(obj->body(), kFuseShakeDegrees, kFuseTime, kFuseSwings);
  co_await Seconds(kFuseTime);

  RemoveObstacle(*obj);
  BlastWholeBoard(board(), GetPoint(obj->cell()));
  co_await Seconds(kAftermathTime);
  ReleaseTurn(board().m_dynamiteBombing);
}

// No obstacle is involved here, so the board is held by HoldSettle instead of a counter. The hold
// ends right after the blast, while the bottle is still bursting; each HoldSettle needs its
// ReleaseSettle.
Task AlgorithmDoObj::DoEnergyBomb(Vec2 pos) {
  board().HoldSettle();
  const Handle<Node> bottle = MakeFlyingPicture(board().m_targetRoot, "element_pic/pingzi4", pos);
  bottle->SetSize(kBottleSize);
  Utils::PopScale(bottle);
  co_await Seconds(kFuseTime);

  BlastWholeBoard(board(), pos);
  ScaleTo(bottle, kBurstBottleScale, kAftermathTime);
  FadeTo(bottle, 0, kAftermathTime);
  bottle->DestroyAfter(kAftermathTime);
  board().ReleaseSettle();
}

// Gives one charge to the first building, scanning down the columns, that still needs some; m_type
// is the number left. It returns after that one, so a ball never charges two buildings, nor one
// building twice through its several cells. If none needs a charge, nothing happens.
void AlgorithmDoObj::DoEnergyBuild(Cell ball) {
  for (Cell cell : board().cells(Scan::kColumnsDown)) {
    Obstacle* building = board().ObstacleAt(cell);
    if (!building || building->m_kind != ObstacleKind::kEnergyBuilding || building->m_type <= 0) continue;

    --building->m_type;
    building->SetLevel();
    Node& trail = Spawn("vorn_effect/CarrotTrail", board().m_targetRoot);
    trail.SetPosition(GetPoint(ball));
    // The trail arrives after 0.3 seconds and has 0.2 more to fade at the inlet.
    trail.DestroyAfter(kChargeTrailTime);
    MoveTo(trail, GetPoint(building->cell().below()) + kChargeInlet, kChargeFlightTime);
    return;
  }
}

// The rockets are started without waiting for each other, and each one looks for its own target.
void AlgorithmDoObj::DoRoctet(Cell cell) {
  AudioManger::PlaySound("rocket1");
  for (int index = 1; index <= kRocketsPerBox; ++index) DoRocketAction(cell, index);
}

Task AlgorithmDoObj::DoRocketAction(Cell from, int index) {
  const Cell target = AlgorithmSpecial::Instance().SearchTarget(false, from);
  // A target four cells away takes 0.6 + 4 * 0.05 = 0.8 seconds.
  const double seconds = kRocketBaseTime + kRocketTimePerCell * glm::length((target - from).ToVec());
  // Indexes run from 1, so the three rockets start 0, 10 and 20 units to the right of the box.
  const Vec2 start = GetPoint(from) + Vec2(kRocketSpacing * (index - 1), 0);
  const Handle<Node> rocket = MakeFlyingPicture(board().m_targetRoot, "element_pic/fly" + std::to_string(index), start);
  rocket->SetSize(kRocketSize);
  SteerRocket(*rocket, GetPoint(target) + kRocketAimOffset, target - from, seconds);
  // Raised before the wait, so the turn cannot end with a rocket in the air. ReleaseTurn gets it
  // back after the target has been cleared, which lets the consequences of the hit begin first.
  ++board().m_flyNum;
  co_await Seconds(seconds);

  ScaleTo(rocket, 0, kRocketShrinkTime);
  rocket->DestroyAfter(kRocketShrinkTime);
  Effects().FlyHit(target);
  AudioManger::PlaySoundAndHit("propeller_hit");
  ClearItem(target);
  ReleaseTurn(board().m_flyNum);
}

}  // namespace orvane
