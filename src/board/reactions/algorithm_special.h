#pragma once

#include <set>
#include <vector>

#include "board/board_hooks.h"
#include "board/obstacles/obstacle.h"
#include "board/rules/algorithm_base.h"
#include "engine/scene/task.h"

namespace orvane {

/// Seconds that a rocket's strike takes from one cell to the next.
inline constexpr float kRocketCellTime = 0.03f;
/// Seconds from a TNT's going off to its strikes.
inline constexpr float kAreaStrikeDelay = 0.06f;

/// Everything that a special piece does once it exists: firing, combining with another, and choosing where to fly.
/// Its bodies are in specials/, a file for each group below.
class AlgorithmSpecial : public AlgorithmBase<AlgorithmSpecial> {
 public:
  /// Registers the special that was just built in this cell; the caller makes the piece special.
  void MakeCombine(Cell cell, SpecialType type, bool isSound);
  /// Fires the special in this cell. False when there is none.
  bool DoSpecial(Cell cell);
  /// Takes over a swap of two specials, or of a colour ball and a plain piece. `box1` is the dragged piece; either may
  /// be null. False when the pair does not combine.
  bool MatchSuper(Element* box1, Element* box2);

  /// Strikes the cell's horizontal line, `tt` seconds a cell outwards from it. With kNoWave it takes a new wave.
  void MatchRow(Cell cell, int index, bool isAction, float tt);
  /// The same along the vertical line.
  void MatchCol(Cell cell, int index, bool isAction, float tt);
  /// Strikes the 5 x 5 cells around this one.
  void MatchBoom(Cell cell, int index);
  /// One strike on one cell; nothing outside the board.
  void MarkAvail(Cell cell, int index = kNoWave);

  /// Whether a colour ball would find a piece to strike.
  bool HasElementType() const;
  /// The colour that a ball takes by itself: that of the most resting pieces, and of two such the lower.
  PieceColor GetColorType() const;

  /// Rebuilds `FlyTarge_Arr`.
  void InitFlyTarget();
  /// Picks and claims the cell that a propeller flies to; `from` when no cell offers itself.
  Cell SearchTarget(bool hasGrass, Cell from);
  /// Whether a propeller might be aimed at this piece.
  bool CheckIsTargetElement(const Element& piece) const;

 private:
  struct ColorStrike;

  // Firing.
  void ReportTask(BoardTask task, int amount, Cell tip);
  /// Clears a fired special after `delay`, unless its own blast has. A cage or fresh jam can take that strike in its
  /// place, and the piece can fall out of the blast's way; it would then stay for good, unable to fire or match.
  void ClearWhenSpent(Handle<Element> piece, double delay);
  /// Whether the end-of-move steps were still due; the caller then runs them.
  bool TakeMoveFlag();

  // Blasts.
  void StrikeLine(Cell start, Cell step, int index, float tt);
  void CarryCarpet(Cell start, Cell step);
  /// An area blast without a wave, which leaves out the cells in `struck` and adds the others.
  void MatchBoomMax(Cell cell, std::set<Cell>& struck);
  void StrikeArea(Cell centre, int index, std::set<Cell>& struck);
  /// Holds the turn until a blast is over. The last blast of a move then runs the end-of-move steps.
  void CompleteBlastAfter(double seconds);
  int NextWave() { return ++board().m_specialIndex; }

  // The colour ball.
  void MatchColor(Cell cell, PieceColor type);
  /// With a partner, the pieces that are reached become specials of its sort, and all of them fire at the end.
  Task MatchColorLoop(Cell cell, Handle<Element> partner, PieceColor type);
  Task SendRays(ColorStrike& strike, PieceColor type, bool second);
  void ReachPiece(Element& piece, const ColorStrike& strike, bool second);
  Task FireHeldPieces(const ColorStrike& strike);
  PieceColor GetColorNoType(PieceColor type) const;
  Element* GetElementType(PieceColor type) const;

  // The propeller. `eff` is the special that it carries; a `single` one spares its neighbours.
  Task MatchFly(Cell cell, SpecialType eff, bool single);
  Cell AimPropeller(SpecialType eff, bool hasGrass, Cell from);
  void FlyCallBack(Cell cell, SpecialType eff, bool hasGrass);
  bool IsOnlyElement(Cell cell) const;
  void SearchTarget(TargetType target, std::vector<Cell>& list);
  void SearchTarget2(std::vector<Cell>& list) const;
  void SearchDuck(Cell cell, std::vector<Cell>& list) const;

  // Pairs.
  bool MatchColorPair(Element& ball, Element& partner);
  /// Starts what two specials make together, and gives the seconds until it has struck both their cells.
  double StartCombination(Cell cell, Cell other, SpecialType first, SpecialType second);
  double MatchAll(Cell cell, Cell other);
  double MatchBombCol(Cell cell, SpecialType eff);
  double MatchBombBomb(Cell cell);
  double MatchColRow(Cell cell);
  double FlyFly(Cell cell);
  /// One wave over all the cells, which also carpets them if `source` has carpet.
  void StrikeBlock(CellRange cells, Cell source, int index);
  void EndMoveAfterBigBlast();
};

}  // namespace orvane
