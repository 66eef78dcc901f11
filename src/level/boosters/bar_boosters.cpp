/*
 * Shows a booster at work and strikes the board once its wind-up is over. FireBarBooster plays the
 * sound and picks a function by reward; that function spawns its props under the board's action
 * root and hands the strike to HoldFor. The picture and the strike are tied by time alone, so the
 * wind-up constants, the tweens here and the clips in the props' layouts have to change together.
 */
#include "level/boosters/bar_boosters.h"

#include "board/effects/algorithm_action.h"
#include "board/obstacles/obstacle.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_swap.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

// The sum of the hammer's tweens, 0.3 + 0.3 + 0.2, and the moment its swing lands.
constexpr double kHammerWindUp = 0.8;
// The same 0.4 s as the glove's and the cannon's first clips.
constexpr double kLineWindUp = 0.4;
constexpr float kDiceWindUp = 0.5f;
/// Seconds that the glove and the cannon take from one cell to the next.
constexpr float kLineCellTime = 0.06f;

// The node removes itself after `seconds`, so a caller's tweens have to end within that time.
Node& ShowProp(std::string_view path, Vec2 position, double seconds) {
  Node& prop = Spawn(path, GameControl::Current().m_ActionRoot);
  prop.SetPosition(position);
  prop.DestroyAfter(seconds);
  return prop;
}

// In a carpet level a booster lays carpet wherever it strikes.
template <class Place>
void LayCarpet(void (AlgorithmDoObj::*lay)(Place), Place place) {
  if (!GameControl::Current().HasTarget(TargetType::kCarpet)) return;
  (AlgorithmDoObj::Instance().*lay)(place);
  // Runs once the new carpet is down.
  AlgorithmDoObj::Instance().DoGrass();
}

void FireHammer(GameControl& board, std::string_view prop, Cell cell, Vec2 button) {
  Node& hammer = ShowProp(prop, board.m_ActionRoot->FromWorld(button), 1.8);
  Sequence(hammer)
      .Append(MoveTo(hammer, board.GetPoint(cell), 0.3).With(Ease::kOutSine))
      .Append(ScaleTo(hammer, 1.25f, 0.3))
      .Append(ScaleTo(hammer, 1, 0.2));
  // The cell is captured by value, since the strike runs after this function has returned.
  board.HoldFor(kHammerWindUp, [cell] {
    AlgorithmAction::Instance().HammerAction(cell);
    LayCarpet(&AlgorithmDoObj::SetGrassBg, cell);
    AlgorithmDoObj::Instance().ClearItem(cell);
  });
}

void FireGlove(GameControl& board, std::string_view prop, int c) {
  constexpr double kSweepTime = 1.2;
  // Starts left of the board at the height of row c; the iron and the glove set out together, and
  // the glove goes further in the same time.
  const Vec2 start{-250, board.GetPoint({0, c}).y};
  MoveXTo(ShowProp("game/effects/iron", start, kLineWindUp + kSweepTime), 1600, kSweepTime).Delay(kLineWindUp);
  MoveXTo(ShowProp(prop, start, kLineWindUp + kSweepTime), 2000, kSweepTime).Delay(kLineWindUp);
  board.HoldFor(kLineWindUp, [c] {
    LayCarpet(&AlgorithmDoObj::SetGrassRow, c);
    AlgorithmSpecial::Instance().MatchRow({0, c}, kNoWave, false, kLineCellTime);
  });
}

void FireCannon(GameControl& board, std::string_view prop, int r) {
  constexpr double kRiseTime = 1;
  MoveYTo(ShowProp(prop, board.GetPoint({r, 0}), kLineWindUp + kRiseTime), 2000, kRiseTime).Delay(kLineWindUp);
  board.HoldFor(kLineWindUp, [r] {
    LayCarpet(&AlgorithmDoObj::SetGrassCol, r);
    AlgorithmSpecial::Instance().MatchCol({r, 0}, kNoWave, false, kLineCellTime);
  });
}

void FireDice(GameControl& board, std::string_view prop) {
  constexpr double kShowTime = 2.5;
  board.m_gaming = true;
  // Moves stay locked for as long as the boxes wait to be exchanged.
  AlgorithmSwap::Instance().SetMoveLock(kDiceWindUp);
  ShowProp("game/effects/brush", {0, -20}, kShowTime);
  ShowProp(prop, {0, 20}, kShowTime);
  board.HoldFor(kDiceWindUp, [] { AlgorithmValidate::Instance().ExchangeBox(); });
}

}  // namespace

void FireBarBooster(const BarBooster& booster, Cell cell, Vec2 button) {
  GameControl& board = GameControl::Current();
  AudioManger::PlaySound(booster.sound);
  switch (booster.reward) {
    case RewardType::Hammer:
      return FireHammer(board, booster.prop, cell, button);
    case RewardType::Glove:
      return FireGlove(board, booster.prop, cell.c);
    case RewardType::Cannon:
      return FireCannon(board, booster.prop, cell.r);
    // The dice take no cell, and any reward without a case above ends up here as well.
    default:
      return FireDice(board, booster.prop);
  }
}

}  // namespace orvane
