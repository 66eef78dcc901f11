/*
 * Picks the layout for one mechanic and holds the checks and counts that layouts share. The draft
 * is held by reference, so whatever is placed is there for the next mechanic that works on it.
 * Furnish hands control to a single layout method, chosen by the mechanic. TurnOf gives the order
 * between mechanics, and CanStand uses that same order to tell which bodies a cover may go over.
 */
#include "dev/levels/make/furnisher.h"

#include <algorithm>
#include <cmath>

namespace orvane {

using enum Placeable;

Furnisher::Furnisher(LevelDraft& draft, const Furnishing& order, uint64_t seed)
    : draft_(draft), order_(order), id_(order.mechanic), random_(seed) {
  // Creators must be on the draft before this runs, for colours without one are left out. Color
  // takes its index modulo the size of this list, so it needs at least one entry.
  for (const PieceColor color : kPieceColors) {
    if (draft.Creates(static_cast<CreatorCode>(color))) colors_.push_back(static_cast<int>(color));
  }
  random_.Shuffle(colors_);
}

void Furnisher::Furnish() {
  switch (id_) {
    case kChick:
    case kMonster:
      return Travellers();
    case kToaster:
    case kCookieBox:
    case kCoffeeMachine:
    case kMagicHat:
    case kCarrotPot:
    case kFlowerBed:
      return Sources();
    case kCarpet:
      return Carpet();
    case kMushroomFloor:
      return Mushrooms();
    case kEnergyBuilding:
      return EnergyBuildings();
    case kCups:
    case kIce:
      return Groups();
    case kRuler:
    case kSteelRuler:
      return Rulers();
    case kMissile:
      return Missiles();
    case kJamBox:
      return JamBoxes();
    case kBedCurtain:
      return BedCurtains();
    case kBubbleGun:
    case kMacaroon:
      return Tracks();
    case kCurtain:
      return Curtains();
    default:
      break;
  }
  // Reached only by mechanics without a case above, so a case wins over both the list and the
  // storey.
  if (InfoOf(id_).list == &MapData::objBigObstacles) return Blocks();
  InfoOf(id_).storey == Storey::kPiece ? Items() : Scatter();
}

int Furnisher::TurnOf(Placeable mechanic) {
  enum Turn { kFixtures, kBlocks, kLines, kObstacles, kPieces, kLayers, kCurtains };
  const PlaceableInfo& info = InfoOf(mechanic);
  // Tested before the list, so an endless big obstacle counts as a fixture and not as a block.
  if (info.Is(PlaceableInfo::kEndless) || mechanic == kMissile) return kFixtures;
  if (info.list == &MapData::objBigObstacles) return kBlocks;
  if (info.storey == Storey::kObstacle) return info.layers > 0 || mechanic == kMushroom ? kObstacles : kLines;
  if (info.storey == Storey::kPiece) return kPieces;
  return mechanic == kCurtain ? kCurtains : kLayers;
}

// An amount of 7 at 2 each gives 3.5, which rounds to 4; an amount of 1 at 4 each rounds to 0 and
// is raised to 1.
int Furnisher::Count(float each) const { return std::max<int>(1, std::lround(order_.amount / each)); }

bool Furnisher::CanStand(Placeable id, Cell cell) const {
  if (!draft_.HasRoom(id, cell)) return false;
  switch (InfoOf(id).storey) {
    case Storey::kFloor:
      return !draft_.IsPermanent(cell) && !draft_.Holds(kMacaroon, cell);
    case Storey::kCage:
      return !draft_.At(Storey::kObstacle, cell) && !draft_.At(Storey::kCover, cell) && !draft_.IsEntry(cell);
    case Storey::kCover: {
      // A cover would hide a part of anything larger than its cell.
      const PlacedObject* body = draft_.BodyAt(cell);
      return !draft_.At(Storey::kCage, cell) && (!body || TurnOf(body->id) >= TurnOf(kBox));
    }
    default:
      return true;
  }
}

std::vector<Plot> Furnisher::FreePlots(BlockSize size, int count, Pattern pattern) const {
  return PatternPlots(draft_, pattern, size, count, [&](const Plot& plot) {
    // PatternPlots already keeps plots on playable cells and off each other; this adds that no
    // body stands there.
    return std::ranges::none_of(plot.cells(), [&](Cell cell) { return draft_.BodyAt(cell); });
  });
}

void Furnisher::AddExits() {
  for (const Cell cell : draft_.playable()) {
    if (draft_.IsResting(cell)) draft_.AddExit(cell);
  }
}

// Counts what is on the draft now, so it has to follow the placing: 4 objects that yield 3 each
// want 12.
void Furnisher::WantAll(Placeable id) {
  const TargetType target = InfoOf(id).target;
  if (target != TargetType::kNone)
    draft_.Want(target, id == kBubbleGun ? draft_.Supply(target) : InfoOf(id).yield * draft_.Count(id));
}

}  // namespace orvane
