#pragma once

#include "board/obstacles/obstacle.h"
#include "board/rules/algorithm_base.h"
#include "engine/scene/task.h"

namespace orvane {

/// What item pieces, obstacles and cell layers do when they are hit, and what they do after every move.
///
/// A hit carries `type`, the colour of its match or kNone for a blast; `tt`, the seconds by which it delays the removal
/// of what it finishes; and `specialIndex`, its wave. The operations are spread over the files of `hits/` by subject.
class AlgorithmDoObj : public AlgorithmBase<AlgorithmDoObj> {
 public:
  /// A blast's strike, which the cell's topmost layer takes.
  void ClearItem(Cell cell, PieceColor type = PieceColor::kNone, float tt = 0, int specialIndex = kNoWave);
  /// What a matched cell does to its floor, its neighbours and its cage. The caller clears and counts the piece.
  void DoMatch(Cell cell, PieceColor type);

  // One hit on the item piece or obstacle that stands in a cell, whatever covers it.
  void ClearElement(Cell cell, PieceColor type, float tt);
  void ClearObstacle(Cell cell, PieceColor type, float tt, int specialIndex);
  void ClearBigObstacle(Cell cell, PieceColor type, float tt, int specialIndex);

  // One hit on a layer; nothing in a cell without it.
  void ClearCage(Cell cell);
  void ClearFloor(Cell cell, PieceColor type);
  void ClearRoofItem(Cell cell);
  void ClearJamBg(Cell cell);
  /// Breaks a cage, whatever its level.
  void RemoveCage(Cell cell);

  /// Lays carpet where it may lie, which is never outside the board. It counts at the next DoGrass.
  void SetGrassBg(Cell cell);
  void SetGrassRow(int c);
  void SetGrassCol(int r);
  /// Counts the carpet that was newly laid, and redraws its outline.
  void DoGrass();

  /// The end of a move: a mushroom grows and the macaroons ride on.
  void MoveMacarool();
  /// A chick or monster has come to rest in this cell, and leaves if it is an exit.
  void DoDuck(Cell cell);
  /// A ruler's length has just been lowered.
  void DoRuler(Obstacle& obj);
  void DoSteelRuler(Obstacle& obj);
  /// A cactus has grown back.
  void UpdateCactusTarget();

 private:
  /// A hit that an obstacle has taken.
  struct ObstacleHit {
    Obstacle& obstacle;
    Cell cell;           ///< The one that was struck.
    float refill_delay;  ///< For the cells that this hit frees.
  };

  // cell_hits.cpp
  void MatchObstacle(Cell cell, PieceColor type);
  void MatchObstacle2(Cell cell, PieceColor type);
  void HitObstacle(Cell cell, PieceColor type, float tt, int specialIndex);

  // item_hits.cpp
  void FinishItem(Element& item, TargetType target, float tt);

  // small_obstacle_hits.cpp
  void ReactSmall(const ObstacleHit& hit);
  void HitPot(const ObstacleHit& hit);
  void HitGroupMember(const ObstacleHit& hit);
  void HitPopcornBag(const ObstacleHit& hit);
  void HitJamBox(const ObstacleHit& hit);

  // big_obstacle_hits.cpp
  void FinishBig(const ObstacleHit& hit);

  // layer_hits.cpp
  void ResetRoofItem(Cell cell);

  // groups.cpp
  void ClearCupBroad(int group);
  void ClearIceBroad(Cell cell, int group, float tt);
  void ClearMacaroonBroad(Cell cell);
  void DoWeizhangObs();

  // spreading.cpp
  void JihuoGrassBorad();
  void JihuoBorad();
  void CreateGrassBg(Cell anchor);
  void CreatePinkGrassBg(Cell centre);
  void CreateGrassItem(Cell cell);
  void UpdateGrassBgTarget();
  void CreateJamBg(Cell centre);
  void UpdateJamBgTarget();

  // obstacle_blasts.cpp
  Task DoDynamiteBomb(Handle<Obstacle> obj);
  Task DoEnergyBomb(Vec2 pos);
  void DoEnergyBuild(Cell ball);
  void DoRoctet(Cell cell);
  Task DoRocketAction(Cell from, int index);

  // retracting.cpp
  void BubbleGunMoveNext(Cell cell);
  void CheckBuubleGunEnd(Cell cell);

  // move_steps.cpp
  void GrowMogu();
  Task MoveMacaroolAction(Handle<Obstacle> obs, Cell to, bool isEnd);

  // throws.cpp
  void JumpElement(Cell from);
  void JumpCarrot(Cell from);
  Task JumpGrass(Cell from);
  Task JumpChick(Cell from);
  Task JumpJellyDuck(Cell from);
  Task JumpPopcornItem(Cell from);
  Task DoPopcornMachine(Cell from);
  Task AlienBoomAction(Handle<Obstacle> obs);
};

}  // namespace orvane
