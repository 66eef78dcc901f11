#include <algorithm>

#include "board/effects/algorithm_action.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/rules/algorithm_match.h"
#include "board/rules/algorithm_swap.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

constexpr double kTravelDelay = 0.4;
constexpr double kTravelTime = 0.6;
constexpr float kArrivalTime = kTravelDelay + kTravelTime;
constexpr float kShuffleTime = 1.2f;
constexpr int kMaxRepeats = 10;

bool IsColorBall(const Element* piece) { return piece && piece->m_specialType == SpecialType::Color_Clear; }

bool IsOpenToSwaps(const GameControl& board, Cell cell) {
  return board.IsPlayable(cell) && !board.Obstacle_Arr[cell] && !board.Cage_Arr[cell];
}

}  // namespace

bool AlgorithmValidate::CheckCanMove(Cell cell) const { return board().PieceAt(cell) && !board().IsLocked(cell); }

bool AlgorithmValidate::CheckSwap(Element& piece, Cell to) {
  const Cell from = piece.cell();
  const AlgorithmMatch& match = AlgorithmMatch::Instance();
  AlgorithmSwap::Instance().SwapElementData(piece, to);
  const bool matches = match.MatchItem(from) || match.MatchItem(to);
  AlgorithmSwap::Instance().SwapElementData(piece, from);
  return matches;
}

std::optional<Cell> AlgorithmValidate::MatchingSwapFrom(Cell cell) {
  for (const Cell neighbour : {cell.right(), cell.above()}) {
    if (!IsOpenToSwaps(board(), neighbour)) continue;
    // A covered right neighbour ends the search here, and so hides the upward swap as well.
    if (board().IsCovered(neighbour)) break;
    if (CheckSwap(*board().Element_Arr[cell], neighbour)) return neighbour;
  }
  return std::nullopt;
}

bool AlgorithmValidate::CheckCanMatch() {
  const GameControl& level = board();
  return std::ranges::any_of(level.cells(), [&](Cell cell) {
    if (!CheckCanMove(cell)) return false;
    const Element* piece = level.PieceAt(cell);
    if (IsColorBall(piece)) return IsColorBall(level.PieceAt(cell.above())) || IsColorBall(level.PieceAt(cell.right()));
    return piece->IsArmed() || MatchingSwapFrom(cell).has_value();
  });
}

// The dice and a repeat can find pieces falling or clearing, and those are left to it.
std::vector<Element*> AlgorithmValidate::PiecesToShuffle() const {
  std::vector<Element*> pieces;
  for (const Cell cell : board().cells()) {
    if (!CheckCanMove(cell)) continue;
    Element* piece = board().PieceAt(cell);
    const bool busy = !piece->IsIdleStatus() || piece->m_jumping || piece->m_stoping || piece->m_swaping;
    if (!piece->IsItem() && !busy) pieces.push_back(piece);
  }
  return pieces;
}

std::vector<Element*> AlgorithmValidate::PlainPiecesToShuffle() const {
  std::vector<Element*> pieces = PiecesToShuffle();
  std::erase_if(pieces, [](const Element* piece) { return !piece->IsPlain(); });
  return pieces;
}

void AlgorithmValidate::ExchangeBox() { ShuffleUntilPlayable(); }

// The repeats run on over several calls, until the board settles with a possible move: a shuffle whose only move is
// a match that it made itself clears that match and can leave the board as stuck as before, again and again.
Task AlgorithmValidate::ShuffleUntilPlayable() {
  board().HoldSettle();
  board().m_gaming = true;
  bool playable = false;
  while (shuffles_in_a_row_ <= kMaxRepeats && !playable && !lost_) {
    ++shuffles_in_a_row_;
    ShuffleOnce();
    playable = CheckCanMatch();
    // Until the pieces' pictures arrive, a finger would take the piece whose cell it is on, not the one it sees there,
    // and a match it made would clear pieces in mid-air.
    AlgorithmSwap::Instance().SetMoveLock(playable ? kArrivalTime : kShuffleTime);
    co_await Seconds(kShuffleTime);
  }

  shuffled_in_vain_ = !playable;
  if (!playable) ArmOnePiece();
  board().m_gaming = false;
  board().ReleaseSettle();
}

// Honey bottles can pour jam over every plain piece that is left, and then nothing but a booster could free one. A
// piece that only the jam holds is given the propeller then, and the jam over it goes.
void AlgorithmValidate::ArmOnePiece() {
  std::vector<Element*> candidates = PlainPiecesToShuffle();
  if (candidates.empty()) candidates = PlainPiecesUnderJam();
  if (candidates.empty()) return;
  Element& chosen = *Rng().Pick(candidates);
  const Cell cell = chosen.cell();
  chosen.SetSpectial(SpecialType::Fly_Clear, true);
  AlgorithmAction::Instance().BuildAction(cell);
  AlgorithmDoObj::Instance().ClearJamBg(cell);
}

std::vector<Element*> AlgorithmValidate::PlainPiecesUnderJam() const {
  const GameControl& level = board();
  std::vector<Element*> pieces;
  for (const Cell cell : level.cells()) {
    Element* piece = level.PieceAt(cell);
    const bool jam_only =
        level.JamBg_Arr[cell] && !level.Roof_Arr[cell] && !level.IsCurtained(cell) && !level.Cage_Arr[cell];
    if (piece && jam_only && piece->IsPlain() && piece->IsIdleStatus() && !piece->m_stoping && !piece->m_jumping) {
      pieces.push_back(piece);
    }
  }
  return pieces;
}

void AlgorithmValidate::ShuffleOnce() {
  AudioManger::PlaySound("m_exchange");
  std::vector<Element*> waiting = PiecesToShuffle();
  while (!waiting.empty()) {
    Element& first = *waiting.front();
    waiting.erase(waiting.begin());
    if (!waiting.empty()) {
      const auto drawn = waiting.begin() + Rng().Int(0, static_cast<int>(waiting.size()));
      Element& partner = **drawn;
      waiting.erase(drawn);
      AlgorithmSwap::Instance().SwapElementData(first, partner.cell());
      SendToCell(partner);
    }
    SendToCell(first);
  }
}

// The piece is in its new cell at once and only its body travels, so a fall that starts meanwhile starts from there.
void AlgorithmValidate::SendToCell(Element& piece) {
  piece.StopBounce();
  const Vec2 way = GetPoint(piece.cell()) - piece.node().position();
  piece.node().SetPosition(GetPoint(piece.cell()));
  piece.body().SetPosition(piece.body().position() - way);
  MoveBy(piece.body(), way, kTravelTime).Delay(kTravelDelay);

  After(kArrivalTime, [arrived = Handle<Element>(piece)] {
    if (arrived && arrived->IsIdleStatus()) AlgorithmMatch::Instance().CheckMatchhAutoNew(arrived->cell());
  });
}

}  // namespace orvane
