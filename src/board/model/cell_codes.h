#pragma once

namespace orvane {

/// What a cell is to gravity. The order matters: the rules ask for "playable or above" and "below a gap".
enum class CellCode {
  kBlocker = -3,     ///< No cell; falling pieces stop above it.
  kMaskedHole = -2,  ///< No cell; a top edge, so new pieces enter below it.
  kGap = -1,         ///< No cell; pieces fall through it.
  kPlayable = 0,
  kStartsEmpty = 1,  ///< Playable, and passed over by the first fill, which then makes it kPlayable.
};

/// What is in the air on its way into a cell. Everything above kFree keeps matches, swaps and falling pieces out.
enum class Reservation { kGrassPatch = -1, kFree = 0, kItem = 1, kDuck = 10 };

enum class FloorType { kGrass = 1, kPinkGrass = 2, kLFloor = 3, kMushroom = 4 };

/// What an entry cell adds to the refill.
enum class SpawnerCode {
  kNone,
  kCoin,
  kClaw,
  kVase,
  kChoice,  ///< One of its digits: a colour, a claw piece or a bear.
  kRingBox,
  kBear,
  kSpecial,  ///< The special that one of its digits names.
  kRock,
  kFlowerPot,
  kOpenOven,
  kClosedOven,
  kPropsBag,
  kLantern,
  kPizzaBox,
  kShell,
  kHoneyBottle,
  kToughBear,
};

/// The allowance of a spawner that never runs out.
inline constexpr int kNoSpawnLimit = -1;

/// What a level lets onto the board through every entry cell. 1 to 5 are the colours.
enum class CreatorCode {
  kRed = 1,
  kYellow,
  kBlue,
  kGreen,
  kPink,
  kClaw,
  kCoin,
  kRingBox,
  kBear,
  kFlowerPot,
  kVase,
  kRock,
  kAnyColor,
  kOven,
  kLantern,
  kShell,
  kHoneyBottle,
};

/// The kinds of a level file's `objFloor`, `objCage` and `objRubber` entries.
enum class FloorEntry { kGrass, kCarpet, kLFloor, kMushroom };
enum class CageEntry { kCage, kTrackArrow };
enum class CoverEntry { kJam, kCurtain, kRoof, kBedCurtain };

/// The `type` of an `objBoxes` entry of kind 0 beyond the colours, and the `level` that goes with kExtra.
enum class PlainEntry { kSpecial = 6, kExtra = 7 };
enum class ExtraEntry { kCoin = 1, kEmptyCell = 2 };
/// The `type` of an `objTp` entry that marks an exit.
inline constexpr int kExitEntry = 2;

}  // namespace orvane
