// What a hit does to a small obstacle.

#include "board/obstacles/small/item_pots.h"
#include "board/obstacles/small/rulers.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/reactions/reaction_steps.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

constexpr double kBrewTime = 0.4;

// Decides whether a hit does anything, before ReactSmall changes any state. Several kinds leave
// the answer to MatchObs, which gets the colour and the wave of the hit.
bool TakesHit(Obstacle& obstacle, PieceColor type, int wave) {
  if (obstacle.m_closing) return false;
  switch (obstacle.m_kind) {
    case ObstacleKind::kBox:
      // A blast, which comes as kNone, hits a box of any colour. Other hits must pass MatchObs,
      // and the wave is withheld from it.
      return type == PieceColor::kNone || obstacle.MatchObs(type, kNoWave);
    case ObstacleKind::kBubbleGun:
      // Only the head reacts; the body and corners of the track are eaten by it.
      return obstacle.type_as<TrackPart>() == TrackPart::kHead && obstacle.MatchObs(type, wave);
    case ObstacleKind::kStone:
    case ObstacleKind::kRuler:
    case ObstacleKind::kSteelRuler:
    case ObstacleKind::kPopcornBag:
    case ObstacleKind::kCoffeeMachine:
    case ObstacleKind::kJamBox:
      return obstacle.MatchObs(type, wave);
    case ObstacleKind::kMissile:
      return false;
    default:
      // An obstacle that stays in its cell at level 0, such as an eaten macaroon, takes no more
      // hits and is not counted twice.
      return obstacle.m_level > 0;
  }
}

// Lowers the level, and redraws an obstacle that survives. True for the last hit.
bool WearDown(Obstacle& obstacle) {
  // From 2 the level goes to 1 and is redrawn. From 1 it goes to 0 without a redraw, as the caller
  // decides how the obstacle ends.
  if (--obstacle.m_level <= 0) return true;
  obstacle.SetLevel();
  return false;
}

void HitBox(Obstacle& box, Cell cell, float refill_delay) {
  const PieceColor color = ColorFromCode(box.m_type);
  AudioManger::PlaySoundAndHit("match_wood");
  if (!WearDown(box)) return Effects().ObstacleAction1(cell, color);
  Effects().ObstacleAction2(cell, color);
  RemoveObstacle(box, refill_delay);
  // A box without a colour is a wooden one; the colour also picks the effects above.
  Count(cell, color == PieceColor::kNone ? TargetType::kWoodenBox : TargetType::kColorBox);
}

void HitStone(Obstacle& stone, Cell cell, float refill_delay) {
  Effects().StoneAction(cell);
  if (!WearDown(stone)) return;
  RemoveObstacle(stone, refill_delay);
  Count(cell, TargetType::kStone);
}

// A toaster is neither worn down nor removed: each hit yields and counts one item.
void HitToaster(Obstacle& toaster, Cell cell) {
  const bool cookies = toaster.type_as<ToasterType>() == ToasterType::kCookieBox;
  toaster.SetLevel();
  AudioManger::PlaySoundAndHit(cookies ? "candypot" : "match_toaster");
  Count(cell, cookies ? TargetType::kCookie : TargetType::kToast);
}

// The cell of a cup or a bubble stays shut until its whole group has gone.
void LeaveBlocker(GameControl& board, Obstacle& member, Cell cell) {
  member.node().Destroy();
  board.Obstacle_Arr[cell] = nullptr;
  board.ChessBoard_Arr[cell] = CellCode::kBlocker;
}

}  // namespace

// The cell must hold an obstacle. `tt` lengthens the wait before a removed obstacle's cell is
// refilled, on top of kRefillDelay.
void AlgorithmDoObj::ClearObstacle(Cell cell, PieceColor type, float tt, int specialIndex) {
  Obstacle& obstacle = *board().Obstacle_Arr[cell];
  if (TakesHit(obstacle, type, specialIndex)) ReactSmall({obstacle, cell, tt + kRefillDelay});
  // A hit may leave the obstacle standing, so the cell is read again, and new aims are considered
  // only once it is empty.
  if (!board().Obstacle_Arr[cell]) ReaimIfDone(cell);
}

// Sends an accepted hit to the code for its kind. Kinds without a case go to HitGroupMember.
// TakesHit must have agreed first, since nothing is tested again here.
void AlgorithmDoObj::ReactSmall(const ObstacleHit& hit) {
  Obstacle& obstacle = hit.obstacle;
  const Cell cell = hit.cell;
  switch (obstacle.m_kind) {
    case ObstacleKind::kBox:
      return HitBox(obstacle, cell, hit.refill_delay);
    case ObstacleKind::kStone:
      return HitStone(obstacle, cell, hit.refill_delay);
    case ObstacleKind::kToaster:
      return HitToaster(obstacle, cell);
    case ObstacleKind::kRuler:
    case ObstacleKind::kSteelRuler:
      return static_cast<TapeRuler&>(obstacle).DoRuler();
    case ObstacleKind::kMagicHat:
    case ObstacleKind::kCarrotPot:
    case ObstacleKind::kFlowerBed:
      return HitPot(hit);
    case ObstacleKind::kPopcornBag:
      return HitPopcornBag(hit);
    case ObstacleKind::kJamBox:
      return HitJamBox(hit);
    case ObstacleKind::kCoffeeMachine:
      obstacle.SetLevel();
      AudioManger::PlaySound("decor/water-short");
      // The coffee counts when it has been brewed. The board is held meanwhile, and only the cell
      // is captured, so the machine is not needed by then.
      return board().HoldFor(kBrewTime, [cell] { Count(cell, TargetType::kCoffee); });
    case ObstacleKind::kBubbleGun:
      AudioManger::PlaySound("bubblemachine_collect");
      return BubbleGunMoveNext(cell);
    case ObstacleKind::kMushroom:
      // GrowMogu finds the flag lowered, raises it and returns without growing anything. Hitting a
      // mushroom therefore holds back the next growth, and the one after goes ahead.
      board().is_growing = false;
      Effects().XianrenzhangAction(cell);
      return RemoveObstacle(obstacle, hit.refill_delay);
    default:
      return HitGroupMember(hit);
  }
}

// Each hit lowers the count, and the one that brings it to zero throws. A pot at 2 only shows 1;
// the next hit throws and starts a new count.
void AlgorithmDoObj::HitPot(const ObstacleHit& hit) {
  Obstacle& pot = hit.obstacle;
  --pot.m_level;
  pot.SetLevel();
  AudioManger::PlaySoundAndHit("jump_element");
  if (pot.m_level > 0) return;

  // Without the new count the level would stay at 0, and TakesHit would turn down all later hits.
  pot.m_level = ItemPot::kHitsPerThrow;
  if (pot.m_kind == ObstacleKind::kMagicHat) return JumpElement(hit.cell);
  if (pot.m_kind == ObstacleKind::kCarrotPot) return JumpCarrot(hit.cell);
  JumpGrass(hit.cell);
}

// Wears down one member, then deals with its group where the kind has one. A kind that the switch
// does not name only loses a level.
void AlgorithmDoObj::HitGroupMember(const ObstacleHit& hit) {
  Obstacle& member = hit.obstacle;
  const Cell cell = hit.cell;
  const bool last = WearDown(member);
  switch (member.m_kind) {
    case ObstacleKind::kCup:
      AudioManger::PlaySoundAndHit("match_key");
      // A cup goes at once, whatever level it has left, and its cell becomes a blocker before the
      // group is looked at.
      LeaveBlocker(board(), member, cell);
      ClearCupBroad(member.m_type);
      return Count(cell, TargetType::kCup);
    case ObstacleKind::kIce:
      AudioManger::PlaySoundAndHit(last ? "soil_destroy" : "soil_state_1");
      return last ? ClearIceBroad(cell, member.m_type, 0) : Effects().IceAction(cell);
    case ObstacleKind::kMacaroon:
      AudioManger::PlaySoundAndHit("match_key");
      Effects().MacalonAction(cell);
      if (!last) return;
      // WearDown does not redraw at zero, so the eaten look is set here. The macaroon keeps its
      // cell.
      member.SetLevel();
      ClearMacaroonBroad(cell);
      return Count(cell, TargetType::kMacaroon);
    case ObstacleKind::kBubble:
      Effects().BubbleAction(cell);
      if (!last) return;
      LeaveBlocker(board(), member, cell);
      return DoWeizhangObs();
    default:
      return;
  }
}

// Only the last hit has a result. A single bag counts directly, while a double one hands over to
// JumpPopcornItem, with the effect midway between its halves.
void AlgorithmDoObj::HitPopcornBag(const ObstacleHit& hit) {
  Obstacle& bag = hit.obstacle;
  bag.m_matching = true;
  if (!WearDown(bag)) return;

  RemoveObstacle(bag, hit.refill_delay);
  const auto shape = bag.type_as<PopcornBagShape>();
  if (shape == PopcornBagShape::kSingle) return Count(hit.cell, TargetType::kPopcorn);
  // The bag's own cell is the upper half of an upright bag and the left half of the other shape.
  const Cell other_half = bag.cell() + (shape == PopcornBagShape::kUpright ? kStepDown : kStepRight);
  Effects().PorconMatchineAction((GetPoint(bag.cell()) + GetPoint(other_half)) / 2.f);
  JumpPopcornItem(bag.cell());
}

// The last hit opens the box and sends jam, carpet and a match along the line through its anchor:
// the row if it lies, otherwise the column.
void AlgorithmDoObj::HitJamBox(const ObstacleHit& hit) {
  Obstacle& box = hit.obstacle;
  box.m_matching = true;
  if (!WearDown(box)) {
    return box.m_level == 1 ? Effects().GuojiangboxAction2(hit.cell) : Effects().GuojiangboxAction1(hit.cell);
  }

  Effects().GuojiangboxAction3(hit.cell);
  // The box goes before the line is marked, because SetGrassBg passes over a cell that holds an
  // obstacle.
  RemoveObstacle(box, hit.refill_delay);
  const Cell anchor = box.cell();
  Node& streak = Effects().EffAction("RocketLine_14", GetPoint(hit.cell));
  if (box.type_as<JamBoxShape>() == JamBoxShape::kLying) {
    // A row is the set of cells that share `c`. It is marked and carpeted before MatchRow starts
    // to change what stands in it.
    SetGrassRow(anchor.c);
    DoGrass();
    AlgorithmSpecial::Instance().MatchRow(anchor, kNoWave, false, kRocketCellTime);
  } else {
    streak.SetRotation(90);
    SetGrassCol(anchor.r);
    DoGrass();
    AlgorithmSpecial::Instance().MatchCol(anchor, kNoWave, false, kRocketCellTime);
  }
}

}  // namespace orvane
