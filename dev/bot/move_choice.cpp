/*
 * Picks a move by giving each legal tap and swipe a worth and keeping the highest. ChooseMove
 * walks the board and adds a little chance, while MoveJudge does the sums on one HitWorth taken
 * from the board as it stands. Nothing is played out: ColorAfter answers as if the two pieces had
 * changed places, and falling pieces and cascades are left out. The worths are in HitWorth's
 * units, so the gain from a new special, the cost of a spent one and the hits on cells can be
 * added up.
 */
#include "dev/bot/move_choice.h"

#include <algorithm>

#include "board/model/match_shape.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_match.h"
#include "board/rules/algorithm_swap.h"
#include "dev/bot/hit_worth.h"
#include "engine/core/random.h"

namespace orvane {
namespace {

// What having a special is worth, by SpecialType. Building one gains this, and firing one spends a part of it.
constexpr std::array<float, 6> kSpecialWorth = {0, 5, 5, 8, 11, 5};
// Firing a special worth 5 costs 0.4 * 5 = 2, so it has to hit something of value before it beats
// a modest match.
constexpr float kSpentShare = 0.4f;
// A match low on the board stirs more pieces.
constexpr float kWorthPerRowAbove = 0.04f;
constexpr float kTravellerOut = 8;
constexpr float kTravellerStep = 2;
constexpr float kWhim = 0.3f;

constexpr int kTntRadius = 2;
constexpr std::array kSides = {kStepLeft, kStepRight, kStepUp, kStepDown};

float WorthOf(SpecialType special) { return kSpecialWorth[static_cast<int>(special)]; }

// Judges moves against one state of the board. It keeps a reference to the board and worths worked
// out at construction, so it must not outlive the move it is made for.
class MoveJudge {
 public:
  explicit MoveJudge(const GameControl& board) : board_(board), worth_(board) {}

  /// Nothing for a move that the board would not take.
  std::optional<float> Tap(const Element& piece) const {
    if (!piece.IsArmed()) return std::nullopt;
    if (piece.m_specialType == SpecialType::Color_Clear && !AlgorithmSpecial::Instance().HasElementType()) return {};
    return Firing(piece.m_specialType, piece.cell()) - Spent(piece.m_specialType);
  }

  std::optional<float> Swipe(BotMove move) const {
    // The start cell must hold a piece, which ChooseMove makes sure of; the other cell may be
    // empty, and other is then null.
    const Element& dragged = *board_.PieceAt(move.from);
    const Element* other = board_.PieceAt(move.to);
    const std::optional<float> at_to = Match(move, move.to);
    const std::optional<float> at_from = Match(move, move.from);
    const bool special = AlgorithmMatch::MatchSpical(&dragged, other);
    if (!at_to && !at_from && !special) return std::nullopt;

    float total = special ? Specials(dragged, other, move) : 0;
    // One swipe can match at both ends, so both count. Each piece is also credited for where it
    // lands, as the swap may bring a traveller down or out.
    total += at_to.value_or(0) + at_from.value_or(0) + Travel(&dragged, move.to) + Travel(other, move.from);
    return total + (board_.GrassBg_Arr[move.from] ? worth_.Carpet(move.to) : 0);
  }

 private:
  PieceColor ColorAfter(BotMove move, Cell cell) const {
    if (!board_.CheckAvail(cell) || board_.IsCovered(cell)) return PieceColor::kNone;
    // The two cells of the move answer with each other's piece and the rest with their own. A move
    // from a cell to itself therefore reads the board unchanged, which ColorStrike and
    // CommonestColor use.
    const Element* piece = board_.PieceAt(cell == move.from ? move.to : cell == move.to ? move.from : cell);
    return piece ? piece->color() : PieceColor::kNone;
  }

  std::optional<float> Match(BotMove move, Cell centre) const {
    const PieceColor color = ColorAfter(move, centre);
    if (color == PieceColor::kNone) return std::nullopt;
    const MatchShape shape(centre, [&](Cell cell) { return ColorAfter(move, cell) == color; });
    if (!shape.matches()) return std::nullopt;

    const std::vector<Cell> cells = shape.Cells();
    // One carpeted cell in the match, or a piece swiped off carpet onto its centre, spreads carpet
    // to all the matched cells.
    const bool carpets = (centre == move.to && board_.GrassBg_Arr[move.from]) ||
                         std::ranges::any_of(cells, [&](Cell cell) { return board_.GrassBg_Arr[cell]; });
    // Row 0 is the bottom: on a board of 9 rows a match there gains 0.04 * 9 = 0.36, and one in
    // the top row 0.04.
    float total = kWorthPerRowAbove * (board_.Col_InMap - centre.c);
    // On the last move a new special could no longer be used, so it adds nothing.
    if (board_.m_moveNum > 1) total += WorthOf(shape.special());
    for (const Cell cell : cells) {
      total += worth_.Matched(cell, color) + (carpets ? worth_.Carpet(cell) : 0);
      // A caged piece passes no hit on to its neighbours.
      if (board_.Cage_Arr[cell]) continue;
      for (const Cell side : kSides) {
        // The board still shows the piece that the swipe takes away from the centre, so the centre
        // must not be judged as a neighbour.
        if (cell + side != centre) total += worth_.Beside(cell + side, color);
      }
    }
    return total;
  }

  float Travel(const Element* piece, Cell to) const {
    if (!piece || piece->m_kind != PieceKind::kTraveller) return 0;
    // A step from row 5 to row 4 gives 2 * (5 - 4) = 2, a step up gives -2, and a sideways step
    // gives 0 unless it ends on an exit.
    return board_.NutEnd_Arr[to] ? kTravellerOut : kTravellerStep * (piece->m_col - to.c);
  }

  // With two moves or fewer left there is no point in saving a special, so firing it costs
  // nothing.
  float Spent(SpecialType special) const { return board_.m_moveNum > 2 ? kSpentShare * WorthOf(special) : 0; }

  float Specials(const Element& dragged, const Element* other, BotMove move) const {
    const SpecialType first = dragged.m_specialType;
    const SpecialType second = other ? other->m_specialType : SpecialType::No_Clear;
    const float spent = Spent(first) + Spent(second);
    if (first != SpecialType::No_Clear && second != SpecialType::No_Clear)
      return Combining(first, second, move.to) - spent;
    if (first == SpecialType::Color_Clear) return ColorStrike(other->color()) - spent;
    if (second == SpecialType::Color_Clear) return ColorStrike(dragged.color()) - spent;
    return Firing(first, move.to) + Firing(second, move.from) - spent;
  }

  /// The block that reaches so far to each side of the cell. The special's own place gains nothing from itself.
  float Area(Cell centre, int across, int upright) const {
    const bool carpets = board_.GrassBg_Arr.ValueOr(centre);
    float total = 0;
    // Reaches of 2 and 2 make a block of 5 by 5. A reach as long as the board covers the full row
    // or column from wherever the centre is; the cells that stick out are worth 0.
    for (const Cell cell : CellRange(centre - Cell{across, upright}, 2 * across + 1, 2 * upright + 1)) {
      const Element* piece = board_.PieceAt(cell);
      const Cell way = cell - centre;
      // The stored blasts still count the special as a piece to set off. In a swipe it may stand
      // on the centre or next to it, and so may its partner, hence the distance of 1.
      const bool fired_already = piece && piece->IsArmed() && std::abs(way.r) + std::abs(way.c) <= 1;
      total += (fired_already ? 0 : worth_.Blast(cell)) + (carpets ? worth_.Carpet(cell) : 0);
    }
    return total;
  }

  float Cross(Cell centre, int half_width) const {
    return Area(centre, board_.Row_InMap, half_width) + Area(centre, half_width, board_.Col_InMap);
  }

  float Firing(SpecialType special, Cell cell) const {
    switch (special) {
      case SpecialType::Row_Clear:
        return Area(cell, board_.Row_InMap, 0);
      case SpecialType::Col_Clear:
        return Area(cell, 0, board_.Col_InMap);
      case SpecialType::Area_Clear:
        return Area(cell, kTntRadius, kTntRadius);
      case SpecialType::Color_Clear:
        return ColorStrike(CommonestColor());
      case SpecialType::Fly_Clear:
        // The propeller hits the cells around it as it leaves, and then one cell of its choice,
        // taken to be the best.
        return Area(cell, 1, 0) + Area(cell, 0, 1) + worth_.best_blast();
      default:
        return 0;
    }
  }

  float Combining(SpecialType first, SpecialType second, Cell cell) const {
    const auto pair_has = [&](SpecialType special) { return (first == special) + (second == special); };
    const float whole_board = Area(cell, board_.Row_InMap, board_.Col_InMap);
    // The tests go from the strongest partner down, and each relies on those before it having
    // failed. Two colour balls count the whole board, one with another special 0.8 of it.
    if (pair_has(SpecialType::Color_Clear) > 0) return whole_board * (first == second ? 1 : 0.8f);
    // A propeller picks its own place, and finds a few of the best cells there.
    if (pair_has(SpecialType::Fly_Clear) > 0) {
      return Firing(SpecialType::Fly_Clear, cell) + std::min(whole_board, 3 * worth_.best_blast());
    }
    if (pair_has(SpecialType::Area_Clear) == 2) return Area(cell, 2 * kTntRadius, 2 * kTntRadius);
    // Rockets, with at most one TNT, are left. The count serves as half the width: two rockets
    // clear one row and one column, a rocket with TNT three of each.
    return Cross(cell, pair_has(SpecialType::Area_Clear));
  }

  float ColorStrike(PieceColor color) const {
    float total = 0;
    for (const Cell cell : board_.cells()) {
      if (ColorAfter({cell, cell}, cell) != color) continue;
      total += worth_.Matched(cell, color);
      for (const Cell side : kSides) total += worth_.Beside(cell + side, color);
    }
    return total;
  }

  PieceColor CommonestColor() const {
    // When two colours are equally common, the one that comes first in kPieceColors is taken.
    return *std::ranges::max_element(kPieceColors, {}, [&](PieceColor color) {
      return std::ranges::count_if(board_.cells(), [&](Cell cell) { return ColorAfter({cell, cell}, cell) == color; });
    });
  }

  const GameControl& board_;
  HitWorth worth_;
};

}  // namespace

std::optional<BotMove> ChooseMove(const GameControl& board, Random& random) {
  const AlgorithmSwap& swap = AlgorithmSwap::Instance();
  const MoveJudge judge(board);
  std::optional<BotMove> best;
  float best_worth = 0;
  const auto consider = [&](BotMove move, std::optional<float> worth) {
    if (!worth) return;
    *worth += random.Float(0, kWhim);
    // The chance part is below 0.3, so it settles near ties but cannot overturn a larger lead. The
    // first legal move is taken even at a negative worth, so nothing is returned only when no move
    // is legal.
    if (best && *worth <= best_worth) return;
    best = move;
    best_worth = *worth;
  };

  for (const Cell cell : board.cells()) {
    const Element* piece = board.PieceAt(cell);
    if (!piece || !swap.CanMove(cell)) continue;
    // A tap is written as a move from a cell to itself.
    consider({cell, cell}, judge.Tap(*piece));
    for (const Direction direction : {Direction::Left, Direction::Down, Direction::Right, Direction::Up}) {
      if (const auto to = swap.GetElementByDirection(*piece, direction))
        consider({cell, *to}, judge.Swipe({cell, *to}));
    }
  }
  return best;
}

}  // namespace orvane
