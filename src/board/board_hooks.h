#pragma once

#include <functional>
#include <vector>

#include "foundation/state/singletons.h"

namespace orvane {

class Node;

/// What a daily task can ask of the board. The numbers are the task types.
enum class BoardTask {
  kNone = 0,
  kGreenPieces = 1,
  kPropellers = 3,
  kRockets = 4,
  kBombs = 5,
  kColorBalls = 6,
};

/// What save-the-animals counts in a level: green pieces cleared, and specials built.
enum class AnimalTally { kPieces, kRockets, kBombs, kColorBalls };

/// What the books event scores: blue pieces, or propellers built.
enum class BooksPhase { kBook, kDrone };

/// How a level reports progress to the features above it, and asks what they are running. Each feature sets its own
/// members when it registers; the defaults do nothing.
struct BoardHooks : BaseSingelton<BoardHooks> {
  /// Called for every type; only the day's task counts it.
  std::function<void(BoardTask type, int amount)> count_task = [](BoardTask, int) {};
  std::function<BoardTask()> running_task = [] { return BoardTask::kNone; };

  std::function<void(AnimalTally tally)> count_for_animals = [](AnimalTally) {};

  std::function<BooksPhase()> books_phase = [] { return BooksPhase::kBook; };

  /// A boxing duel is open and not finished.
  std::function<bool()> duel_running = [] { return false; };
  std::function<void(int hits)> add_duel_hits = [](int) {};
  std::function<void()> reset_duel_hits = [] {};
};

/// What the revive popup needs.
struct ReviveOffer {
  Callback on_paid;
  Callback on_video;
  Callback on_close;
  int paid_revives = 0;
  int video_revives = 0;
};

/// The screens that a level opens and the features above it own. The defaults open nothing, and call back at once
/// where the level would wait for them.
struct LevelScreens : BaseSingelton<LevelScreens> {
  /// Covers `parent`, fades away, and then calls back.
  std::function<void(Node& parent, Callback on_gone)> fade_loading_cover = [](Node&, Callback on_gone) { on_gone(); };
  std::function<void(Node& parent, Callback on_gone)> show_duel_face_off = [](Node&, Callback on_gone) { on_gone(); };

  std::function<void()> show_out_of_moves = [] {};
  std::function<void(ReviveOffer offer)> show_revive = [](ReviveOffer) {};
  /// `done` tells for each target whether it was met.
  std::function<void(std::vector<bool> done)> show_lose = [](std::vector<bool>) {};
  std::function<void()> show_champion_lose = [] {};
  std::function<void(bool coin_level)> show_win = [](bool) {};

  /// `booster` counts all seven boosters from 0, so the bar's are 3 to 6.
  std::function<void(int booster)> show_booster_purchase = [](int) {};
  std::function<void(Node& parent)> show_quit = [](Node&) {};
};

}  // namespace orvane
