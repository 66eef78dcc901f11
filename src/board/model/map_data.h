#pragma once

#include <string>
#include <vector>

#include "board/model/cell.h"
#include "board/model/cell_codes.h"
#include "board/model/target_type.h"
#include "engine/storage/record.h"

namespace orvane {

/// The target bar's slots.
inline constexpr int kMaxTargets = 4;

/// The largest board that a level may have: the editor makes none larger, and the screen has room for no more.
inline constexpr int kWidestBoard = 9;
inline constexpr int kHighestBoard = 11;

/// The values of a level's `difficulty`.
inline constexpr int kNormalDifficulty = 0;
inline constexpr int kHardDifficulty = 1;
inline constexpr int kSuperHardDifficulty = 2;

struct Target {
  TargetType type = TargetType::kNone;
  int num = 0;
  ORVANE_FIELDS(type, num)
};

/// Far above what a level needs, and low enough that a sum of weights cannot overflow.
inline constexpr int kTopCreatorWeight = 100'000;

/// A piece that the refill may draw, and its weight; 0 or less keeps it out of play.
struct Creator {
  CreatorCode k{};
  int v = 0;
  ORVANE_FIELDS(k, v)
};

/// One entry of a level's object lists. What its members mean depends on the list and the kind: see
/// docs/level-files.md.
struct ObjElement {
  int kind = 0;
  int type = 0;
  int level = 0;
  std::string specified;
  int x = 0;
  int y = 0;
  ORVANE_FIELDS(kind, type, level, specified, x, y)

  Cell cell() const { return {x, y}; }
};

/// A level file.
struct MapData {
  int mode = 0;
  int width = 9;
  int height = 9;
  int move = 20;
  int difficulty = kNormalDifficulty;
  std::vector<Target> targets;
  std::vector<Creator> creators;
  std::vector<CellCode> boradData;  ///< Top row first; see IndexOf.
  std::vector<int> groundData;      ///< The outline codes of the cells' corners, top row first.
  std::vector<ObjElement> objBoxes;
  std::vector<ObjElement> objObstacles;
  std::vector<ObjElement> objBigObstacles;
  std::vector<ObjElement> objCage;
  std::vector<ObjElement> objPaoPao;  ///< Only the editor reads this list, objGrass and objIce.
  std::vector<ObjElement> objFloor;
  std::vector<ObjElement> objGrass;
  std::vector<ObjElement> objRubber;
  std::vector<ObjElement> objIce;
  std::vector<ObjElement> objTp;
  std::vector<ObjElement> objSetup;
  ORVANE_FIELDS(mode, width, height, move, difficulty, targets, creators, boradData, groundData, objBoxes, objObstacles,
                objBigObstacles, objCage, objPaoPao, objFloor, objGrass, objRubber, objIce, objTp, objSetup)

  /// Where a cell's code stands in `boradData`.
  int IndexOf(Cell cell) const { return cell.r + width * (height - 1 - cell.c); }
};

}  // namespace orvane
