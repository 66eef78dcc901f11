/*
 * Holds the level being edited as board codes plus one grid of optional objects for each layer,
 * and converts it from and to MapData. Problem must pass a file's level before the constructor
 * takes it, because the constructor indexes the lists without checks. Opened objects go through
 * Place like those from the brush, so the same rules on shared cells, recorded values and mark
 * numbers apply to both. Painting a code renews the ground outline, which objects do not affect.
 */
#include "tools/editor/level_document.h"

#include <algorithm>

#include "board/model/outline.h"

namespace orvane {
namespace {

using enum ObjectType;

struct LayerList {
  ObjectType layer;
  std::vector<ObjElement> MapData::* list;
};

// In the order in which an opened file's objects are placed.
constexpr LayerList kLayerLists[] = {
    {BOX, &MapData::objBoxes},
    {FLOOR, &MapData::objFloor},
    {OBSTACLE, &MapData::objObstacles},
    {BIGOBSTACLE, &MapData::objBigObstacles},
    {PaoPao, &MapData::objPaoPao},
    {CAGE, &MapData::objCage},
    {GRASS, &MapData::objGrass},
    {RUBBER, &MapData::objRubber},
    {ICE, &MapData::objIce},
    {TP, &MapData::objTp},
    {SETUP, &MapData::objSetup},
};

/// What the delete toggle takes off a cell: an obstacle brush takes both sizes of obstacle.
std::vector<ObjectType> DeletedTogether(ObjectType layer) {
  if (layer == OBSTACLE || layer == BIGOBSTACLE) return {OBSTACLE, BIGOBSTACLE};
  return {layer};
}

/// What placing removes first: a cell holds one of piece and obstacle, and one of cage and bubble.
std::vector<ObjectType> Rivals(ObjectType layer) {
  // The layer itself is always in the result, so placing also replaces an object of the same
  // layer.
  if (layer == BOX || layer == OBSTACLE || layer == BIGOBSTACLE) return {BOX, OBSTACLE, BIGOBSTACLE};
  if (layer == CAGE || layer == PaoPao) return {CAGE, PaoPao};
  return {layer};
}

/// Each layer records only some of the brush's values.
ObjElement Recorded(ObjectType layer, ObjElement object) {
  // Marks keep their level, because Place has just put their number there.
  if (layer == PaoPao || layer == TP) object.kind = 0;
  if (layer == PaoPao || layer == RUBBER || layer == ICE) object.type = 1;
  if (layer == GRASS || layer == SETUP) object.type = object.level = 0;
  if (layer == GRASS || layer == ICE || layer == TP) object.specified.clear();
  return object;
}

template <class T>
bool Within(T value, T min, T max) {
  return value >= min && value <= max;
}

}  // namespace

// The layers must exist before ToLevel runs, since it looks up every one with at(), which throws
// for a missing key.
LevelDocument::LevelDocument(int width, int height) : BoradData(width, height, CellCode::kPlayable) {
  for (const LayerList& entry : kLayerLists) layers_[entry.layer].Reset(width, height);
  GroundDataList = BoardOutlineCodes(ToLevel());
}

LevelDocument::LevelDocument(const MapData& level) : LevelDocument(level.width, level.height) {
  // Codes above kPlayable become kPlayable.
  for (const Cell cell : cells()) BoradData[cell] = std::min(level.boradData[level.IndexOf(cell)], CellCode::kPlayable);
  // The file's own ground codes replace the computed outline and stay until the next PaintCode.
  std::copy_n(level.groundData.begin(), GroundDataList.size(), GroundDataList.begin());
  for (const auto& [layer, list] : kLayerLists) {
    std::vector<ObjElement> entries = level.*list;
    // Place numbers marks anew as they arrive, so they must come in their recorded order. Two
    // "Down" marks at levels 3 and 5 keep their order but get consecutive numbers.
    if (layer == TP) std::ranges::stable_sort(entries, {}, &ObjElement::level);
    for (const ObjElement& entry : entries) Place(layer, entry);
  }
}

// The size comes first because the later checks build on it. A 9 by 8 board needs 72 board codes
// and 90 ground codes, one more each way. Longer lists pass, and the constructor ignores the
// surplus.
std::optional<std::string> LevelDocument::Problem(const MapData& level) {
  const int width = level.width;
  const int height = level.height;
  if (!Within(width, kFewestCells, kMostColumns) || !Within(height, kFewestCells, kMostRows)) return "size";
  if (!Within(level.difficulty, kNormalDifficulty, kSuperHardDifficulty)) return "difficulty";
  if (std::ssize(level.boradData) < width * height || std::ranges::min(level.boradData) < CellCode::kBlocker) {
    return "boradData";
  }
  if (std::ssize(level.groundData) < (width + 1) * (height + 1)) return "groundData";
  for (const Target& target : level.targets) {
    if (!Within(target.type, TargetType::kNone, TargetType::kBedCurtain)) return "targets";
  }
  for (const Creator& creator : level.creators) {
    if (!Within(creator.k, CreatorCode::kRed, CreatorCode::kHoneyBottle)) return "creators";
  }
  for (const auto& [layer, list] : kLayerLists) {
    for (const ObjElement& entry : level.*list) {
      if (!Within(entry.x, 0, width - 1) || !Within(entry.y, 0, height - 1)) return "an object's cell";
      if (layer == TP && !Within(entry.type, 0, kExitEntry)) return "objTp";
    }
  }
  return std::nullopt;
}

// Objects come out in the order of the cells, not in the order in which they were placed.
std::vector<ObjElement> LevelDocument::objects(ObjectType layer) const {
  std::vector<ObjElement> found;
  for (const Cell cell : cells()) {
    if (const auto& object = layers_.at(layer)[cell]) found.push_back(*object);
  }
  return found;
}

void LevelDocument::PaintCode(Cell cell, CellCode code) {
  BoradData[cell] = code;
  GroundDataList = BoardOutlineCodes(ToLevel());
}

// Grass and marks leave an occupied cell as it is, so a second press on a mark does not use up a
// number. Exits have no counter and get level 0.
void LevelDocument::Place(ObjectType layer, ObjElement object) {
  const Cell cell = object.cell();
  if ((layer == GRASS || layer == TP) && Slot(layer, cell)) return;
  for (const ObjectType rival : Rivals(layer)) Slot(rival, cell).reset();
  if (layer == TP) {
    int* counter = MarkCounter(object.type);
    object.level = counter ? ++*counter : 0;
  }
  Slot(layer, cell) = Recorded(layer, std::move(object));
}

// The counter must go down before the slot is emptied, because the mark's type is read from the
// slot.
void LevelDocument::Delete(ObjectType layer, Cell cell) {
  if (layer == TP && Slot(TP, cell)) {
    if (int* counter = MarkCounter(Slot(TP, cell)->type)) --*counter;
  }
  for (const ObjectType other : DeletedTogether(layer)) Slot(other, cell).reset();
}

int* LevelDocument::MarkCounter(int mark_type) {
  return mark_type == kExitEntry ? nullptr : mark_type == 0 ? &m_tpDownIndex : &m_tpUpIndex;
}

// Fills in the size, codes and objects only; ReadSettings adds the moves, difficulty, targets and
// creators before a save.
MapData LevelDocument::ToLevel() const {
  MapData level{.width = width(), .height = height(), .groundData = GroundDataList};
  for (const Cell cell : cells()) level.boradData.push_back(BoradData[cell]);
  for (const auto& [layer, list] : kLayerLists) level.*list = objects(layer);
  return level;
}

}  // namespace orvane
