// The mechanics that take one cell each.

#include <algorithm>
#include <cmath>

#include "board/pieces/piece_factory.h"
#include "dev/levels/make/furnisher.h"

namespace orvane {
namespace {

using enum Placeable;

constexpr int kItemsPerThrow = 3;
// This is weighed against the colours' weight of 10 each: beside four colours, it is 4 out of 44.
constexpr int kItemCreatorWeight = 4;
constexpr float kBroughtChance = 0.4f;

/// Counts from 20 on look chosen when they are round.
int Rounded(int count) { return count < 20 ? count : (count + 2) / 5 * 5; }

}  // namespace

// The figure's inner ranks have the most layers.
void Furnisher::Scatter() {
  const PlaceableInfo& info = InfoOf(id_);
  const bool slow = info.Is(PlaceableInfo::kNeedsSpecials) || id_ == kColorBox || id_ == kCage;
  // With a load of 1 and a draw of 2, most mechanics get two layers, but a slow one gets 1.2,
  // which rounds to one. One without layers ends up at level 0, the draft's default.
  const float thickness = order_.gentle ? 1 : order_.load * random_.Float(1.2f, 3) * (slow ? 0.6f : 1);
  const int most_layers = std::min<int>(info.layers, std::max<int>(1, std::lround(thickness)));
  const int outer_layers = std::max(1, most_layers - random_.Int(1, 3));
  const int color_count = order_.gentle ? 2 : random_.Int(2, 5);
  const bool colors_by_rank = random_.Chance(0.5f);
  const int open_ovens = random_.Int(0, 2);

  const auto usable = [&](Cell cell) { return CanStand(id_, cell); };
  for (const auto [cell, depth] : PatternCells(draft_, order_.pattern, Count(), usable)) {
    // With four layers at most and two outside, ranks 0, 1 and 2 get two, three and four layers,
    // and deeper ranks stay at four.
    EntryDetails details{.level = std::min(most_layers, outer_layers + depth)};
    if (id_ == kColorBox || id_ == kTeaCup)
      details.type = 1 + Color((colors_by_rank ? depth : FromEdge(cell)) % color_count);
    // Every other rank is open: if open_ovens is 0, those are ranks 0, 2 and 4.
    if (id_ == kOven && depth % 2 == open_ovens) details.level = kOpenOven;
    draft_.Place(id_, cell, details);
  }
  WantAll(id_);
}

void Furnisher::Items() {
  Scatter();
  // Scatter has already set a target for what stands on the board. The count is kept because that
  // target may be replaced below.
  const int placed = draft_.Count(id_);
  if (id_ == kFlowerPot) return draft_.Want(TargetType::kPinkGrass, placed);
  if (id_ == kHoneyBottle) return draft_.Want(TargetType::kJam, placed);
  if (id_ == kCoin) {
    draft_.Want(TargetType::kCoin, 0);
    return BringMore();
  }
  // Shells come only for a curtain.
  const PlaceableInfo& info = InfoOf(id_);
  if (order_.gentle || info.spawner == SpawnerCode::kNone || info.target == TargetType::kNone || id_ == kShell) return;
  if (!random_.Chance(kBroughtChance)) return;
  BringMore();
  // The target grows to cover those still to come, and replaces the one from Scatter. From 20 on
  // it goes to the nearest five: 22 becomes 20, and 23 becomes 25.
  draft_.Want(info.target, Rounded(placed + Count(2)));
}

void Furnisher::BringMore() {
  const PlaceableInfo& info = InfoOf(id_);
  // New items come from a creator or from spawners, not both. Coins use their creator whenever
  // they have one.
  if (info.creator && (id_ == kCoin || random_.Chance(0.4f)))
    return draft_.AddCreator(*info.creator, kItemCreatorWeight);

  SpawnerCode code = info.spawner;
  if (id_ == kOven && random_.Chance(0.5f)) code = SpawnerCode::kClosedOven;
  if (id_ == kBear && random_.Chance(0.2f)) code = SpawnerCode::kToughBear;
  const int column = random_.Int(0, 3);
  for (const Cell cell : draft_.playable()) {
    // Another mechanic may have set up this entry cell already, and its spawner stays.
    const bool taken = std::ranges::count(draft_.level().objSetup, cell, &ObjElement::cell) > 0;
    if (draft_.IsEntry(cell) && FromEdge(cell) == column && !taken) draft_.AddSpawner(code, cell);
  }
}

void Furnisher::Travellers() {
  const int first_column = random_.Int(1, 3);
  const bool crowd = Count() > 4;
  for (const Cell cell : draft_.playable()) {
    const bool in_column = FromEdge(cell) == first_column || (crowd && FromEdge(cell) == first_column + 2);
    // On a board nine rows high, this means row 5 and above, so that they have a way to travel.
    const bool on_top = draft_.IsEntry(cell) && cell.c > draft_.level().height / 2;
    if (in_column && on_top && CanStand(id_, cell)) draft_.Place(id_, cell);
  }
  AddExits();
  // If five stand on the board and the amount is three, the target is five.
  draft_.Want(InfoOf(id_).target, std::max(Count(), draft_.Count(id_)));
}

// They stand on the ground, where they keep no cell from filling.
void Furnisher::Sources() {
  constexpr std::string_view kColumnsFromEdge[] = {"13", "024", "123", "12", "234", "0134"};
  // Each digit is a distance from the edge, so "024" uses the outermost column and every second
  // one after it.
  const std::string_view columns = random_.Pick(kColumnsFromEdge);
  for (const Cell cell : draft_.playable()) {
    const bool in_column = columns.find('0' + FromEdge(cell)) != columns.npos;
    const bool low = cell.c < draft_.level().height / 2 - 1;
    // Only the bottom cell of a stretch qualifies, and on nine rows it must be in rows 0 to 2.
    if (in_column && low && draft_.CodeAt(cell.below()) != CellCode::kPlayable && draft_.IsResting(cell) &&
        CanStand(id_, cell)) {
      draft_.Place(id_, cell);
    }
  }
  const bool throws = id_ == kMagicHat || id_ == kCarrotPot || id_ == kFlowerBed;
  // What is thrown comes in threes, so the target is kept a multiple of three.
  draft_.Want(InfoOf(id_).target, throws ? kItemsPerThrow * Count(kItemsPerThrow) : Rounded(Count()));
}

void Furnisher::Carpet() {
  constexpr int kStartingCells = 7;
  const auto usable = [&](Cell cell) { return draft_.IsOpen(cell) && CanStand(id_, cell); };
  for (const auto [cell, depth] : PatternCells(draft_, order_.pattern, kStartingCells, usable)) draft_.Place(id_, cell);
  // The order's amount plays no part: the carpet starts on a few cells, and the target is the
  // supply counted once they are laid.
  draft_.Want(TargetType::kCarpet, draft_.Supply(TargetType::kCarpet));
}

void Furnisher::Mushrooms() {
  const auto usable = [&](Cell cell) { return CanStand(id_, cell); };
  for (const auto [cell, depth] : PatternCells(draft_, order_.pattern, Count(), usable)) {
    draft_.Place(id_, cell);
    // The outermost rank, at depth 0, stays without a mushroom on top.
    if (depth > 0 && CanStand(kMushroom, cell)) draft_.Place(kMushroom, cell);
  }
  WantAll(id_);
}

}  // namespace orvane
