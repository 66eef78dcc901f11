#pragma once

#include <string>
#include <vector>

#include "dev/levels/model/survey.h"

namespace orvane {

/// What sets one entry apart from the others of its placeable. A 0 takes the placeable's first type or level.
struct EntryDetails {
  int type = 0;
  int level = 0;
  std::string specified;
};

/// A level that is being drawn up. It can be asked about itself at every stage.
class LevelDraft : public LevelSurvey {
 public:
  /// An empty board. In its rows, top row first, the sketch letters for "no cell" count and all others are playable.
  explicit LevelDraft(const std::vector<std::string>& rows);

  /// Whether the whole footprint is playable and has nothing of its storey, a piece and an obstacle being one storey.
  bool HasRoom(Placeable id, Cell cell, const EntryDetails& details = {}) const;
  void Place(Placeable id, Cell cell, const EntryDetails& details = {});
  void PlaceSpecial(SpecialType special, Cell cell);
  void AddSpawner(SpawnerCode code, Cell cell, std::string specified = {});
  void AddExit(Cell cell);
  void AddCreator(CreatorCode code, int weight) { level_.creators.push_back({code, weight}); }
  /// A second call for a type changes its count.
  void Want(TargetType type, int count);

  /// With its lists in the editor's order.
  MapData Finish(int moves, int difficulty) const;

 private:
  void Add(Placeable id, const ObjElement& entry);
};

}  // namespace orvane
