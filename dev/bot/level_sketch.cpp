/*
 * Builds a MapData step by step from rows of letters and chained calls. The constructor sends each
 * letter through Put, which writes the cell's code and then adds an entry by way of Item or
 * Obstacle. The later calls add to or replace parts of the same level_, so their order matters
 * where one clears what another has put down. Build works on a copy, fills in what is still
 * lacking and leaves the sketch fit for more changes.
 */
#include "dev/bot/level_sketch.h"

#include <fmt/format.h>

#include "board/model/outline.h"
#include "dev/bot/board_letters.h"

namespace orvane {
namespace {

constexpr int kWeight = 10;

template <class Kind>
ObjElement Entry(Kind kind, Cell cell, int type = 0, int level = 0, std::string specified = {}) {
  // The values go in by position: kind, type, level, text, then the cell. The callers give type
  // and level meanings of their own, such as a track arrow's group and direction.
  return {static_cast<int>(kind), type, level, std::move(specified), cell.r, cell.c};
}

}  // namespace

LevelSketch::LevelSketch(const std::vector<std::string>& rows) {
  level_.width = static_cast<int>(At(rows, 0).size());
  level_.height = static_cast<int>(rows.size());
  level_.boradData.resize(level_.width * level_.height);
  for (const PieceColor color : kPieceColors) level_.creators.push_back({static_cast<CreatorCode>(color), kWeight});
  for (const Cell cell : CellRange({}, level_.width, level_.height, Scan::kRowsDown)) {
    // Rows are written top first while cell.c counts from the bottom: in a sketch of three rows, c
    // = 0 reads rows[2].
    Put(cell, At(rows[level_.height - 1 - cell.c], cell.r));
  }
}

LevelSketch LevelSketch::Filled(int width, int height, char letter) {
  // The vector of rows turns into a LevelSketch through the constructor, which is why that one is
  // not explicit.
  return std::vector(height, std::string(width, letter));
}

LevelSketch& LevelSketch::Moves(int moves) {
  level_.move = moves;
  return *this;
}

LevelSketch& LevelSketch::Target(TargetType type, int count) {
  level_.targets.push_back({type, count});
  return *this;
}

LevelSketch& LevelSketch::Creators(std::vector<Creator> creators) {
  level_.creators = std::move(creators);
  return *this;
}

LevelSketch& LevelSketch::Put(Cell cell, char letter) {
  // The parity of r + c makes the chequer: 0,0 is green, 1,0 and 0,1 are pink, 1,1 is green again.
  if (letter == '.') letter = (cell.r + cell.c) % 2 == 0 ? 'G' : 'P';
  // A letter that is not found gives npos, which the cast turns into -1; the tests below rely on
  // that.
  const auto place_in = [&](std::string_view letters) { return static_cast<int>(letters.find(letter)); };
  Clear(cell);
  // An ordinary letter gives -1 - (-1) = 0, the code of a normal cell. The first letter of
  // kNoCellLetters gives -1, the second -2, so the order of that string must follow CellCode.
  At(level_.boradData, level_.IndexOf(cell)) = static_cast<CellCode>(-1 - place_in(kNoCellLetters));

  if (const int color = place_in(kColorLetters); color >= 0) return Item(PieceKind::kPlain, cell, color + 1);
  if (const int special = place_in(kSpecialLetters); special >= 0) {
    return Item(PieceKind::kPlain, cell, static_cast<int>(PlainEntry::kSpecial), special);
  }
  if (letter == kEmptyLetter) {
    return Item(PieceKind::kPlain, cell, static_cast<int>(PlainEntry::kExtra),
                static_cast<int>(ExtraEntry::kEmptyCell));
  }
  if (letter == kBoxLetter) return Obstacle(ObstacleKind::kBox, cell, 1, 1);
  if (letter == kStoneLetter) return Obstacle(ObstacleKind::kStone, cell, 0, 1);
  if (letter != '?' && place_in(kNoCellLetters) < 0) Fail("'{}' stands for nothing in a sketch", letter);
  return *this;
}

void LevelSketch::Clear(Cell cell) {
  // Big obstacles, floors, cages and covers are held in other lists and stay where they are.
  const auto here = [cell](const ObjElement& entry) { return entry.cell() == cell; };
  std::erase_if(level_.objBoxes, here);
  std::erase_if(level_.objObstacles, here);
}

LevelSketch& LevelSketch::Item(PieceKind kind, Cell cell, int type, int level, std::string specified) {
  Clear(cell);
  level_.objBoxes.push_back(Entry(kind, cell, type, level, std::move(specified)));
  return *this;
}

LevelSketch& LevelSketch::Obstacle(ObstacleKind kind, Cell cell, int type, int level, std::string specified) {
  // The pieces go from the whole footprint, but the obstacle itself is one entry at the given
  // cell.
  for (const Cell covered : CellRange::Footprint(cell, BlockOf(kind).columns, BlockOf(kind).rows)) Clear(covered);
  auto& list = IsBig(kind) ? level_.objBigObstacles : level_.objObstacles;
  list.push_back(Entry(FileCodeOf(kind), cell, type, level, std::move(specified)));
  return *this;
}

LevelSketch& LevelSketch::Floor(FloorEntry kind, Cell cell, int level) {
  level_.objFloor.push_back(Entry(kind, cell, 0, level));
  return *this;
}

LevelSketch& LevelSketch::Cage(Cell cell, int level) {
  level_.objCage.push_back(Entry(CageEntry::kCage, cell, 0, level));
  return *this;
}

LevelSketch& LevelSketch::TrackArrow(Cell cell, TrackDirection direction, int group, std::string end_point) {
  level_.objCage.push_back(
      Entry(CageEntry::kTrackArrow, cell, group, static_cast<int>(direction), std::move(end_point)));
  return *this;
}

LevelSketch& LevelSketch::Cover(CoverEntry kind, Cell cell, int level, std::string specified) {
  level_.objRubber.push_back(Entry(kind, cell, 0, level, std::move(specified)));
  return *this;
}

LevelSketch& LevelSketch::Curtain(Cell top_left, BlockSize size, std::string wants, int count, int number) {
  const std::string text = fmt::format("{}:{}:{}:{}", wants, count, size.columns, size.rows);
  for (const Cell cell : CellRange::Footprint(top_left, size.columns, size.rows)) {
    // The windows's cells are tied together by number, and the top left one alone carries the
    // text: "RED" with a count of 10 and 3 by 2 cells makes "RED:10:3:2".
    Cover(CoverEntry::kCurtain, cell, number, cell == top_left ? text : "");
  }
  return *this;
}

LevelSketch& LevelSketch::Exit(Cell cell) {
  level_.objTp.push_back(Entry(0, cell, kExitEntry));
  return *this;
}

LevelSketch& LevelSketch::Spawner(SpawnerCode code, Cell cell, std::string specified) {
  level_.objSetup.push_back(Entry(code, cell, 0, 0, std::move(specified)));
  return *this;
}

LevelSketch& LevelSketch::Sequence(Cell cell, std::string digits) {
  return Spawner(SpawnerCode::kNone, cell, std::move(digits));
}

LevelSketch& LevelSketch::CalmRefill() {
  // The parity is the one Put would use for a row just above the board, since the top row is at
  // height - 1.
  for (int r = 0; r < level_.width; ++r) Sequence({r, level_.height - 1}, (r + level_.height) % 2 == 0 ? "45" : "54");
  return *this;
}

MapData LevelSketch::Build() const {
  MapData level = level_;
  if (level.targets.empty()) level.targets.push_back({TargetType::kTrunk, 99});
  // The outline is derived from the finished cell codes, so it is made here and not kept up to
  // date in Put.
  level.groundData = BoardOutlineCodes(level);
  return level;
}

}  // namespace orvane
