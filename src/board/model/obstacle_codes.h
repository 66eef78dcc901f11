#pragma once

namespace orvane {

/// Level files number the small and the big obstacles apart, both from 0; here the big ones count from this.
inline constexpr int kFirstBigObstacle = 100;

enum class ObstacleKind {
  kBox = 0,      ///< The wooden box, or with a colour in `m_type` the colour box.
  kToaster = 1,  ///< The toaster or the cookie box; see ToasterType.
  kStone = 2,
  kRuler = 3,
  kMagicHat = 4,
  kCup = 5,
  kIce = 6,
  kMissile = 7,
  kSteelRuler = 8,
  kCarrotPot = 9,
  kFlowerBed = 10,
  kPopcornBag = 11,
  kCoffeeMachine = 12,
  kBubbleGun = 13,
  kMacaroon = 14,
  kEnergyBall = 15,  ///< Only in level files: on the board it is a piece.
  kBubble = 16,
  kMushroom = 17,
  kJamBox = 18,

  kBookCabinet = kFirstBigObstacle,
  kRefrigerator,
  kGrassBlock,
  kTrunk,
  kFirework,
  kChickHouse,
  kLamp,
  kBasketball,
  kPopcornMachine,
  kCactus,
  kJellyDuck,
  kAlien,
  kFlowerFruit,
  kEnergyBuilding,
};

constexpr bool IsBig(ObstacleKind kind) { return static_cast<int>(kind) >= kFirstBigObstacle; }
/// The `kind` of its entry in `objObstacles` or `objBigObstacles`.
constexpr int FileCodeOf(ObstacleKind kind) { return static_cast<int>(kind) % kFirstBigObstacle; }

struct BlockSize {
  int columns = 1;
  int rows = 1;
};

/// The block that a big obstacle covers, right and down from its anchor.
constexpr BlockSize BlockOf(ObstacleKind kind) {
  if (kind == ObstacleKind::kLamp || kind == ObstacleKind::kFlowerFruit) return {3, 3};
  if (kind == ObstacleKind::kAlien) return {3, 2};
  if (kind == ObstacleKind::kEnergyBuilding) return {2, 3};
  return IsBig(kind) ? BlockSize{2, 2} : BlockSize{};
}

// What `m_type` or a direction means for some kinds. Each family numbers its directions in its own way.

enum class ToasterType { kToaster = 1, kCookieBox = 2 };
/// A part of a bubble gun or a macaroon track. Level files may write a corner as any other number.
enum class TrackPart { kHead = 1, kBody = 2, kCorner = 3 };
enum class PopcornBagShape { kUpright = 1, kLying = 2, kSingle = 3 };
enum class JamBoxShape { kLying = 1, kUpright = 2 };
/// The way a ruler reaches from its head.
enum class RulerDirection { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };
enum class MissileDirection { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };
enum class GunHeading { kDown = 1, kUp = 2, kRight = 3, kLeft = 4 };
enum class TrackDirection { kNone = 0, kDown = 1, kUp = 2, kLeft = 3, kRight = 4 };

}  // namespace orvane
