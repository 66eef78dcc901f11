#pragma once

#include <string>
#include <vector>

#include "board/model/map_data.h"
#include "board/model/obstacle_codes.h"

namespace orvane {

/// Makes a small level from rows of letters, top row first, for tests and benchmarks. It has 20 moves and all five
/// colours until told otherwise, and without a target of its own one that cannot be met.
///
///     R Y B G P  a piece of that colour           - | T C F  the two rockets, TNT, the colour ball, the propeller
///     .          a green or pink piece, in a chequer that never matches and always has a move
///     ?          left to the first fill, or to an obstacle       _  empty at the start
///     w s        a wooden box and a stone of one layer           :  a gap    ^  a masked hole    #  a blocker
///
///     LevelSketch({".....", "RR.R."}).Target(TargetType::kRed, 10).Obstacle(ObstacleKind::kBox, {4, 0}, 1, 2)
class LevelSketch {
 public:
  LevelSketch(const std::vector<std::string>& rows);
  LevelSketch(std::initializer_list<std::string> rows) : LevelSketch(std::vector(rows)) {}
  /// A board of one letter.
  static LevelSketch Filled(int width, int height, char letter = '?');

  LevelSketch& Moves(int moves);
  LevelSketch& Target(TargetType type, int count);
  LevelSketch& Creators(std::vector<Creator> creators);
  /// Puts what the letter stands for in place of what the cell had.
  LevelSketch& Put(Cell cell, char letter);

  /// An `objBoxes` entry, in place of the cell's piece.
  LevelSketch& Item(PieceKind kind, Cell cell, int type = 0, int level = 0, std::string specified = {});
  /// Removes the pieces of its block. The further cells of a ruler, missile or jam box must be "?" already.
  LevelSketch& Obstacle(ObstacleKind kind, Cell cell, int type = 0, int level = 0, std::string specified = {});
  LevelSketch& Floor(FloorEntry kind, Cell cell, int level = 1);
  LevelSketch& Cage(Cell cell, int level = 1);
  LevelSketch& TrackArrow(Cell cell, TrackDirection direction, int group = 1, std::string end_point = {});
  LevelSketch& Cover(CoverEntry kind, Cell cell, int level = 0, std::string specified = {});
  /// A whole curtain window. `wants` is a key such as "RED".
  LevelSketch& Curtain(Cell top_left, BlockSize size, std::string wants, int count, int number = 1);
  LevelSketch& Exit(Cell cell);
  LevelSketch& Spawner(SpawnerCode code, Cell cell, std::string specified = {});
  LevelSketch& Sequence(Cell cell, std::string digits);
  /// Gives the top row green and pink pieces only, in a chequer, so that no refill counts for another colour. Two
  /// colours can cascade for ever, so it suits a test that clears little.
  LevelSketch& CalmRefill();

  MapData Build() const;

 private:
  void Clear(Cell cell);

  MapData level_;
};

}  // namespace orvane
