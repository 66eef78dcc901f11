/*
 * Builds a level entry by entry on an empty board made from sketch rows. Objects go through Add,
 * which records them both in the level's lists and in the inherited survey, so that questions such
 * as HasRoom see them at once. Spawners, exits, creators and targets go straight into the level.
 * Finish sorts a copy, so the draft itself keeps the order of placing.
 */
#include "dev/levels/make/draft.h"

#include <algorithm>

#include "board/model/outline.h"
#include "dev/bot/board_letters.h"

namespace orvane {
namespace {

MapData EmptyBoard(const std::vector<std::string>& rows) {
  MapData level{.width = static_cast<int>(At(rows, 0).size()), .height = static_cast<int>(rows.size())};
  for (const std::string& row : rows) {
    if (std::ssize(row) != level.width) Fail("the row \"{}\" is not as long as the first", row);
    for (const char letter : row) {
      // The letter's position gives the code: the first letter of kNoCellLetters becomes -1, the
      // third -3, and a letter not found there 0, which is playable.
      const size_t place = kNoCellLetters.find(letter);
      level.boradData.push_back(static_cast<CellCode>(place == std::string::npos ? 0 : -1 - static_cast<int>(place)));
    }
  }
  // The outline is worked out from the cells, so they must all be in place first.
  level.groundData = BoardOutlineCodes(level);
  return level;
}

ObjElement EntryOf(Placeable id, Cell cell, const EntryDetails& details) {
  const PlaceableInfo& info = InfoOf(id);
  int level = details.level;
  if (level == 0 && (info.layers > 0 || id == Placeable::kCoin)) level = 1;
  // This replaces whatever level the caller gave, since here the level tells the kind of extra
  // entry.
  if (id == Placeable::kEmptyCell) level = static_cast<int>(ExtraEntry::kEmptyCell);
  return {info.kind, details.type > 0 ? details.type : info.first_type, level, details.specified, cell.r, cell.c};
}

void SortAsTheEditorDoes(std::vector<ObjElement>& entries) {
  // Top row first, then from left to right: (3, 8) comes before (0, 7). The stable sort keeps
  // entries of one cell in the order they were placed.
  std::ranges::stable_sort(entries, {}, [](const ObjElement& entry) { return std::pair(-entry.y, entry.x); });
}

}  // namespace

LevelDraft::LevelDraft(const std::vector<std::string>& rows) : LevelSurvey(EmptyBoard(rows)) {}

bool LevelDraft::HasRoom(Placeable id, Cell cell, const EntryDetails& details) const {
  const Storey storey = InfoOf(id).storey;
  const bool is_body = storey == Storey::kPiece || storey == Storey::kObstacle;
  return std::ranges::all_of(FootprintOf(id, EntryOf(id, cell, details)), [&](Cell covered) {
    return IsPlayable(covered) && !(is_body ? BodyAt(covered) : At(storey, covered));
  });
}

// HasRoom is not asked here, so the caller must know that the object fits.
void LevelDraft::Place(Placeable id, Cell cell, const EntryDetails& details) { Add(id, EntryOf(id, cell, details)); }

void LevelDraft::PlaceSpecial(SpecialType special, Cell cell) {
  // The entry counts specials from 0, so the special with value 1 is passed on as level 0.
  Place(Placeable::kSpecial, cell, {.level = static_cast<int>(special) - 1});
}

void LevelDraft::Add(Placeable id, const ObjElement& entry) {
  (level_.*InfoOf(id).list).push_back(entry);
  Note(id, entry);
}

void LevelDraft::AddSpawner(SpawnerCode code, Cell cell, std::string specified) {
  level_.objSetup.push_back({static_cast<int>(code), 0, 0, std::move(specified), cell.r, cell.c});
}

void LevelDraft::AddExit(Cell cell) { level_.objTp.push_back({0, kExitEntry, 0, "", cell.r, cell.c}); }

void LevelDraft::Want(TargetType type, int count) {
  const auto target = std::ranges::find(level_.targets, type, &Target::type);
  if (target == level_.targets.end()) return level_.targets.push_back({type, count});
  target->num = count;
}

MapData LevelDraft::Finish(int moves, int difficulty) const {
  MapData level = level_;
  level.move = moves;
  level.difficulty = difficulty;
  for (const EntryList list : kObjectLists) SortAsTheEditorDoes(level.*list);
  SortAsTheEditorDoes(level.objTp);
  SortAsTheEditorDoes(level.objSetup);
  return level;
}

}  // namespace orvane
