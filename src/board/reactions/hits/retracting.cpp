// The obstacles that give up one cell for each hit: rulers and bubble guns.

#include "board/obstacles/small/bubble_gun_obs.h"
#include "board/obstacles/small/rulers.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

constexpr double kGunStepTime = 0.15;

// The shapes of a bubble gun's corner, named after the two sides that it joins.
enum class Corner { kUpRight = 1, kUpLeft, kDownRight, kDownLeft };

// What sets one kind of ruler apart in RetractRuler: its target, and the effects for a step and
// for the last hit.
struct RulerReaction {
  TargetType target;
  CellEffect on_step;
  CellEffect on_finish;
};

// Expects m_level to be lowered already, so that it is the length that remains. At 2 the ruler
// keeps the head and the cell next to it, and far_end, two steps from the head, is the cell just
// given up.
void RetractRuler(GameControl& board, Obstacle& ruler, const RulerReaction& reaction) {
  const Cell head = ruler.cell();
  const Cell far_end = head + StepOf(ruler.type_as<RulerDirection>()) * ruler.m_level;
  // Below the minimum length the ruler cannot shrink further: what is left of it is removed, and
  // only then does it count.
  const bool last = ruler.m_level < TapeRuler::kMinLength;
  AudioManger::PlaySoundAndHit("ruler");
  ShowEffect(last ? reaction.on_finish : reaction.on_step, head);

  // The steel ruler reports a step twice, and by then something else may stand in the cell that it freed.
  if (board.ObstacleAt(far_end) == &ruler) board.Obstacle_Arr[far_end] = nullptr;
  Refill(far_end);
  if (!last) return;
  RemoveObstacle(ruler);
  Count(head, reaction.target);
}

// A head keeps its heading in m_level, while a corner keeps its Corner value in the same field.
// Check the TrackPart before reading it.
GunHeading HeadingOf(const Obstacle& head) { return static_cast<GunHeading>(head.m_level); }

Cell StepAhead(const Obstacle& head) {
  switch (HeadingOf(head)) {
    case GunHeading::kDown:
      return kStepDown;
    case GunHeading::kUp:
      return kStepUp;
    case GunHeading::kRight:
      return kStepRight;
    default:
      return kStepLeft;
  }
}

// The heading after passing a corner. A head moving down enters from the corner's upper side, so
// kUpRight sends it right and kUpLeft sends it left. Each case tests one of the two corners that
// can be entered that way and leaves the other to the second branch.
GunHeading TurnAt(Corner corner, GunHeading heading) {
  switch (heading) {
    case GunHeading::kDown:
      return corner == Corner::kUpRight ? GunHeading::kRight : GunHeading::kLeft;
    case GunHeading::kUp:
      return corner == Corner::kDownRight ? GunHeading::kRight : GunHeading::kLeft;
    case GunHeading::kRight:
      return corner == Corner::kUpLeft ? GunHeading::kUp : GunHeading::kDown;
    default:
      return corner == Corner::kDownRight ? GunHeading::kDown : GunHeading::kUp;
  }
}

Obstacle* GunPartAt(const BoardGrids& board, Cell cell) {
  Obstacle* part = board.ObstacleAt(cell);
  return part && part->m_kind == ObstacleKind::kBubbleGun ? part : nullptr;
}

bool IsHead(const Obstacle& part) { return part.type_as<TrackPart>() == TrackPart::kHead; }

}  // namespace

void AlgorithmDoObj::DoRuler(Obstacle& obj) {
  RetractRuler(board(), obj, {TargetType::kRuler, &AlgorithmAction::RulerAction1, &AlgorithmAction::RulerAction2});
}

void AlgorithmDoObj::DoSteelRuler(Obstacle& obj) {
  RetractRuler(board(), obj,
               {TargetType::kSteelRuler, &AlgorithmAction::SteelRulerAction, &AlgorithmAction::SteelRulerAction2});
}

// Moves the head one cell along its track and eats the part there. The cell must hold a head. With
// no gun part ahead nothing moves, and with another head ahead the two guns may finish.
void AlgorithmDoObj::BubbleGunMoveNext(Cell cell) {
  auto& head = static_cast<BubbleGunObs&>(*board().Obstacle_Arr[cell]);
  const Cell step = StepAhead(head);
  const Cell next = cell + step;
  Obstacle* eaten = GunPartAt(board(), next);
  if (!eaten) return;
  if (IsHead(*eaten)) return CheckBuubleGunEnd(cell);

  // Only the heading changes here. The step was worked out before the turn, so the head still
  // moves straight into the corner's cell and leaves it in the new direction next time.
  if (eaten->type_as<TrackPart>() != TrackPart::kBody) {
    head.m_level = static_cast<int>(TurnAt(static_cast<Corner>(eaten->m_level), HeadingOf(head)));
    head.InitHead(true);
  }
  eaten->node().Destroy();
  Effects().BubbleAction(next);

  head.m_matching = true;
  head.After(kGunStepTime, [&head] { head.ResetClearing(); });
  MoveBy(head, step.ToVec() * kCellSize, kGunStepTime);
  // The old cell is freed while the head still reports it; after SetCell the head would already
  // answer with the new one.
  FreeCellsOf(head);
  head.SetCell(next);
  board().Obstacle_Arr[next] = head;
  // Checked again from the new cell and heading, so two heads that now meet finish without needing
  // another hit.
  CheckBuubleGunEnd(next);
}

// Finishes both guns once this head faces another. Each head counts for itself, so a meeting adds
// two.
void AlgorithmDoObj::CheckBuubleGunEnd(Cell cell) {
  Obstacle& head = *board().Obstacle_Arr[cell];
  Obstacle* facing = GunPartAt(board(), cell + StepAhead(head));
  if (!facing || !IsHead(*facing)) return;

  for (Obstacle* met : {&head, facing}) {
    // TakesHit refuses a closing obstacle, which keeps a late hit from moving or counting a head
    // again.
    met->m_closing = true;
    FreeCellsOf(*met);
    CountObject(met->cell(), TargetType::kBubbleGun, met->node());
  }
}

}  // namespace orvane
