// The mechanics that take a rectangle or a line of cells.

#include <algorithm>

#include "board/layers/weizhang_obs.h"
#include "dev/levels/make/furnisher.h"
#include "dev/levels/model/tracks.h"

namespace orvane {
namespace {

using enum Placeable;

// Columns come first, then rows. {3, 2} is listed twice, which doubles its chance.
constexpr BlockSize kGroupSizes[] = {{2, 2}, {3, 2}, {2, 3}, {3, 2}, {4, 2}, {3, 1}, {1, 3}};
constexpr BlockSize kGunSizes[] = {{4, 1}, {1, 4}, {1, 5}, {3, 2}, {4, 2}, {7, 1}, {3, 3}, {5, 2}};
constexpr BlockSize kTrackSizes[] = {{2, 2}, {3, 2}, {2, 3}, {4, 2}, {3, 3}, {4, 1}, {1, 4}, {5, 1}};
constexpr BlockSize kCurtainSizes[] = {{3, 2}, {2, 3}, {3, 3}, {2, 2}, {4, 2}, {5, 2}, {2, 4}};
// Color(number) - 1 is the index, so the order must match the colour numbers from 1 to 5.
constexpr std::string_view kCurtainKeys[] = {"RED", "YLW", "BLUE", "GREEN", "PINK"};

int Area(BlockSize size) { return size.columns * size.rows; }
Cell TopRight(const Plot& plot) { return plot.top_left + Cell{plot.size.columns - 1, 0}; }
Cell BottomLeft(const Plot& plot) { return plot.top_left - Cell{0, plot.size.rows - 1}; }
/// The end of a line that lies at the board's side or bottom.
Cell OuterEnd(const Plot& plot) { return plot.mirrored && plot.size.rows == 1 ? TopRight(plot) : BottomLeft(plot); }

/// Down the left side, along the bottom and up the right side; `closed` goes on along the top. A line is just followed.
std::vector<Cell> PathRound(const Plot& plot, bool closed) {
  const auto [columns, rows] = plot.size;
  std::vector<Cell> path = {plot.top_left};
  const auto go = [&](Cell step, int steps) {
    for (; steps > 0; --steps) path.push_back(path.back() + step);
  };
  // For three columns and two rows with the top left at (2, 5), the path is (2, 5), (2, 4), (3,
  // 4), (4, 4), (4, 5), and closing it adds (3, 5).
  go(kStepDown, rows - 1);
  go(kStepRight, columns - 1);
  // A single column would only retrace its own cells on the way up.
  if (columns > 1) go(kStepUp, rows - 1);
  // Two steps fewer than the columns stop it right beside the start, so no cell is in the path
  // twice.
  if (closed) go(kStepLeft, columns - 2);
  if (plot.mirrored) {
    // Columns are reflected within the plot: between 2 and 4, column 2 becomes 4 and 3 stays. The
    // order of the path is kept, so a mirrored track runs the other way round.
    for (Cell& cell : path) cell.r = plot.top_left.r + TopRight(plot).r - cell.r;
  }
  return path;
}

}  // namespace

void Furnisher::Blocks() {
  const BlockSize size = BlockOf(static_cast<ObstacleKind>(kFirstBigObstacle + InfoOf(id_).kind));
  for (const Plot& plot : FreePlots(size, Count())) {
    draft_.Place(id_, plot.top_left, BlockDetails(plot));
    if (id_ != kGrassBlock) continue;
    // The block covers grass on each of its cells, and both become targets.
    for (const Cell cell : plot.cells()) draft_.Place(kGrass, cell);
  }
  WantAll(id_);
  if (id_ == kGrassBlock) WantAll(kGrass);
  if (id_ == kChickHouse) {
    AddExits();
    draft_.Want(TargetType::kChick, draft_.Supply(TargetType::kChick));
  }
}

EntryDetails Furnisher::BlockDetails(const Plot& plot) {
  // Plots with the same pair number get the same colours: pair 1 takes Color(1) to Color(4).
  const int first = plot.pair;
  const std::string colors =
      fmt::format("{}{}{}{}", Color(first), Color(first + 1), Color(first + 2), Color(first + 3));
  if (id_ == kRefrigerator) return {.specified = colors};
  if (id_ == kLamp) return {.type = Color(first), .specified = colors};
  return {};
}

void Furnisher::EnergyBuildings() {
  // The plots are chosen first but built on last, because a building's entry states how many balls
  // it needs. Until then the balls have to be kept off those cells by hand.
  const std::vector<Plot> plots = FreePlots(BlockOf(ObstacleKind::kEnergyBuilding), 1);
  if (plots.empty()) return;
  const auto usable = [&](Cell cell) {
    return CanStand(kEnergyBall, cell) &&
           std::ranges::none_of(plots, [&](const Plot& plot) { return plot.Contains(cell); });
  };
  const std::vector<PatternCell> balls = PatternCells(draft_, order_.pattern, Count(), usable);
  for (const PatternCell& ball : balls) draft_.Place(kEnergyBall, ball.cell);
  for (const Plot& plot : plots)
    draft_.Place(id_, plot.top_left, {.specified = std::to_string(balls.size() / plots.size())});
  WantAll(id_);
}

void Furnisher::Groups() {
  const BlockSize size = random_.Pick(kGroupSizes);
  // Ice breaks a group at a time, so its amount counts groups.
  for (int group = 0; const Plot& plot : FreePlots(size, Count(id_ == kIce ? 1 : Area(size)))) {
    // Groups are numbered from 1, since the draft would read a type of 0 as the placeable's
    // default.
    ++group;
    for (const Cell cell : plot.cells()) draft_.Place(id_, cell, {.type = group});
  }
  WantAll(id_);
}

void Furnisher::Rulers() {
  using enum RulerDirection;
  const int length = random_.Int(3, 5);
  const bool upright = random_.Chance(0.5f);
  for (const Plot& plot : FreePlots(upright ? BlockSize{1, length} : BlockSize{length, 1}, Count(length - 1))) {
    // An upright ruler starts at its bottom cell and points up. A lying one starts at its outer
    // end and points inwards, so the mirrored one points left.
    const RulerDirection direction = upright ? kUp : plot.mirrored ? kLeft : kRight;
    draft_.Place(id_, OuterEnd(plot), {static_cast<int>(direction), 1, std::to_string(length)});
  }
  WantAll(id_);
}

// They lie along the board's edge, and point across it.
void Furnisher::Missiles() {
  using enum MissileDirection;
  const bool upright = random_.Chance(0.5f);
  // The number of pieces is a multiple of five, and at least 10.
  const int pieces = 5 * random_.Int(2, order_.gentle ? 3 : 6);
  for (const Plot& plot :
       FreePlots(upright ? BlockSize{1, 2} : BlockSize{2, 1}, Count(), upright ? Pattern::kBand : Pattern::kSides)) {
    const MissileDirection direction = upright ? kUp : plot.mirrored ? kLeft : kRight;
    draft_.Place(id_, OuterEnd(plot),
                 {Color(2 * plot.pair + plot.mirrored), static_cast<int>(direction), std::to_string(pieces)});
  }
}

void Furnisher::JamBoxes() {
  const bool upright = random_.Chance(0.5f);
  const JamBoxShape shape = upright ? JamBoxShape::kUpright : JamBoxShape::kLying;
  // The number of boxes is drawn here and not taken from the order; the target below is the carpet
  // they and the board supply.
  for (const Plot& plot : FreePlots(upright ? BlockSize{1, 2} : BlockSize{2, 1}, random_.Int(2, 5))) {
    draft_.Place(id_, plot.top_left, {.level = static_cast<int>(shape)});
  }
  draft_.Want(TargetType::kCarpet, draft_.Supply(TargetType::kCarpet));
}

void Furnisher::BedCurtains() {
  constexpr int kShapes = 6;
  const int shape = random_.Int(1, kShapes + 1);
  // The size comes from the same shape number that is stored as the entry's level, so the plots
  // match what will be placed.
  const BlockSize size = *WeizhangObs::BlockOfType(shape);
  for (const Plot& plot : FreePlots(size, Count(Area(size)))) draft_.Place(id_, plot.top_left, {.level = shape});
  WantAll(id_);
}

void Furnisher::Tracks() {
  const BlockSize size = id_ == kBubbleGun ? random_.Pick(kGunSizes) : random_.Pick(kTrackSizes);
  // A loop needs two rows and two columns, so a macaroon track of 4 by 1 stays an open line.
  const bool closed = id_ == kMacaroon && size.columns > 1 && size.rows > 1;
  // The amount counts cells, so a sample path tells how many one track takes: 3 by 3 needs seven
  // when open and eight when closed.
  const int length = static_cast<int>(PathRound({{}, size}, closed).size());
  for (int group = 0; const Plot& plot : FreePlots(size, Count(length)))
    LayTrack(PathRound(plot, closed), closed, ++group);
  WantAll(id_);
}

void Furnisher::LayTrack(const std::vector<Cell>& path, bool closed, int group) {
  const int length = static_cast<int>(path.size());
  for (int index = 0; index < length; ++index) {
    const Cell cell = path[index];
    const bool is_end = !closed && index == length - 1;
    std::vector<Cell> joins;
    // The step to the next cell comes first and the step back second; the arrow below relies on
    // that. In a loop the remainder joins the last cell to the first.
    if (!is_end) joins.push_back(path[(index + 1) % length] - cell);
    if (closed || index > 0) joins.push_back(path[(index + length - 1) % length] - cell);
    const TrackPiece piece = TrackPieceJoining(joins);
    draft_.Place(id_, cell, {static_cast<int>(piece.part), piece.level});
    if (id_ != kMacaroon) continue;

    // The end of an open track knows only the way back, so that step is reversed to keep the arrow
    // pointing onwards.
    const Cell way = is_end ? joins[0] * -1 : joins[0];
    const int arrow = 1 + static_cast<int>(std::ranges::find(kTrackArrowSteps, way) - kTrackArrowSteps);
    // The end of an open track also names its start: a path from (2, 5) gives "2:5". Other cells
    // leave this empty.
    draft_.Place(kTrackArrow, cell, {group, arrow, is_end ? fmt::format("{}:{}", path[0].r, path[0].c) : ""});
  }
}

// A curtain hides whole objects, and none that is needed to open it.
void Furnisher::Curtains() {
  const BlockSize size = random_.Pick(kCurtainSizes);
  const auto can_hide = [&](const Plot& plot) {
    return std::ranges::all_of(plot.cells(), [&](Cell cell) {
      const PlacedObject* body = draft_.BodyAt(cell);
      // Cells that already have a cover or a cage are refused, and so are entry cells.
      if (draft_.At(Storey::kCover, cell) || draft_.At(Storey::kCage, cell) || draft_.IsEntry(cell)) return false;
      // A cell without a body may be hidden unless it holds carpet.
      if (!body) return !draft_.Holds(kCarpet, cell);
      const bool is_whole = TurnOf(body->id) >= TurnOf(kBox) || body->info().list == &MapData::objBigObstacles;
      return is_whole && body->id != kShell &&
             std::ranges::all_of(body->cells, [&](Cell part) { return plot.Contains(part); });
    });
  };
  // If shells are on the board, they open the curtains; otherwise each curtain is given a colour
  // and a number of pieces.
  const bool wants_shells = draft_.Has(kShell);
  const int count = wants_shells ? random_.Int(3, 7) : 5 * random_.Int(2, order_.gentle ? 4 : 7);
  for (int number = 0; const Plot& plot : PatternPlots(draft_, order_.pattern, size, Count(), can_hide)) {
    const std::string_view key = wants_shells ? "bottle" : kCurtainKeys[Color(number) - 1];
    const std::string text = fmt::format("{}:{}:{}:{}", key, count, size.columns, size.rows);
    ++number;
    for (const Cell cell : plot.cells())
      draft_.Place(id_, cell, {.level = number, .specified = cell == plot.top_left ? text : ""});
  }
  // The count was drawn without regard to how many shells are on the board, so more of them must
  // be able to arrive.
  if (wants_shells) draft_.AddCreator(CreatorCode::kShell, 2);
}

}  // namespace orvane
