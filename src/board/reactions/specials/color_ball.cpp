/*
 * Fires a colour ball: rays go out one at a time to pieces of a colour, and each piece they reach
 * is cleared or, when the partner is a special, turned into one of that sort. MatchColorLoop runs
 * the sequence: SendRays picks the pieces, ReachPiece acts when a ray arrives, and FireHeldPieces
 * sets off what was held back. They share one ColorStrike that lives in the coroutine, so its
 * pauses must outlast the rays that refer to it. m_coloring stays raised from the start until just
 * before the final settle check.
 */
#include <algorithm>

#include "board/effects/algorithm_action.h"
#include "board/effects/color_ray.h"
#include "board/effects/lighting_ctrl.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_swap.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/save/save_manager.h"
#include "level/algorithm_validate.h"
#include "level/level_progress.h"

namespace orvane {
namespace {

constexpr int kTaskAmount = 10;
/// The second colour may also use what the first has left over.
constexpr int kRaysPerColor = 60;

constexpr double kRayInterval = 0.06;
constexpr double kPauseAfterFirstColor = 0.2;
constexpr double kPauseBeforeSecondColor = 0.2;
/// Long enough for the last ray to arrive.
constexpr double kPauseBeforeEnd = 0.6;
constexpr double kFiringInterval = 0.03;
constexpr double kFirstRayLinger = 0.3;
constexpr double kEndEffectTime = 1;
constexpr float kReachedClearTime = 0.3f;

/// The plain piece in a cell where a ray can reach it, or null.
Element* ExposedPiece(const GameControl& board, Cell cell) {
  Element* piece = board.PieceAt(cell);
  return piece && piece->color() != PieceColor::kNone && !board.IsCovered(cell) ? piece : nullptr;
}

/// kNone when no piece counts. A tie goes to the lower colour.
template <class Predicate>
PieceColor CommonestColor(const GameControl& board, Predicate counts) {
  // ExposedPiece leaves out kNone, so its slot stays at zero. max_element returns the first of
  // equal slots: all zeros give kNone, and a tally of 0, 4, 7, 7 gives colour code 2.
  std::array<int, kPieceColorCount + 1> tally{};
  for (Cell cell : board.cells()) {
    const Element* piece = ExposedPiece(board, cell);
    if (piece && counts(*piece)) ++tally[piece->m_type];
  }
  return ColorFromCode(static_cast<int>(std::ranges::max_element(tally) - tally.begin()));
}

}  // namespace

struct AlgorithmSpecial::ColorStrike {
  // The mark keeps GetElementType from picking the same piece for a second ray. Only pieces held
  // until the end join the list that FireHeldPieces goes through.
  void Hold(Element& piece, bool until_end) {
    piece.m_stoping = true;
    if (until_end) held.push_back(piece);
  }
  bool converts() const { return eff != SpecialType::No_Clear; }

  Cell origin;
  /// The first colour, which the hits of both colours carry.
  PieceColor type = PieceColor::kNone;
  /// The partner's sort.
  SpecialType eff = SpecialType::No_Clear;
  // Whether the ball's own cell had carpet at the start. If so, each piece reached brings carpet
  // to its cell.
  bool hasGrass = false;
  // Rays sent so far, for both colours together.
  int count = 0;
  /// The ball, its partner and the converted pieces, in the order in which they fire.
  std::vector<Handle<Element>> held;
  // Null when there is no duel, so it is tested before each use.
  Handle<LightingCtrl> duel_counter;
};

PieceColor AlgorithmSpecial::GetColorType() const {
  return CommonestColor(board(), [](const Element& piece) { return piece.IsIdleStatus(); });
}

// Unlike GetColorType, this also counts pieces that are not idle, as long as they are not being
// matched.
PieceColor AlgorithmSpecial::GetColorNoType(PieceColor type) const {
  return CommonestColor(board(), [type](const Element& piece) { return piece.color() != type && !piece.m_matching; });
}

bool AlgorithmSpecial::HasElementType() const {
  const auto is_free = [](const Element& piece) { return !piece.m_stoping && !piece.m_matching; };
  return CommonestColor(board(), is_free) != PieceColor::kNone;
}

Element* AlgorithmSpecial::GetElementType(PieceColor type) const {
  std::vector<Element*> found;
  for (Cell cell : board().cells(Scan::kColumnsUp)) {
    Element* piece = ExposedPiece(board(), cell);
    if (!piece || piece->color() != type) continue;
    // Leaves out pieces that already have a ray or are held, that are new, or that are being
    // cleared.
    if (!piece->m_stoping && !piece->isNew && !piece->IsClearing()) found.push_back(piece);
  }
  return found.empty() ? nullptr : Rng().Pick(found);
}

void AlgorithmSpecial::MatchColor(Cell cell, PieceColor type) { MatchColorLoop(cell, nullptr, type); }

Task AlgorithmSpecial::MatchColorLoop(Cell cell, Handle<Element> partner, PieceColor type) {
  ReportTask(BoardTask::kColorBalls, kTaskAmount, cell);
  ++board().m_coloring;
  AudioManger::PlaySound("color_begin");

  const bool super_ball = SavedProgress().superball_open;
  // This may be kNone when the board shows no other colour. SendRays then finds no piece and stops
  // at once.
  const PieceColor type2 = super_ball ? GetColorNoType(type) : type;
  const Vec2 centre = GetPoint(cell);
  AlgorithmAction& action = AlgorithmAction::Instance();
  const Handle<Node> aura = action.Place("vorn_effect/BoosterEff01", centre);
  const Handle<Node> ball = action.Place(super_ball ? "game/effects/colorSkel2" : "game/effects/colorSkel", centre);

  ColorStrike strike{.origin = cell, .type = type, .hasGrass = board().GrassBg_Arr[cell]};
  // Held before the partner, so the ball also fires first. After MatchColorPair it has no special
  // type left, and FireHeldPieces simply clears it.
  if (Element* piece = board().PieceAt(cell)) strike.Hold(*piece, true);
  if (partner) {
    strike.eff = partner->m_specialType;
    strike.Hold(*partner, true);
  }
  co_await Seconds(kRayInterval);

  strike.duel_counter = LightingCtrl::ShowDuringDuel(*ball);
  co_await SendRays(strike, type, false);
  LogInfo("count数量 ： {}", strike.count);
  co_await Seconds(kPauseAfterFirstColor);
  if (super_ball) {
    co_await Seconds(kPauseBeforeSecondColor);
    co_await SendRays(strike, type2, true);
  }
  co_await Seconds(kPauseBeforeEnd);

  AudioManger::PlaySound("match_explode6");
  ball->Destroy();
  aura->Destroy();
  if (strike.duel_counter) {
    strike.duel_counter->node().Destroy();
    AddDuelHits(strike.count);
  }
  action.Place("vorn_effect/BoosterEff02", centre).DestroyAfter(kEndEffectTime);
  co_await FireHeldPieces(strike);

  // After a conversion, the specials that were fired end the move.
  if (!strike.converts() && TakeMoveFlag()) AlgorithmSwap::Instance().RunEndOfMove();
  // Lowered before the check, which would otherwise still see this ball at work.
  --board().m_coloring;
  AlgorithmValidate::Instance().CheckFallEnd();
}

Task AlgorithmSpecial::SendRays(ColorStrike& strike, PieceColor type, bool second) {
  // The limit is on the running total. If the first colour used 25 of its 60 rays, the second may
  // send up to 120 - 25 = 95.
  while (strike.count < (second ? 2 : 1) * kRaysPerColor) {
    const Handle<Element> piece = GetElementType(type);
    if (!piece) break;
    ++strike.count;
    AudioManger::PlaySound("disco_ray");
    // Without a conversion the piece is only marked; ReachPiece takes the mark off again and
    // clears it.
    strike.Hold(*piece, strike.converts());

    Node& ray = AlgorithmAction::Instance().Place(ColorRay::PathOf(type), GetPoint(strike.origin));
    const double linger = second ? 0 : kFirstRayLinger;
    ray.Get<ColorRay>().Shoot(GetPoint(piece->cell()), linger);
    // The strike outlasts its rays, and both end with the scene.
    After(ColorRay::ArrivalTime(linger), [this, piece, &strike, second] {
      // The piece may have been destroyed or taken off the board while the ray flew. That ray then
      // does nothing, though it stays in the count.
      if (piece && piece->IsOnBoard()) ReachPiece(*piece, strike, second);
    });

    co_await Seconds(kRayInterval);
    if (strike.duel_counter) strike.duel_counter->SetNum(strike.count);
  }
}

void AlgorithmSpecial::ReachPiece(Element& piece, const ColorStrike& strike, bool second) {
  // Read now, since the player may have swapped the piece away while its ray flew.
  const Cell cell = piece.cell();
  AlgorithmDoObj& hits = AlgorithmDoObj::Instance();
  piece.m_matching = true;
  // Counted before the branch, so a piece that becomes a special still counts for the colour it
  // had.
  AlgorithmCollect::Instance().CollectTarget(cell, TargetOf(piece.color()));

  if (strike.converts()) {
    SpecialType made = strike.eff;
    // A rocket partner does not pass on its direction; each converted piece draws its own.
    if (IsRocket(made)) made = Rng().Int(0, 2) == 1 ? SpecialType::Row_Clear : SpecialType::Col_Clear;
    piece.SetSpectial(made, true);
    MakeCombine(cell, made, true);
    if (second) AlgorithmAction::Instance().BuildAction(cell);
  } else {
    piece.m_stoping = false;
    piece.Clear(kReachedClearTime);
    hits.DoMatch(cell, strike.type);
  }

  if (!second) AlgorithmAction::Instance().RayHit(cell);
  if (!strike.hasGrass) return;
  hits.SetGrassBg(cell);
  hits.DoGrass();
}

Task AlgorithmSpecial::FireHeldPieces(const ColorStrike& strike) {
  std::set<Cell> struck;
  for (const Handle<Element>& piece : strike.held) {
    // An earlier shot in this loop may have removed a held piece, and a piece whose mark is gone
    // is no longer held.
    if (!piece || !piece->IsOnBoard() || !piece->m_stoping) continue;
    piece->m_stoping = false;
    const Cell cell = piece->cell();
    // The type is taken off before firing, so a strike that comes back to this cell no longer
    // finds a special there.
    const SpecialType type = std::exchange(piece->m_specialType, SpecialType::No_Clear);

    if (type == SpecialType::Fly_Clear) {
      MatchFly(cell, SpecialType::No_Clear, true);
    } else if (type == SpecialType::Row_Clear) {
      MatchRow(cell, kNoWave, true, kRocketCellTime);
    } else if (type == SpecialType::Col_Clear) {
      MatchCol(cell, kNoWave, true, kRocketCellTime);
    } else if (type == SpecialType::Area_Clear) {
      MatchBoomMax(cell, struck);
    } else {
      AlgorithmDoObj::Instance().ClearItem(cell, strike.type);
      AlgorithmDoObj::Instance().DoMatch(cell, strike.type);
    }
    // The strikes of a TNT arrive only after kAreaStrikeDelay, so its piece has to last that long.
    // The others are spent at once.
    ClearWhenSpent(piece, type == SpecialType::Area_Clear ? kAreaStrikeDelay : 0);
    // Rockets and propellers go off one after another, so 20 held rockets take 20 x 0.03 = 0.6
    // seconds. TNTs follow without a pause.
    if (IsRocket(type) || type == SpecialType::Fly_Clear) co_await Seconds(kFiringInterval);
  }
}

}  // namespace orvane
