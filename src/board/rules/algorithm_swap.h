#pragma once

#include <optional>

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Carries out the player's move: whether a piece may be moved, where a swipe leads, the slide, and the move counter.
class AlgorithmSwap : public AlgorithmBase<AlgorithmSwap> {
 public:
  void Init(GameControl& control);

  /// Whether a swipe or tap may start from this cell now.
  bool CanMove(Cell cell) const;
  /// The cell that a swipe reaches, which may be empty; nothing when it cannot take part.
  std::optional<Cell> GetElementByDirection(const Element& box1, Direction direction) const;
  /// Plays the exchange of a piece with what `to` holds: as a move if it makes anything, and else forth and back.
  void SwapElement(Element& element1, Cell to);
  /// Exchanges the two grid entries. Nothing is tested, and nothing moves on screen.
  void SwapElementData(Element& element1, Cell to);
  /// The bounce of a swipe that reaches nothing.
  void NotSwapAction(Element& element1, Direction direction);
  /// Spends a move on firing a special where it stands, if the board allows that now.
  void TapSpecial(Element& piece);

  /// Spends one move.
  void SetMove();
  /// Sets the moves left.
  void SetMove(int move);
  /// Refuses swipes and taps for `tt` seconds, or for as long as an earlier lock lasts.
  void SetMoveLock(float tt);
  bool movelock() const { return locks_ > 0; }

  /// The steps that end a move, in their usual order: ovens, monsters, colours, then mushrooms and macaroons.
  void RunEndOfMove();
  /// Every free monster changes places with the piece above it.
  void MonsterJump();

  /// A valid exchange is sliding, and its matches have not been resolved yet.
  bool readyMatching = false;

 private:
  struct Exchange;

  bool PassTutorial(Cell from, Cell to);
  void BeginMove();
  void PlayMove(const Exchange& exchange);
  void PlayBack(const Exchange& exchange);
  void Arrive(const Exchange& exchange);
  void Resolve(const Exchange& exchange);
  void MonsterJump(Element& monster);
  bool IsMonsterDown(Cell cell) const;

  int locks_ = 0;
};

}  // namespace orvane
