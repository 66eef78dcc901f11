#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/model/grid.h"
#include "dev/levels/model/mechanics.h"

namespace orvane {

/// One entry of a level, with what it is and the cells that it takes.
struct PlacedObject {
  Placeable id;
  ObjElement entry;
  std::vector<Cell> cells;

  const PlaceableInfo& info() const { return InfoOf(id); }
};

/// A level with its entries laid out cell by cell, so that the maker and the checker can ask about it without a game.
class LevelSurvey {
 public:
  /// Stands for a supply without limit.
  static constexpr int kUnlimited = 1'000'000;

  /// The level's code arrays must fit its size.
  explicit LevelSurvey(MapData level);

  const MapData& level() const { return level_; }
  const std::vector<PlacedObject>& objects() const { return objects_; }
  /// Top row first, as the files list their entries.
  const std::vector<Cell>& playable() const { return playable_; }

  /// A cell outside the board is a blocker.
  CellCode CodeAt(Cell cell) const;
  bool IsPlayable(Cell cell) const { return CodeAt(cell) == CellCode::kPlayable; }
  /// New pieces come in here.
  bool IsEntry(Cell cell) const;
  /// A piece that falls here goes no further down its column.
  bool IsResting(Cell cell) const;
  bool IsExit(Cell cell) const;

  const PlacedObject* At(Storey storey, Cell cell) const;
  bool Holds(Placeable id, Cell cell) const;
  /// Its piece or its obstacle.
  const PlacedObject* BodyAt(Cell cell) const;
  bool IsPermanent(Cell cell) const;
  /// Holds a plain piece at the start, outside curtains, roofs and jam.
  bool IsOpen(Cell cell) const;
  /// Its piece can be swapped at the start.
  bool IsMovable(Cell cell) const;
  /// Of a placed plain piece that can match; otherwise kNone.
  PieceColor FixedColor(Cell cell) const;

  std::vector<const PlacedObject*> All(Placeable id) const;
  int Count(Placeable id) const { return static_cast<int>(All(id).size()); }
  bool Has(Placeable id) const { return Count(id) > 0; }
  std::optional<int> Wanted(TargetType type) const;
  bool Creates(CreatorCode code) const;
  /// A creator or a spawner without a limit brings it.
  bool Refills(Placeable id) const { return Brought(id) >= kUnlimited; }
  bool HasColor(PieceColor color) const;
  /// The most that the level can count for a target.
  int Supply(TargetType type) const;
  /// What the curtains want of it, together.
  int CurtainsWant(TargetType type) const;

 protected:
  void Note(Placeable id, const ObjElement& entry);

  MapData level_;

 private:
  static constexpr int kStoreys = 5;

  /// How many of an item the refill can add.
  int Brought(Placeable id) const;

  std::vector<PlacedObject> objects_;
  std::vector<Cell> playable_;
  /// By storey: one more than the object's index, or 0.
  std::array<Grid<int>, kStoreys> holders_;
};

/// The lists whose entries place objects.
inline constexpr std::array kObjectLists = {&MapData::objFloor, &MapData::objObstacles, &MapData::objBigObstacles,
                                            &MapData::objBoxes, &MapData::objCage,      &MapData::objRubber};

}  // namespace orvane
