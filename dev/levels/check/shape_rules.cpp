// The board itself: its size, how it fills, where things may stand and whether it can be played.

#include <algorithm>

#include "board/model/match_shape.h"
#include "board/model/outline.h"
#include "dev/levels/check/rules.h"
#include "dev/levels/model/numbering.h"

namespace orvane {
namespace {

// Checks the board itself and the state in which play starts. CheckFrame comes first and works on
// the bare MapData, stopping at its first broken rule. CheckShape then works on a LevelSurvey and
// gathers all it finds: it tests settings, creators and entries, then whether new pieces reach the
// cells, whether objects fit without sharing, whether placed pieces lie still, whether the free
// area allows a move, and whether spawners, exits and bags are well formed.
constexpr int kFewestColors = 3;
/// Up to eight of them are turned into the specials that the player brings.
constexpr int kFewestPlainPieces = 9;
constexpr int kRoomForSpecials = 16;
constexpr size_t kLongestChoice = 4;
constexpr std::array kSides = {kStepLeft, kStepRight, kStepUp, kStepDown};

bool IsMadeOf(std::string_view text, std::string_view digits) { return text.find_first_not_of(digits) == text.npos; }

Cell AboveGaps(const LevelSurvey& survey, Cell cell) {
  do {
    cell = cell.above();
  } while (survey.CodeAt(cell) == CellCode::kGap);
  return cell;
}

/// Once everything that can go has gone, a new piece must be able to reach every cell.
void CheckFilling(const LevelSurvey& survey, Findings& findings) {
  // Each cell reads the results of cells above it, so playable() must give upper cells before
  // lower ones. In another order a cell would read a result that is not worked out yet.
  Grid<bool> fills(survey.level().width, survey.level().height);
  // A piece that lies over a gap only ever goes straight down.
  const auto slides_from = [&](Cell cell) {
    return fills.ValueOr(cell) && survey.CodeAt(cell.below()) != CellCode::kGap;
  };
  for (const Cell cell : survey.playable()) {
    // It is never marked as filled, so the cells below it must get their pieces from elsewhere.
    if (survey.IsPermanent(cell)) continue;
    const Cell source = AboveGaps(survey, cell);
    fills[cell] = survey.IsEntry(cell) || fills.ValueOr(source);
    // With a gap in between, a piece can only fall straight, so no slide is tried. Right below an
    // unfilled cell, such as a permanent obstacle, a piece may still slide in from the upper left
    // or right.
    if (source != cell.above()) {
      findings.Require(fills[cell], cell, "nothing can come down the gap above it");
    } else if (!fills[cell]) {
      fills[cell] = slides_from(source.left()) || slides_from(source.right());
      findings.Require(fills[cell], cell, "no new piece can reach it");
    }
  }
}

void CheckFootprints(const LevelSurvey& survey, Findings& findings) {
  for (const PlacedObject& object : survey.objects()) {
    const Storey storey = object.info().storey;
    const auto all_cells = [&](const auto& test) { return std::ranges::all_of(object.cells, test); };
    if (!findings.Require(all_cells([&](Cell cell) { return survey.IsPlayable(cell); }), object,
                          "lies off the board")) {
      // One finding is enough: the sharing test is left out for an object off the board.
      continue;
    }
    // The survey gives one object for a storey and cell, so if two claim the same place, at least
    // one of them does not find itself there. A piece also needs the obstacle storey empty, and a
    // bed curtain the cover storey.
    const auto is_alone = [&](Cell cell) {
      return survey.At(storey, cell) == &object && (storey != Storey::kPiece || !survey.At(Storey::kObstacle, cell)) &&
             (object.id != Placeable::kBedCurtain || !survey.At(Storey::kCover, cell));
    };
    findings.Require(all_cells(is_alone), object, "shares a cell with another object");
  }
}

void CheckPlacedPieces(const LevelSurvey& survey, Findings& findings) {
  for (const Cell cell : survey.playable()) {
    const PieceColor color = survey.FixedColor(cell);
    if (color == PieceColor::kNone) continue;
    const MatchShape shape(cell, [&](Cell other) { return survey.FixedColor(other) == color; });
    findings.Require(!shape.matches(), cell, "placed pieces form a line or a square");
  }
  for (const PlacedObject* empty : survey.All(Placeable::kEmptyCell)) {
    const Cell above = AboveGaps(survey, empty->entry.cell());
    // An empty cell above counts as a hold because this loop checks that one too: in a column of
    // empty cells, the topmost must have a real hold over it. Gaps are skipped, since pieces fall
    // through them.
    const bool held = !survey.IsPlayable(above) || survey.At(Storey::kObstacle, above) ||
                      survey.Holds(Placeable::kEmptyCell, above) || survey.Holds(Placeable::kCage, above) ||
                      survey.Holds(Placeable::kCurtain, above);
    findings.Require(!survey.IsEntry(empty->entry.cell()) && held, *empty, "would fill at once");
  }
}

/// Whether the cells could hold a match that a swap with a neighbour completes.
bool CanBeCompleted(const LevelSurvey& survey, const std::vector<Cell>& shape) {
  const auto can_swap = [&](Cell cell) { return survey.IsOpen(cell) && survey.IsMovable(cell); };
  // The neighbour must lie outside the shape, as a swap inside it brings in no new piece.
  const auto can_be_filled = [&](Cell cell) {
    return can_swap(cell) && std::ranges::any_of(kSides, [&](Cell side) {
             return can_swap(cell + side) && std::ranges::count(shape, cell + side) == 0;
           });
  };
  // All cells must be open to hold the match, but one that can take its piece from outside is
  // enough. In a row of three, a movable middle cell with an open, movable cell above it will do.
  return std::ranges::all_of(shape, [&](Cell cell) { return survey.IsOpen(cell); }) &&
         std::ranges::any_of(shape, can_be_filled);
}

void CheckFreeArea(const LevelSurvey& survey, Findings& findings) {
  const auto has_room_for_line = [&](int length) {
    return std::ranges::any_of(survey.playable(), [&](Cell cell) {
      const CellRange row(cell, length, 1);
      const CellRange column(cell, 1, length);
      return CanBeCompleted(survey, {row.begin(), row.end()}) || CanBeCompleted(survey, {column.begin(), column.end()});
    });
  };
  const int open = std::ranges::count_if(survey.playable(), [&](Cell cell) { return survey.IsOpen(cell); });
  findings.Require(open >= kFewestPlainPieces, "the board opens with fewer than 9 plain pieces");
  findings.Require(has_room_for_line(3), "the free area allows no move");

  // Such an object counts whether it lies on the board or comes with the refill. A line of four is
  // asked for on top of the 16 open cells, since scattered cells need not allow one.
  const bool needs_specials = std::ranges::any_of(AllPlaceables(), [&](const PlaceableInfo& info) {
    return info.Is(PlaceableInfo::kNeedsSpecials) && (survey.Has(info.id) || survey.Refills(info.id));
  });
  findings.Require(!needs_specials || (open >= kRoomForSpecials && has_room_for_line(4)),
                   "there is no room to build the specials that its objects need");
}

void CheckSpawners(const LevelSurvey& survey, Findings& findings) {
  const std::vector<ObjElement>& spawners = survey.level().objSetup;
  for (const ObjElement& spawner : spawners) {
    const auto require = [&](bool holds, std::string_view rule) { findings.Require(holds, spawner.cell(), rule); };
    const auto code = static_cast<SpawnerCode>(spawner.kind);
    const std::string& text = spawner.specified;
    require(survey.IsEntry(spawner.cell()), "a spawner or sequence stands on no entry cell");
    // The count includes the spawner itself, and each one of a pair is reported.
    require(std::ranges::count(spawners, spawner.cell(), &ObjElement::cell) == 1, "two spawners share it");
    require(code >= SpawnerCode::kNone && code <= SpawnerCode::kToughBear, "the spawner's code is unknown");
    // kNone and kSpecial carry colour digits, the others a plain number or nothing. Of these two,
    // only kSpecial may leave its digits out.
    if (code == SpawnerCode::kNone || code == SpawnerCode::kSpecial) {
      require(IsMadeOf(text, "12345") && (code == SpawnerCode::kSpecial || !text.empty()), "its digits must be 1 to 5");
    } else {
      require(IsMadeOf(text, "0123456789"), "the spawner's text is no number");
    }
    // kNone has no limit here: "123451" passes with it, but is too long for kSpecial.
    if (code == SpawnerCode::kChoice || code == SpawnerCode::kSpecial) {
      require(text.size() <= kLongestChoice, "a choice has more than four digits");
    }
  }
  for (const ObjElement& exit : survey.level().objTp) {
    findings.Require(exit.type == kExitEntry && survey.IsPlayable(exit.cell()), exit.cell(),
                     "an exit needs type 2 and a cell of the board");
  }
  // BadField has no rule for a bag's text, so it is judged here. An empty one passes.
  for (const PlacedObject* bag : survey.All(Placeable::kPropsBag)) {
    const std::string& text = bag->entry.specified;
    findings.Require(IsMadeOf(text, "12345") && text.size() <= kLongestChoice, *bag, "needs up to four digits 1 to 5");
  }
}

}  // namespace

bool CheckFrame(const MapData& level, Findings& findings) {
  const auto is_cell_code = [](CellCode code) { return code >= CellCode::kBlocker && code <= CellCode::kPlayable; };
  // The order matters, as && stops at the first broken rule: the product is taken only of a size
  // within the limits, the codes are looked at only when their number fits (99 for 9 by 11), and
  // the outline is worked out only from known codes.
  return findings.Require(
             level.width >= 1 && level.width <= kWidestBoard && level.height >= 1 && level.height <= kHighestBoard,
             "the board must be at most 9 by 11") &&
         findings.Require(std::ssize(level.boradData) == level.width * level.height,
                          "boradData does not fit the size") &&
         findings.Require(std::ranges::all_of(level.boradData, is_cell_code), "boradData has an unknown code") &&
         findings.Require(level.groundData == BoardOutlineCodes(level), "groundData is not the board's outline");
}

void CheckShape(const LevelSurvey& survey, Findings& findings) {
  const MapData& level = survey.level();
  findings.Require(level.mode == 0, "mode must be 0");
  findings.Require(level.difficulty >= kNormalDifficulty && level.difficulty <= kSuperHardDifficulty,
                   "the difficulty must be 0 to 2");
  findings.Require(level.move >= kFewestMoves && level.move <= kMostMoves, "the moves must be 15 to 40");
  for (const Creator& creator : level.creators) {
    findings.Require(creator.k >= CreatorCode::kRed && creator.k <= CreatorCode::kHoneyBottle, "a creator is unknown");
    findings.Require(creator.v <= kTopCreatorWeight, "a creator's weight is above 100000");
  }
  // A colour and its creator share one number, so the cast finds the creator of a colour.
  const auto is_created = [&](PieceColor color) { return survey.Creates(static_cast<CreatorCode>(color)); };
  findings.Require(std::ranges::count_if(kPieceColors, is_created) >= kFewestColors, "there are fewer than 3 colours");
  for (const EntryList list : kObjectLists) {
    for (const ObjElement& entry : level.*list) {
      findings.Require(PlaceableOf(list, entry).has_value(), entry.cell(), "an entry places nothing");
    }
  }
  CheckFilling(survey, findings);
  CheckFootprints(survey, findings);
  CheckPlacedPieces(survey, findings);
  CheckFreeArea(survey, findings);
  CheckSpawners(survey, findings);
}

}  // namespace orvane
