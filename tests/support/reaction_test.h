#pragma once

#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/algorithm_special.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/board_test.h"

namespace orvane {

/// A board on which a test deals single hits, and reads the target bar.
class ReactionTest : public BoardTest {
 protected:
  static constexpr int kSide = 7;

  /// Its columns are green and pink, or yellow and blue, by turns, so cleared cells start no cascade. A rocket in the
  /// top right corner keeps it from being shuffled.
  static LevelSketch QuietBoard() {
    LevelSketch sketch = LevelSketch::Filled(kSide, kSide);
    for (const Cell cell : CellRange({}, kSide, kSide)) sketch.Put(cell, (cell.r % 2 ? "YB" : "GP")[cell.c % 2]);
    for (int r = 0; r < kSide; ++r) sketch.Sequence({r, kSide - 1}, r % 2 ? "32" : "54");
    return sketch.Put({kSide - 1, kSide - 1}, '|');
  }

  /// One blast, as the start of a move with a wave of its own. No time passes.
  static void Blast(Cell cell) {
    AlgorithmSpecial::Instance().InitFlyTarget();
    Hits().ClearItem(cell, PieceColor::kNone, 0, ++board().m_specialIndex);
  }
  static AlgorithmDoObj& Hits() { return AlgorithmDoObj::Instance(); }

  /// Settles, and lets the flights that hold nothing land as well.
  void Rest() {
    Settle();
    Wait(1.5);
    Settle();
  }

  void BlastAndRest(Cell cell, int times = 1) {
    for (int blast = 0; blast < times; ++blast) {
      Blast(cell);
      Rest();
    }
  }

  /// What a slot shows: its number, or "done".
  static std::string Shown(int slot = 0) {
    const bool done = board().m_targetBox[slot]->node().Child("Gou").active();
    return (done ? "done" : "") + (board().m_targeText[slot]->node().active() ? board().m_targeText[slot]->text() : "");
  }

  static std::vector<Cell> Holes() {
    return board().CellsWhere([](Cell cell) { return board().IsVacant(cell); });
  }

  static std::vector<Cell> CellsOf(ObstacleKind kind) {
    return board().CellsWhere(
        [kind](Cell cell) { return board().ObstacleAt(cell) && ObstacleIn(cell).m_kind == kind; });
  }
};

}  // namespace orvane
