#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/model/map_data.h"

namespace orvane {

/// Everything that an entry of a level file can put on the board.
enum class Placeable {
  // clang-format off
  kPlain, kSpecial, kEmptyCell, kTrackArrow,
  // The mechanics: item pieces,
  kCoin, kClaw, kTeaCup, kVase, kShell, kChick, kMonster, kBear, kRingBox, kFlowerPot, kRock, kOven, kPropsBag,
  kLantern, kPizzaBox, kHoneyBottle, kRocketBox, kEnergyBall,
  // small obstacles,
  kBox, kColorBox, kToaster, kCookieBox, kStone, kRuler, kMagicHat, kCups, kIce, kMissile, kSteelRuler, kCarrotPot,
  kFlowerBed, kCoffeeMachine, kBubbleGun, kMacaroon, kMushroom, kJamBox, kBedCurtain,
  // big obstacles,
  kCabinet, kRefrigerator, kGrassBlock, kTrunk, kFirework, kChickHouse, kLamp, kBasketball, kPopcornMachine, kCactus,
  kJellyDuck, kAlien, kFlowerFruit, kEnergyBuilding,
  // and layers.
  kGrass, kCarpet, kLFloor, kMushroomFloor, kCage, kJam, kCurtain, kRoof,
  // clang-format on
};

/// A cell holds at most one object of each storey.
enum class Storey { kFloor, kPiece, kObstacle, kCage, kCover };

using EntryList = std::vector<ObjElement> MapData::*;

/// How a placeable is written in a level file, and what it gives to the targets.
struct PlaceableInfo {
  enum Trait {
    kNeedsSpecials = 1,  ///< A match beside it does nothing, at least at first.
    kPermanent = 2,      ///< Never leaves its cell.
    kEndless = 4,        ///< Supplies its target without limit.
    kAnyType = 8,        ///< Also stands for the types of its kind that name nothing else.
  };

  Placeable id;
  /// As the campaign's tables spell it.
  std::string_view name;
  Storey storey;
  EntryList list;
  int kind = 0;
  int first_type = 0;
  int last_type = 0;
  TargetType target = TargetType::kNone;
  /// What one entry counts for its target.
  int yield = 1;
  int traits = kAnyType;
  /// The highest `level` of one that comes in layers; otherwise 0.
  int layers = 0;
  SpawnerCode spawner = SpawnerCode::kNone;
  std::optional<CreatorCode> creator;

  bool Is(Trait trait) const { return (traits & trait) != 0; }
  bool is_mechanic() const { return id >= Placeable::kCoin; }
};

std::span<const PlaceableInfo> AllPlaceables();
const PlaceableInfo& InfoOf(Placeable id);
/// An unknown name is a fault.
Placeable PlaceableNamed(std::string_view name);
/// Nothing for an entry that places nothing.
std::optional<Placeable> PlaceableOf(EntryList list, const ObjElement& entry);
/// The cells that the entry takes, which may lie outside the board.
std::vector<Cell> FootprintOf(Placeable id, const ObjElement& entry);

}  // namespace orvane
