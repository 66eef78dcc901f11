/*
 * Lays the floors, cages, track arrows and covers of a level. The three functions at the end each
 * walk one list of entries, and a function per list sorts them by kind. Carpet, jam and roof
 * entries only mark a grid at first. They are drawn from the marks once the whole list has been
 * read, because a roof tile's look depends on neighbours that may come later in the list.
 */
#include "board/game_control.h"
#include "board/layers/cage.h"
#include "board/layers/curtain_window.h"
#include "board/layers/floor.h"
#include "board/layers/macaroon_bg.h"
#include "board/layers/roof_item.h"
#include "board/layers/weizhang_obs.h"
#include "board/model/entry_fields.h"
#include "board/obstacles/small/group_members.h"
#include "board/scene/map_ground.h"
#include "board/scene/object_look.h"
#include "board/setup/entry_placer.h"
#include "board/setup/object_placement.h"

namespace orvane {
namespace {

constexpr int kLFloorLevel = 2;
constexpr int kLastCurtainNumber = 9;

bool AnyIsSet(const Grid<bool>& grid) {
  for (Cell cell : grid.cells()) {
    if (grid[cell]) return true;
  }
  return false;
}

/// A second entry for a cell gives its floor a new form.
Floor& FloorOf(const EntryPlacer& at) {
  // This is a reference to the grid's own handle, so the assignment below also records the new
  // floor on the board.
  Handle<Floor>& floor = at.board.Floor_Arr[at.cell];
  if (!floor) floor = MakeFloor(at.board.m_floorRoot, at.cell);
  return *floor;
}

void PlaceFloor(const EntryPlacer& at) {
  switch (static_cast<FloorEntry>(at.entry.kind)) {
    case FloorEntry::kGrass:
      // The level is checked before FloorOf is called, so a bad entry creates no floor.
      if (at.RequireLevel(Floor::kMaxGrassLevel)) FloorOf(at).InitGrass(at.entry.level);
      return;
    case FloorEntry::kCarpet:
      at.board.GrassBg_Arr[at.cell] = at.board.GrassSp_Arr[at.cell] = true;
      return;
    case FloorEntry::kLFloor:
      return FloorOf(at).InitFloor(kLFloorLevel);
    case FloorEntry::kMushroom:
      return FloorOf(at).InitMoguFloor();
  }
}

void PlaceCage(const EntryPlacer& at) {
  if (!at.RequireLevel(Cage::kMaxLevel) || !at.Require(!at.board.Cage_Arr[at.cell], "its cell has a cage")) return;
  Cage& cage = at.Make<Cage>(at.board.m_cageRoot);
  cage.Init(at.entry.level);
  at.board.Cage_Arr[at.cell] = cage;
}

void PlaceTrackArrow(const EntryPlacer& at) {
  const Handle<MacaroonBg> tile = at.board.m_macaroonBgs[at.cell];
  // A cell without a track tile is passed over silently, while a bad level is reported. The check
  // takes 1 up to kRight as directions, so kRight has to remain the highest of them.
  if (!tile || !at.RequireLevel(static_cast<int>(TrackDirection::kRight))) return;
  const auto direction = static_cast<TrackDirection>(at.entry.level);
  tile->SetDirection(direction, at.entry.type);
  if (!at.entry.specified.empty()) {
    const std::vector<int> end = ParseColonNumbers(at.entry.specified);
    // The text "3:5" gives the cell {3, 5}. The size is tested first, because the two numbers are
    // read right after it. A bad end point is reported, but the arrow keeps its direction.
    const bool usable = end.size() == 2 && at.board.m_macaroonBgs.ValueOr({end[0], end[1]});
    if (at.Require(usable, "its end point is no tile of a track")) tile->SetEndPoint({end[0], end[1]});
  }
  // The tile is asked for its next cell only after its direction is set. When no track tile lies
  // there, the direction is taken back and the type stays.
  if (!at.Require(static_cast<bool>(at.board.m_macaroonBgs.ValueOr(tile->NextCell(at.cell))),
                  "it leads off its track")) {
    tile->SetDirection(TrackDirection::kNone, at.entry.type);
  }
}

void PlaceCageOrArrow(const EntryPlacer& at) {
  const auto kind = static_cast<CageEntry>(at.entry.kind);
  if (kind == CageEntry::kCage) PlaceCage(at);
  if (kind == CageEntry::kTrackArrow) PlaceTrackArrow(at);
}

void PlaceCurtainCell(const EntryPlacer& at) {
  GameControl& board = at.board;
  const int number = at.entry.level;
  // Several entries share one curtain's number, and the text of the first usable one builds the
  // window. If three entries have level 2 and one carries the text, three cells are marked 2 and
  // one window is made.
  board.Window_Arr[at.cell] = number;
  if (at.entry.specified.empty() || board.m_windowList.contains(number)) return;
  const std::optional<CurtainPlan> plan = ParseCurtainText(at.entry.specified);
  // Row_InMap is the board's width and Col_InMap its height, so columns are held against the
  // former and rows against the latter.
  if (!at.Require(plan && plan->columns <= board.Row_InMap && plan->rows <= board.Col_InMap, "its text is unusable"))
    return;

  CurtainWindow& window = at.Make<CurtainWindow>(board.m_obstacleRoot);
  // Moves the window half a cell left and half a cell up, from the centre of its cell to the top
  // left corner.
  window.node().SetPosition(board.GetPoint(at.cell) + Vec2(-kCellSize, kCellSize) / 2.f);
  window.Init(*plan);
  board.m_windowList[number] = window;
  // Adds to the count that InitTarget took from the targets: a target of 10 and a curtain that
  // wants 4 make 14.
  if (plan->wants == TargetType::kPink) board.m_jumpTargetNum += plan->count;
}

void PlaceBedCurtain(const EntryPlacer& at) {
  const std::optional<BlockSize> block = WeizhangObs::BlockOfType(at.entry.level);
  if (!at.Require(block.has_value(), "its shape is unknown")) return;
  // The whole block is checked before anything is made, so a refused entry leaves no frame or
  // bubbles behind.
  if (!at.RequireRoom(CellRange::Footprint(at.cell, block->columns, block->rows))) return;

  WeizhangObs& frame = at.Make<WeizhangObs>(at.board.m_obstacleRoot);
  frame.Init(at.cell, at.entry.level);
  at.board.m_weiZhang_Arr[at.cell] = frame;
  // The frame has a grid of its own. The obstacle grid gets the bubbles, one for each cell that
  // the frame lists.
  for (Cell cell : frame.obstacleLists) {
    LittleObstacle& bubble = MakeBoardObject<LittleObstacle>(at.board.m_obstacleRoot, cell);
    bubble.InitBubble(cell);
    at.board.Obstacle_Arr[cell] = bubble;
  }
}

void PlaceCover(const EntryPlacer& at) {
  switch (static_cast<CoverEntry>(at.entry.kind)) {
    case CoverEntry::kJam:
      at.board.JamBg_Arr[at.cell] = true;
      return;
    case CoverEntry::kCurtain:
      return PlaceCurtainCell(at);
    case CoverEntry::kRoof:
      at.board.Roof_Arr[at.cell] = true;
      return;
    case CoverEntry::kBedCurtain:
      return PlaceBedCurtain(at);
  }
}

void TileRoofs(GameControl& board) {
  const Grid<bool>& roofed = board.Roof_Arr;
  for (Cell cell : board.cells()) {
    if (!roofed[cell]) continue;
    RoofItem& tile = MakeBoardObject<RoofItem>(board.m_cageRoot, cell);
    // Cells beyond the board count as not roofed, so a tile at the border gets an open side there.
    tile.Init(roofed.ValueOr(cell.above()), roofed.ValueOr(cell.below()), roofed.ValueOr(cell.right()),
              roofed.ValueOr(cell.left()));
    board.m_roofObjs[cell] = tile;
  }
}

}  // namespace

void PlaceFloors(GameControl& board, const std::vector<ObjElement>& objFloor) {
  EntryPlacer::PlaceAll(board, "objFloor", objFloor, PlaceFloor);
  if (AnyIsSet(board.GrassBg_Arr)) board.m_grassGround->JihuoBorad(board.GrassBg_Arr);
}

// The track tiles must be in m_macaroonBgs by now, since an arrow without a tile is dropped.
void PlaceCages(GameControl& board, const std::vector<ObjElement>& objCage) {
  EntryPlacer::PlaceAll(board, "objCage", objCage, PlaceCageOrArrow);
}

void PlaceCovers(GameControl& board, const std::vector<ObjElement>& objRubber) {
  EntryPlacer::PlaceAll(board, "objRubber", objRubber, PlaceCover);
  TileRoofs(board);
  // A curtain with any other number is drawn, and never fed.
  std::erase_if(board.m_windowList,
                [](const auto& window) { return window.first < 1 || window.first > kLastCurtainNumber; });
  if (AnyIsSet(board.JamBg_Arr)) board.m_jamGround->JihuoBorad(board.JamBg_Arr);
}

}  // namespace orvane
