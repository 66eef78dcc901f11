#pragma once

#include <string>

#include "board/model/piece_codes.h"

namespace orvane {

/// What a level can ask for. The numbers are those of the level files and of the icons' paths.
enum class TargetType {
  kNone = 0,
  kRed = 1,
  kYellow = 2,
  kBlue = 3,
  kGreen = 4,
  kPink = 5,
  kWoodenBox = 6,
  kGrassFloor = 7,
  kBook = 8,
  kToast = 9,
  kClaw = 10,
  kRefrigeratorCan = 11,
  kStone = 12,
  kGrassBlock = 13,
  kJam = 14,
  kTrunk = 15,
  kVase = 16,
  kCoin = 17,  ///< Counts up.
  kChick = 18,
  kColorBox = 19,
  kRuler = 20,
  kBear = 21,
  kRingBox = 22,
  kFlowerPot = 23,
  kFireworkCan = 24,
  kCup = 25,
  kChickHouse = 26,
  kPinkGrass = 27,
  kRock = 28,
  kIce = 29,
  kLamp = 30,
  kMonster = 31,
  kSteelRuler = 32,
  kCookie = 33,
  kOven = 34,
  kCarrot = 35,
  kLantern = 36,
  kBasketball = 37,
  kRoof = 38,
  kPopcorn = 40,
  kCoffee = 41,
  kCarpet = 42,
  kPizzaBox = 43,
  kCactus = 44,
  kHoneyBottle = 45,
  kDuck = 46,
  kAlien = 47,
  kFlowerFruit = 48,
  kBubbleGun = 49,
  kLFloor = 50,
  kShell = 51,
  kMacaroon = 52,
  kTeaCup = 53,
  kEnergyBuilding = 54,
  kMushroomFloor = 55,
  kBedCurtain = 56,
};

constexpr bool IsKnownTarget(TargetType type) {
  constexpr int kUnusedCode = 39;
  return type > TargetType::kNone && type <= TargetType::kBedCurtain && static_cast<int>(type) != kUnusedCode;
}
constexpr TargetType TargetOf(PieceColor color) { return static_cast<TargetType>(color); }
/// kNone for a target that is not a plain piece.
constexpr PieceColor ColorOf(TargetType type) { return ColorFromCode(static_cast<int>(type)); }

/// The catalog path of a target's icon.
inline std::string TargetIconPath(TargetType type) { return "target/" + std::to_string(static_cast<int>(type)); }

}  // namespace orvane
