#pragma once

#include <map>

#include "board/board_hooks.h"
#include "board/reactions/algorithm_special.h"
#include "foundation/events/events.h"
#include "tests/support/board_test.h"

namespace orvane {

/// A board that also records what its specials report, and the end-of-move steps.
class SpecialsTest : public BoardTest {
 protected:
  static constexpr Cell kMiddle{4, 4};

  /// 9 x 9 green and pink pieces that never match. The refill brings every colour but red.
  static LevelSketch Field() {
    return LevelSketch::Filled(9, 9, '.').Creators(
        {{CreatorCode::kYellow, 1}, {CreatorCode::kBlue, 1}, {CreatorCode::kGreen, 1}, {CreatorCode::kPink, 1}});
  }

  void Enter(const LevelSketch& sketch) {
    BoardTest::Enter(sketch);
    tasks.clear();
    end_steps.clear();
    duel_hits = 0;
    BoardHooks::Instance().count_task = [this](BoardTask type, int amount) { tasks[type] += amount; };
    BoardHooks::Instance().add_duel_hits = [this](int hits) { duel_hits += hits; };
    EventManager::AddEventListener(events::kChangeOvenOpenState, board(), [this] { end_steps += "o"; });
    EventManager::AddEventListener(events::kChangeColor, board(), [this] { end_steps += "c"; });
  }

  static AlgorithmSpecial& specials() { return AlgorithmSpecial::Instance(); }
  static int Clearing() {
    int count = 0;
    for (Cell cell : board().cells()) count += board().PieceAt(cell) && Piece(cell).IsClearing();
    return count;
  }
  /// Specials that have fired and are still on the board.
  static int Duds() {
    int count = 0;
    for (Cell cell : board().cells()) {
      const Element* piece = board().PieceAt(cell);
      count += piece && piece->m_kind == PieceKind::kSpecial && !piece->IsArmed();
    }
    return count;
  }

  std::map<BoardTask, int> tasks;
  /// "o" for each turn of the ovens and "c" for each change of colours.
  std::string end_steps;
  int duel_hits = 0;
};

}  // namespace orvane
