#pragma once

#include <array>

namespace orvane {

/// The colour of a plain piece. A hit carries the colour of its match, or kNone when it comes from a blast or booster.
enum class PieceColor { kNone, kRed, kYellow, kBlue, kGreen, kPink };

inline constexpr int kPieceColorCount = 5;
inline constexpr std::array kPieceColors = {PieceColor::kRed, PieceColor::kYellow, PieceColor::kBlue,
                                            PieceColor::kGreen, PieceColor::kPink};

/// kNone for a number that names no colour.
constexpr PieceColor ColorFromCode(int code) {
  return code >= 1 && code <= kPieceColorCount ? static_cast<PieceColor>(code) : PieceColor::kNone;
}

enum class SpecialType {
  No_Clear,
  Row_Clear,    ///< The horizontal rocket.
  Col_Clear,    ///< The vertical rocket.
  Area_Clear,   ///< TNT.
  Color_Clear,  ///< The colour ball.
  Fly_Clear,    ///< The propeller.
};

/// No_Clear for a number that names no special.
constexpr SpecialType SpecialFromCode(int code) {
  return code >= 1 && code <= static_cast<int>(SpecialType::Fly_Clear) ? static_cast<SpecialType>(code)
                                                                       : SpecialType::No_Clear;
}
constexpr bool IsRocket(SpecialType type) { return type == SpecialType::Row_Clear || type == SpecialType::Col_Clear; }

/// How a piece answers a hit. Everything above kPlain is an item piece; the numbers are those of the level files.
enum class PieceKind {
  kSpecial = -1,
  kPlain = 0,
  kTrinket = 1,    ///< One hit: the claw, coin, tea cup and popcorn piece.
  kBreakable = 2,  ///< Two hits: the vase, carrot, shell and duck piece.
  kTraveller = 3,  ///< Takes no hits and leaves through an exit: the chick and the monster.
  kBear = 4,
  kRingBox = 5,
  kFlowerPot = 6,
  kRock = 7,
  kOven = 8,
  kPropsBag = 9,
  kLantern = 10,
  kPizzaBox = 11,
  kHoneyBottle = 12,
  kRocketBox = 13,
  kEnergyBall = 15,
};

/// Which item a piece is: its kind and type code together.
enum class ItemForm {
  kNone,
  kClaw,
  kCoin,
  kTeaCup,
  kPopcorn,
  kVase,
  kCarrot,
  kShell,
  kDuck,
  kChick,
  kMonster,
  kBear,
  kRingBox,
  kFlowerPot,
  kRock,
  kOven,
  kPropsBag,
  kLantern,
  kPizzaBox,
  kHoneyBottle,
  kRocketBox,
  kEnergyBall,
};

struct ItemCode {
  PieceKind kind = PieceKind::kPlain;
  /// 0 where the form has none, or one of its own choice: a tea cup's colour, a props bag's special.
  int type = 0;
};

/// The `m_kind` and `m_type` that a piece of this form starts with.
ItemCode CodeOf(ItemForm form);
/// kNone for plain and special pieces.
ItemForm FormOf(ItemCode code);

enum class FSMElementState { Idle, Falling, Match, Clear, Combine, Null };

/// The next step of a falling piece. Left and Right go one cell down as well.
enum class FallDirection { Right = -2, Left = -1, Null = 0, Down = 1 };

}  // namespace orvane
