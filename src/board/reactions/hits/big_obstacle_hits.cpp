// What a hit does to a big obstacle.

#include <array>

#include "board/obstacles/big/alien_obs.h"
#include "board/obstacles/big/cabinets.h"
#include "board/obstacles/big/plants.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

// Tells at which hits the target goes down. HitCounts applies it after TakeHit has lowered the
// level, so each of these conditions speaks of the level that the hit leaves behind.
enum class Counts {
  kNever,
  kEveryHit,
  kOnceOpened,  ///< Every hit but the first, which only breaks its doors.
  kAtTheEnd,
};

// One row for each kind. A row that names only a sound keeps kNever, so ClearBigObstacle counts
// nothing for it.
struct BigReaction {
  std::string_view sound;
  Counts counts = Counts::kNever;
  TargetType target = TargetType::kNone;
};

// In the order of the kinds. The alien counts when it bursts, a while after its last hit.
constexpr auto kBigReactions = std::to_array<BigReaction>({
    {"match_bookshelf", Counts::kOnceOpened, TargetType::kBook},
    {"colorpot", Counts::kEveryHit, TargetType::kRefrigeratorCan},
    {"match_bookshelf", Counts::kAtTheEnd, TargetType::kGrassBlock},
    {"match_bookshelf", Counts::kAtTheEnd, TargetType::kTrunk},
    {"fireword1", Counts::kEveryHit, TargetType::kFireworkCan},
    {"match_bookshelf", Counts::kAtTheEnd, TargetType::kChickHouse},
    {"", Counts::kEveryHit, TargetType::kLamp},
    {"match_bookshelf", Counts::kOnceOpened, TargetType::kBasketball},
    {""},  // Popcorn machine.
    {"Cactus1", Counts::kEveryHit, TargetType::kCactus},
    {"Cactus1"},        // Jelly duck.
    {"duck_collect2"},  // Alien.
    {"match_flower", Counts::kAtTheEnd, TargetType::kFlowerFruit},
    {"", Counts::kAtTheEnd, TargetType::kEnergyBuilding},
});
// ClearBigObstacle indexes the table by the kind's file code. This checks only the number of rows,
// not their order: a new kind needs its row at exactly the position of its code.
static_assert(kBigReactions.size() == FileCodeOf(ObstacleKind::kEnergyBuilding) + 1);

// The levels that these obstacles have after their first hit.
constexpr int kOpenedCabinet = 11;
constexpr int kOpenedBasketball = 6;
constexpr int kFirstStage = 4;
// Below this level the flower has lost its petals.
constexpr int kLastPetal = 5;

constexpr Vec2 kBasketballHoop{40, 40};

// A book cabinet is finished at level 1, the other kinds at 0. The cabinet's first hit leaves 11
// and its last leaves 1, so ten hits count after the one that opens it.
bool IsUsedUp(const Obstacle& obstacle) {
  return obstacle.m_level <= (obstacle.m_kind == ObstacleKind::kBookCabinet ? 1 : 0);
}

// Valid only after the level was lowered, and only for the cabinet and the basketball stand: any
// other kind would be measured against the stand's level. The table gives kOnceOpened to these two
// alone.
bool WasJustOpened(const Obstacle& obstacle) {
  return obstacle.m_level == (obstacle.m_kind == ObstacleKind::kBookCabinet ? kOpenedCabinet : kOpenedBasketball);
}

// Must run after TakeHit. For the basketball stand, the hit that leaves 6 does not count, and
// those that leave 5 down to 0 do, which makes six.
bool HitCounts(Counts counts, const Obstacle& obstacle) {
  if (counts == Counts::kOnceOpened) return !WasJustOpened(obstacle);
  return counts == Counts::kEveryHit || (counts == Counts::kAtTheEnd && IsUsedUp(obstacle));
}

// These three show nothing of their last hit but the burst.
bool IsRedrawnAtTheEnd(ObstacleKind kind) {
  return kind != ObstacleKind::kBookCabinet && kind != ObstacleKind::kGrassBlock && kind != ObstacleKind::kTrunk;
}

// Lowers the level by one and redraws the obstacle, except when one of the three kinds above has
// just been used up. Everything that ClearBigObstacle does afterwards reads the new level.
void TakeHit(Obstacle& obstacle) {
  const ObstacleKind kind = obstacle.m_kind;
  // The cabinet and the refrigerator count every cell that a match touches.
  obstacle.m_matching = kind != ObstacleKind::kBookCabinet && kind != ObstacleKind::kRefrigerator;
  --obstacle.m_level;
  if (!IsUsedUp(obstacle) || IsRedrawnAtTheEnd(kind)) obstacle.SetLevel();
  if (kind == ObstacleKind::kCactus) static_cast<CactusObs&>(obstacle).isExtend = true;
  if (kind == ObstacleKind::kAlien) static_cast<AlienObs&>(obstacle).isReset = true;
}

// Starts from the anchor's point and adds half a cell in x for each further column, and takes off
// half a cell in y for each further row. A block of 2 columns and 3 rows thus gives plus half a
// cell and minus one whole cell.
Vec2 MiddleOf(const Obstacle& obstacle) {
  const BlockSize block = BlockOf(obstacle.m_kind);
  return GameControl::Current().GetPoint(obstacle.cell()) + Vec2(block.columns - 1, 1 - block.rows) * (kCellSize / 2);
}

// The opening hit returns before the ball jumps, because it frees no ball. The last hit shows both
// its own effect and the jumping ball.
void ShowBasketballHit(const BasketBallObs& stand, Vec2 anchor) {
  if (WasJustOpened(stand)) return Effects().BasketBallAction1(anchor + kBasketballHoop);
  if (IsUsedUp(stand)) Effects().BasketBallAction2(anchor + kBasketballHoop);
  Effects().BallJumpAction(anchor + stand.GetOffSet());
}

// Chooses the effect by the level that is left after the hit. `struck` may be any cell of the
// block, and only the cabinet and the trunk show their damage there; the others use the anchor or
// a point derived from it.
void ShowHit(const Obstacle& obstacle, Cell struck) {
  AlgorithmAction& fx = Effects();
  const Cell anchor = obstacle.cell();
  const Vec2 anchor_point = fx.GetPoint(anchor);
  const int level = obstacle.m_level;
  const bool last = IsUsedUp(obstacle);
  switch (obstacle.m_kind) {
    case ObstacleKind::kBookCabinet:
      if (last) return fx.BookShelfAction3(anchor);
      return WasJustOpened(obstacle) ? fx.BookShelfAction1(struck) : fx.BookShelfAction2(struck);
    case ObstacleKind::kRefrigerator:
      if (last) fx.MedcineDoneAction(anchor_point);
      return;
    case ObstacleKind::kGrassBlock:
      if (last) return fx.GrassAction3(anchor_point);
      // Level 4 gives the first effect, levels 3 to 1 the second, and 0 has already returned with
      // the third.
      return level == kFirstStage ? fx.GrassAction1(anchor_point) : fx.GrassAction2(anchor_point);
    case ObstacleKind::kTrunk:
      return level >= kFirstStage - 1 ? fx.TrunkAction2(struck) : fx.TrunkAction3(struck);
    case ObstacleKind::kChickHouse:
      if (level == kFirstStage) return fx.ChickHouseAction1(anchor);
      // Level 4 has returned above. Levels 3 and 0 show the house breaking, while 2 and 1 show an
      // egg.
      return last || level == kFirstStage - 1 ? fx.ChickHouseAction2(anchor) : fx.ChickEggAction(anchor);
    case ObstacleKind::kLamp:
      if (last) fx.LampFrameAction(anchor.right().below());
      return;
    case ObstacleKind::kBasketball:
      return ShowBasketballHit(static_cast<const BasketBallObs&>(obstacle), anchor_point);
    case ObstacleKind::kPopcornMachine:
      if (last) fx.PorconMatchineAction(MiddleOf(obstacle));
      return;
    case ObstacleKind::kCactus:
      fx.GrassAction0(anchor);
      if (last) fx.CactusAction(anchor);
      return;
    case ObstacleKind::kJellyDuck:
      return fx.JellyDuckAction(anchor);
    case ObstacleKind::kFlowerFruit:
      if (last) fx.ApplePieceAction(MiddleOf(obstacle));
      // From level 5 upwards petals fly, below it leaves. The last hit shows leaves as well as the
      // fruit.
      return level < kLastPetal ? fx.LeafPieceAction(MiddleOf(obstacle)) : fx.PetalPieceAction(MiddleOf(obstacle));
    // The firework, the alien and the energy building have no effect of their own here.
    default:
      return;
  }
}

}  // namespace

// The cell must hold an obstacle, since the pointer is used unchecked; HitObstacle comes here only
// for one with `m_bigObj`. The order matters: the level is lowered first, then shown, then the
// obstacle is finished, and only then is the hit counted.
void AlgorithmDoObj::ClearBigObstacle(Cell cell, PieceColor type, float tt, int specialIndex) {
  Obstacle& obstacle = *board().Obstacle_Arr[cell];
  // A firework or an alien stays in its cells for a moment after its last hit.
  if (obstacle.m_closing || IsUsedUp(obstacle) || !obstacle.MatchObs(type, specialIndex)) return;

  const BigReaction& reaction = kBigReactions[FileCodeOf(obstacle.m_kind)];
  TakeHit(obstacle);
  if (!reaction.sound.empty()) AudioManger::PlaySoundAndHit(reaction.sound);
  ShowHit(obstacle, cell);
  if (IsUsedUp(obstacle)) FinishBig({obstacle, cell, tt + kRefillDelay});
  // Last, so that the win test sees what the obstacle has spread or set off.
  if (HitCounts(reaction.counts, obstacle)) Count(cell, reaction.target);
  // FinishBig may have emptied the cell, so the grid is asked again. A firework or an alien that
  // still stands there does not pass this test.
  if (!board().Obstacle_Arr[cell]) ReaimIfDone(cell);
}

void AlgorithmDoObj::FinishBig(const ObstacleHit& hit) {
  Obstacle& obstacle = hit.obstacle;
  const ObstacleKind kind = obstacle.m_kind;
  // Set before anything goes off, so that a blast that strikes the obstacle again is turned away
  // at the top of ClearBigObstacle.
  obstacle.m_closing = true;
  // These two return before RemoveObstacle, so that they stay on the board while their tasks run.
  if (kind == ObstacleKind::kFirework || kind == ObstacleKind::kAlien) {
    kind == ObstacleKind::kFirework ? DoDynamiteBomb(obstacle) : AlienBoomAction(obstacle);
    return;
  }

  RemoveObstacle(obstacle, hit.refill_delay);
  if (kind == ObstacleKind::kGrassBlock) {
    CreateGrassBg(obstacle.cell());
    UpdateGrassBgTarget();
  }
  if (kind == ObstacleKind::kChickHouse) JumpChick(obstacle.cell());
  if (kind == ObstacleKind::kPopcornMachine) DoPopcornMachine(obstacle.cell());
  // The jelly duck starts from the cell that was struck, while the chicks and the popcorn start
  // from the anchor.
  if (kind == ObstacleKind::kJellyDuck) JumpJellyDuck(hit.cell);
  if (kind == ObstacleKind::kEnergyBuilding) DoEnergyBomb(MiddleOf(obstacle));
}

}  // namespace orvane
