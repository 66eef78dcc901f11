/*
 * Puts a level's pieces, exits and spawners on the board. For pieces, an entry of kind 0 is a
 * colour, a special, a coin or an empty cell, and other kinds are looked up as items. The helpers
 * for pieces return whether they could use the entry, those for spawners return a text with the
 * problem, and the three public functions do the reporting. These check the cell before a helper
 * indexes a grid with it.
 */
#include <algorithm>

#include "board/game_control.h"
#include "board/model/level_text.h"
#include "board/setup/object_placement.h"
#include "engine/scene/scene.h"

namespace orvane {
namespace {

constexpr std::string_view kOutside = "its cell is outside the board";

/// The item that an entry of a kind above 0 stands for; nothing when it names none.
std::optional<ItemRecipe> ItemOf(const ObjElement& entry) {
  const auto kind = static_cast<PieceKind>(entry.kind);
  switch (kind) {
    case PieceKind::kTrinket:
      // The type is one more than the colour's code: type 3 is a tea cup with code 2. A type whose
      // code names no colour means the claw.
      if (ColorFromCode(entry.type - 1) == PieceColor::kNone) return ItemRecipe{ItemForm::kClaw};
      return ItemRecipe{ItemForm::kTeaCup, entry.type - 1};
    case PieceKind::kBreakable:
      return ItemRecipe{entry.type == 1 ? ItemForm::kVase : ItemForm::kShell};
    case PieceKind::kTraveller:
      return ItemRecipe{entry.type == 1 ? ItemForm::kChick : ItemForm::kMonster};
    case PieceKind::kBear:
      // Levels from 1 to kToughestBear are accepted, both ends included.
      if (entry.level < 1 || entry.level > kToughestBear) return std::nullopt;
      return ItemRecipe{ItemForm::kBear, entry.level};
    case PieceKind::kOven:
      return ItemRecipe{ItemForm::kOven, entry.level};
    case PieceKind::kPropsBag:
      // The test asks whether there is a number, not whether it is above 0. Empty text gives a bag
      // with choices 0, while text that cannot be read gives no item.
      if (const auto choices = entry.specified.empty() ? 0 : ParseEntryNumber(entry.specified)) {
        return ItemRecipe{ItemForm::kPropsBag, *choices};
      }
      return std::nullopt;
    case PieceKind::kRingBox:
      return ItemRecipe{ItemForm::kRingBox};
    case PieceKind::kFlowerPot:
      return ItemRecipe{ItemForm::kFlowerPot};
    case PieceKind::kRock:
      return ItemRecipe{ItemForm::kRock};
    case PieceKind::kLantern:
      return ItemRecipe{ItemForm::kLantern};
    case PieceKind::kPizzaBox:
      return ItemRecipe{ItemForm::kPizzaBox};
    case PieceKind::kHoneyBottle:
      return ItemRecipe{ItemForm::kHoneyBottle};
    case PieceKind::kRocketBox:
      return ItemRecipe{ItemForm::kRocketBox};
    default:
      return std::nullopt;
  }
}

// An entry that names no item returns before the board is touched, so the caller can report it
// without undoing anything.
bool PlaceItem(GameControl& board, const ObjElement& entry) {
  const std::optional<ItemRecipe> item = ItemOf(entry);
  if (!item) return false;
  board.CreateItem(entry.cell(), *item);
  if (static_cast<PieceKind>(entry.kind) == PieceKind::kTraveller) {
    // A traveller raises both counters together, at the moment it is placed.
    ++board.m_curNutNums;
    ++board.m_existNutNums;
  }
  return true;
}

bool PlacePlain(GameControl& board, const ObjElement& entry) {
  const auto type = static_cast<PlainEntry>(entry.type);
  const auto extra = static_cast<ExtraEntry>(entry.level);
  // Colours are tried first, so the special and extra types count only where the number names no
  // colour.
  if (const PieceColor color = ColorFromCode(entry.type); color != PieceColor::kNone) {
    board.CreateElement(entry.cell(), color);
  } else if (type == PlainEntry::kSpecial && entry.level >= 0 &&
             entry.level < static_cast<int>(SpecialType::Fly_Clear)) {
    // Levels start at 0 and codes at 1: level 0 becomes code 1, and the highest level let through,
    // one below Fly_Clear, becomes Fly_Clear's own number.
    board.CreateSpecial(entry.cell(), SpecialFromCode(entry.level + 1));
  } else if (type == PlainEntry::kExtra && extra == ExtraEntry::kCoin) {
    board.CreateItem(entry.cell(), {ItemForm::kCoin});
  } else if (type == PlainEntry::kExtra && extra == ExtraEntry::kEmptyCell) {
    // No object is made here; the cell itself is marked.
    board.ChessBoard_Arr[entry.cell()] = CellCode::kStartsEmpty;
  } else {
    return false;
  }
  return true;
}

bool NamesColor(int digit) { return ColorFromCode(digit) != PieceColor::kNone; }

/// Gives what is wrong with the entry, or nothing.
std::string_view PlaceSequence(GameControl& board, const ObjElement& entry) {
  // Empty text is no problem and leaves the cell without a sequence.
  if (entry.specified.empty()) return {};
  // Stored before the digits are checked, so a sequence with a bad digit still takes effect and
  // the returned text is just a warning.
  board.CycleData_Arr[entry.cell()].emplace(entry.specified);
  const bool all_colors = std::ranges::all_of(entry.specified, [](char digit) { return NamesColor(digit - '0'); });
  return all_colors ? "" : "one of the level's colours comes for each digit that names none";
}

/// Gives what is wrong with the entry, or nothing.
std::string_view PlaceSpawner(GameControl& board, const ObjElement& entry) {
  const auto spawner = static_cast<SpawnerCode>(entry.kind);
  // The comparison relies on the order of the enumerators: what lies between kNone and kToughBear,
  // both included, is accepted.
  if (spawner < SpawnerCode::kNone || spawner > SpawnerCode::kToughBear) return "it names no spawner";
  const std::optional<int> setting = entry.specified.empty() ? 0 : ParseEntryNumber(entry.specified);
  if (!setting) return "its text is no number";

  board.Only_Arr[entry.cell()] = spawner;
  // Both empty text and a written 0 mean that there is no limit.
  board.OnlySpecified_Arr[entry.cell()] = *setting == 0 ? kNoSpawnLimit : *setting;
  const auto names_special = [](int digit) { return SpecialFromCode(digit) != SpecialType::No_Clear; };
  // Only the spawner of specials has its setting read digit by digit. As with sequences, the
  // spawner is already in place by now, and a bad digit is reported without removing it.
  const bool bad_digit =
      spawner == SpawnerCode::kSpecial && !std::ranges::all_of(ChoiceDigits(*setting), names_special);
  return bad_digit ? "one of the level's colours comes for each digit that names no special" : "";
}

}  // namespace

void PlacePieces(GameControl& board, const std::vector<ObjElement>& objBoxes) {
  for (const ObjElement& entry : objBoxes) {
    // Checked afresh for each entry, so when two entries name one cell, the second is reported if
    // the first has filled it.
    if (!board.IsVacant(entry.cell())) {
      board.ReportBadEntry("objBoxes", entry, "its cell is not free");
    } else if (!(entry.kind == 0 ? PlacePlain(board, entry) : PlaceItem(board, entry))) {
      board.ReportBadEntry("objBoxes", entry, "it names no piece");
    }
  }
}

void PlaceExits(GameControl& board, const std::vector<ObjElement>& objTp) {
  for (const ObjElement& entry : objTp) {
    // Entries of another type in this list are passed over without a report.
    if (entry.type != kExitEntry) continue;
    if (!board.CheckAvail(entry.cell())) {
      board.ReportBadEntry("objTp", entry, kOutside);
    } else if (!std::exchange(board.NutEnd_Arr[entry.cell()], true)) {
      // The exchange sets the cell's flag and gives its old value, so a second entry for the same
      // cell spawns no second exit.
      Spawn("game_prefabs/exitObj", board.m_cageRoot).SetPosition(board.GetPoint(entry.cell()));
    }
  }
}

void PlaceSpawners(GameControl& board, const std::vector<ObjElement>& objSetup) {
  for (const ObjElement& entry : objSetup) {
    const auto place = entry.kind == 0 ? PlaceSequence : PlaceSpawner;
    // The cell is tested first because both helpers index the board's grids with it at once.
    const std::string_view problem = board.CheckAvail(entry.cell()) ? place(board, entry) : kOutside;
    if (!problem.empty()) board.ReportBadEntry("objSetup", entry, problem);
  }
}

}  // namespace orvane
