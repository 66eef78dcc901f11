/*
 * Lays a level out once, in the constructor, and then answers questions about it. Each entry that
 * places something becomes a PlacedObject, and one grid per storey leads from a cell to the object
 * that holds it. Questions about a cell rest on CodeAt and At; those about targets rest on Supply,
 * which adds what is placed to what creators and spawners bring. Pointers in the answers lead into
 * objects_, so they last no longer than the survey and may be broken by a later Note.
 */
#include "dev/levels/model/survey.h"

#include <algorithm>

#include "board/layers/curtain_window.h"
#include "board/model/level_text.h"
#include "board/model/obstacle_codes.h"

namespace orvane {
namespace {

constexpr int kChicksPerHouse = 3;

// True if any one of the digits occurs, so "16" has both 1 and 6.
bool HasDigit(const ObjElement& spawner, std::string_view digits) {
  return spawner.specified.find_first_of(digits) != std::string::npos;
}

bool Spawns(const ObjElement& spawner, Placeable id) {
  const auto code = static_cast<SpawnerCode>(spawner.kind);
  // The table has room for one spawner code per object, so the second codes for ovens and bears
  // are matched here.
  if (code == SpawnerCode::kClosedOven) return id == Placeable::kOven;
  if (code == SpawnerCode::kToughBear) return id == Placeable::kBear;
  if (code == SpawnerCode::kChoice) {
    return (id == Placeable::kClaw && HasDigit(spawner, "6")) || (id == Placeable::kBear && HasDigit(spawner, "789"));
  }
  // Rows that no spawner brings hold kNone themselves, so without the first test a kNone spawner
  // would match them all.
  return code != SpawnerCode::kNone && code == InfoOf(id).spawner;
}

}  // namespace

LevelSurvey::LevelSurvey(MapData level) : level_(std::move(level)) {
  // Must come first: CodeAt uses the size of the first grid to tell which cells are on the board.
  for (Grid<int>& grid : holders_) grid.Reset(level_.width, level_.height);
  for (const Cell cell : holders_[0].cells(Scan::kRowsDown)) {
    if (IsPlayable(cell)) playable_.push_back(cell);
  }
  for (const EntryList list : kObjectLists) {
    for (const ObjElement& entry : level_.*list) {
      if (const std::optional<Placeable> id = PlaceableOf(list, entry)) Note(*id, entry);
    }
  }
}

void LevelSurvey::Note(Placeable id, const ObjElement& entry) {
  objects_.push_back({id, entry, FootprintOf(id, entry)});
  Grid<int>& holders = holders_[static_cast<int>(InfoOf(id).storey)];
  for (const Cell cell : objects_.back().cells) {
    // The size after the push is the index plus one, which leaves 0 for an empty cell: the first
    // object is stored as 1. If two objects of a storey share a cell, the later one holds it,
    // though Count still counts both.
    if (holders.Contains(cell)) holders[cell] = static_cast<int>(objects_.size());
  }
}

CellCode LevelSurvey::CodeAt(Cell cell) const {
  return holders_[0].Contains(cell) ? level_.boradData[level_.IndexOf(cell)] : CellCode::kBlocker;
}

bool LevelSurvey::IsEntry(Cell cell) const {
  return IsPlayable(cell) && (cell.c == level_.height - 1 || CodeAt(cell.above()) == CellCode::kMaskedHole);
}

bool LevelSurvey::IsResting(Cell cell) const {
  // Gaps are passed over, so a playable cell beyond them still lets the piece fall. The loop ends
  // at the board's edge at the latest, where CodeAt gives a blocker.
  Cell below = cell.below();
  while (CodeAt(below) == CellCode::kGap) below = below.below();
  return IsPlayable(cell) && (!IsPlayable(below) || IsPermanent(below));
}

bool LevelSurvey::IsExit(Cell cell) const {
  return std::ranges::any_of(level_.objTp,
                             [&](const ObjElement& mark) { return mark.type == kExitEntry && mark.cell() == cell; });
}

const PlacedObject* LevelSurvey::At(Storey storey, Cell cell) const {
  const int holder = holders_[static_cast<int>(storey)].ValueOr(cell);
  return holder > 0 ? &objects_[holder - 1] : nullptr;
}

bool LevelSurvey::Holds(Placeable id, Cell cell) const {
  const PlacedObject* object = At(InfoOf(id).storey, cell);
  return object && object->id == id;
}

const PlacedObject* LevelSurvey::BodyAt(Cell cell) const {
  const PlacedObject* obstacle = At(Storey::kObstacle, cell);
  return obstacle ? obstacle : At(Storey::kPiece, cell);
}

bool LevelSurvey::IsPermanent(Cell cell) const {
  const PlacedObject* obstacle = At(Storey::kObstacle, cell);
  return obstacle && obstacle->info().Is(PlaceableInfo::kPermanent);
}

bool LevelSurvey::IsOpen(Cell cell) const {
  // No body at all also counts as open, while a placed empty cell does not. Cages are not looked
  // at.
  const PlacedObject* body = BodyAt(cell);
  return IsPlayable(cell) && (!body || body->id == Placeable::kPlain) && !At(Storey::kCover, cell);
}

bool LevelSurvey::IsMovable(Cell cell) const {
  // A cell without a placed piece can pass, which is why FixedMoveBetween asks for the piece as
  // well.
  return IsPlayable(cell) && !At(Storey::kObstacle, cell) && !At(Storey::kCover, cell) && !At(Storey::kCage, cell) &&
         !Holds(Placeable::kEmptyCell, cell);
}

PieceColor LevelSurvey::FixedColor(Cell cell) const {
  // A cage does not rule a piece out here: it cannot be swapped, but its colour still counts for a
  // match.
  const bool can_match = Holds(Placeable::kPlain, cell) && !At(Storey::kCover, cell);
  return can_match ? ColorFromCode(At(Storey::kPiece, cell)->entry.type) : PieceColor::kNone;
}

std::vector<const PlacedObject*> LevelSurvey::All(Placeable id) const {
  std::vector<const PlacedObject*> found;
  for (const PlacedObject& object : objects_) {
    if (object.id == id) found.push_back(&object);
  }
  return found;
}

std::optional<int> LevelSurvey::Wanted(TargetType type) const {
  const auto target = std::ranges::find(level_.targets, type, &Target::type);
  return target == level_.targets.end() ? std::nullopt : std::optional(target->num);
}

bool LevelSurvey::Creates(CreatorCode code) const {
  return std::ranges::any_of(level_.creators,
                             [&](const Creator& creator) { return creator.k == code && creator.v > 0; });
}

int LevelSurvey::Brought(Placeable id) const {
  if (InfoOf(id).creator && Creates(*InfoOf(id).creator)) return kUnlimited;
  int total = 0;
  for (const ObjElement& spawner : level_.objSetup) {
    if (!Spawns(spawner, id)) continue;
    const int allowance = ParseEntryNumber(spawner.specified).value_or(0);
    // A choice spawner's text lists digits, not an amount, so it is never added up. For the others
    // "5" and "3" make 8, while a single "0" or unreadable text makes the whole answer unlimited.
    if (allowance <= 0 || spawner.kind == static_cast<int>(SpawnerCode::kChoice)) return kUnlimited;
    total += allowance;
  }
  return total;
}

// Counts only colours that keep coming in; plain pieces placed at the start do not matter.
bool LevelSurvey::HasColor(PieceColor color) const {
  if (color == PieceColor::kNone) return false;
  if (Creates(static_cast<CreatorCode>(color)) || (color == PieceColor::kPink && Has(Placeable::kMagicHat)))
    return true;
  return std::ranges::any_of(level_.objSetup, [&](const ObjElement& spawner) {
    const bool choice = spawner.kind == static_cast<int>(SpawnerCode::kChoice);
    if (choice && spawner.specified.empty()) return color == PieceColor::kPink;
    // Works while colour codes have a single digit, as HasDigit looks for each character on its
    // own.
    return (choice || spawner.kind == 0) && HasDigit(spawner, std::to_string(static_cast<int>(color)));
  });
}

int LevelSurvey::CurtainsWant(TargetType type) const {
  int total = 0;
  for (const PlacedObject* cell : All(Placeable::kCurtain)) {
    const std::optional<CurtainPlan> plan = ParseCurtainText(cell->entry.specified);
    // Curtain entries whose text gives no plan add nothing.
    if (plan && plan->wants == type) total += plan->count;
  }
  return total;
}

int LevelSurvey::Supply(TargetType type) const {
  using enum Placeable;
  // Colours have no rows in the table and are settled first: either they keep coming or the supply
  // is 0.
  if (ColorOf(type) != PieceColor::kNone) return HasColor(ColorOf(type)) ? kUnlimited : 0;
  switch (type) {
    // A layer that is spread overwrites its target with a recount.
    case TargetType::kGrassFloor:
      if (Has(kGrassBlock)) return kUnlimited;
      break;
    case TargetType::kPinkGrass:
      return Supply(TargetType::kFlowerPot) > 0 ? kUnlimited : 0;
    case TargetType::kJam:
      if (Supply(TargetType::kHoneyBottle) > 0) return kUnlimited;
      break;
    case TargetType::kCarpet:
      if (!Has(kCarpet) && !Has(kJamBox)) return 0;
      // Counts the cells still to be covered: of 60 playable cells, 10 with carpet and 2 others
      // under permanent obstacles leave 48.
      return std::ranges::count_if(playable_, [&](Cell cell) { return !Holds(kCarpet, cell) && !IsPermanent(cell); });
    case TargetType::kShell:
      // Spawned shells count only as far as curtains want them, but placed ones always do. With 4
      // placed and 10 brought, curtains that want 9 give 9, 20 give 14 and 2 give 4.
      return std::max(Count(kShell), std::min(Count(kShell) + Brought(kShell), CurtainsWant(type)));
    case TargetType::kChick:
      // Without a chick on the board the houses set the limit: two of them give 6.
      return Has(kChick) ? kUnlimited : kChicksPerHouse * Count(kChickHouse);
    case TargetType::kBubbleGun:
      // A gun is written as several parts, so only its head is counted.
      return std::ranges::count(All(kBubbleGun), static_cast<int>(TrackPart::kHead),
                                [](const PlacedObject* part) { return part->entry.type; });
    default:
      break;
  }

  int total = 0;
  for (const PlaceableInfo& info : AllPlaceables()) {
    if (info.target != type) continue;
    // The yield applies to placed objects, and each one brought in counts once: three cabinets at
    // 10 give 30. An endless object has to be on the board to make the supply unlimited.
    total +=
        info.Is(PlaceableInfo::kEndless) && Has(info.id) ? kUnlimited : info.yield * Count(info.id) + Brought(info.id);
  }
  // Several unlimited parts can add up to more than kUnlimited, so the sum is cut back to it.
  return std::min(total, kUnlimited);
}

}  // namespace orvane
