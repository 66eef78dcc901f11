/*
 * Holds one table that says how each placeable is written in a level file, and the lookups that
 * work from it: id to row, name to id, and file entry to id. Rows must follow the order of the
 * Placeable enum, since InfoOf uses the id as an index. PlaceableOf resolves an entry first, and
 * the id that it gives then goes to FootprintOf with the same entry to learn the cells taken. The
 * table is constant and is handed out by reference, so its rows can be kept for as long as the
 * program runs.
 */
#include "dev/levels/model/mechanics.h"

#include <algorithm>

#include "board/layers/weizhang_obs.h"
#include "board/model/level_text.h"
#include "board/model/obstacle_codes.h"
#include "board/obstacles/missile_obs.h"
#include "board/obstacles/small/rulers.h"

namespace orvane {
namespace {

using P = Placeable;
using T = TargetType;
using S = SpawnerCode;
using C = CreatorCode;
using enum Storey;

// Pointers to members of MapData, so that a row can name the list its entries stand in. The list
// has to be compared along with the kind, because each list numbers its kinds afresh: kind 0 with
// type 1 is a plain piece here, a box among the small obstacles and a cabinet among the big ones.
constexpr EntryList kPieces = &MapData::objBoxes;
constexpr EntryList kSmall = &MapData::objObstacles;
constexpr EntryList kBig = &MapData::objBigObstacles;
constexpr EntryList kFloors = &MapData::objFloor;
constexpr EntryList kCages = &MapData::objCage;
constexpr EntryList kCovers = &MapData::objRubber;

// For rows that take only the types from first_type to last_type. Another type of that kind places
// nothing, unless a row of the same kind has kAny.
constexpr int kExact = 0;
constexpr int kAny = PlaceableInfo::kAnyType;
// Traits given in a row replace the default kAnyType, so the shorthand has to bring it back in.
// Rows that leave the column out, such as the ruler's, have it already.
constexpr int kTough = kAny | PlaceableInfo::kNeedsSpecials;
constexpr int kEndless = PlaceableInfo::kEndless;
// Once one is placed, LevelSurvey::Supply reports its target as unlimited whatever the yield, and
// IsResting treats it as the floor of the cells above. Cookie boxes have kEndless alone: they
// supply without limit, but do not count as permanent and take no type but their own.
constexpr int kSource = kAny | kEndless | PlaceableInfo::kPermanent;

// clang-format off
constexpr PlaceableInfo kPlaceables[] = {
  // id                 name               storey     list   kind types  target             yield traits layers
  {P::kPlain,           "plain",           kPiece,    kPieces,  0, 1, 5, T::kNone,            0, kExact},
  {P::kSpecial,         "special",         kPiece,    kPieces,  0, 6, 6, T::kNone,            0, kExact},
  {P::kEmptyCell,       "empty",           kPiece,    kPieces,  0, 7, 7, T::kNone,            0, kExact},
  {P::kTrackArrow,      "track_arrow",     kCage,     kCages,   1},
  {P::kCoin,            "coin",            kPiece,    kPieces,  0, 7, 7, T::kCoin,            1, kExact, 0, S::kCoin, C::kCoin},
  {P::kClaw,            "claw",            kPiece,    kPieces,  1, 1, 1, T::kClaw,            1, kAny,   0, S::kClaw, C::kClaw},
  {P::kTeaCup,          "tea_cup",         kPiece,    kPieces,  1, 2, 6, T::kTeaCup,          1, kExact},
  {P::kVase,            "vase",            kPiece,    kPieces,  2, 1, 1, T::kVase,            1, kExact, 0, S::kVase, C::kVase},
  {P::kShell,           "shell",           kPiece,    kPieces,  2, 2, 2, T::kShell,           1, kAny,   0, S::kShell, C::kShell},
  {P::kChick,           "chick",           kPiece,    kPieces,  3, 1, 1, T::kChick,           1, kEndless},
  {P::kMonster,         "monster",         kPiece,    kPieces,  3, 2, 2, T::kMonster,         1, kAny | kEndless},
  {P::kBear,            "bear",            kPiece,    kPieces,  4, 1, 1, T::kBear,            1, kTough, 4, S::kBear, C::kBear},
  {P::kRingBox,         "ring_box",        kPiece,    kPieces,  5, 1, 1, T::kRingBox,         1, kAny,   0, S::kRingBox, C::kRingBox},
  {P::kFlowerPot,       "flower_pot",      kPiece,    kPieces,  6, 1, 1, T::kFlowerPot,       1, kAny,   0, S::kFlowerPot, C::kFlowerPot},
  {P::kRock,            "rock",            kPiece,    kPieces,  7, 1, 1, T::kRock,            1, kTough, 0, S::kRock, C::kRock},
  {P::kOven,            "oven",            kPiece,    kPieces,  8, 1, 1, T::kOven,            1, kAny,   0, S::kOpenOven, C::kOven},
  {P::kPropsBag,        "props_bag",       kPiece,    kPieces,  9, 1, 1, T::kNone,            0, kAny,   0, S::kPropsBag},
  {P::kLantern,         "lantern",         kPiece,    kPieces, 10, 1, 1, T::kLantern,         1, kAny,   0, S::kLantern, C::kLantern},
  {P::kPizzaBox,        "pizza_box",       kPiece,    kPieces, 11, 1, 1, T::kPizzaBox,        1, kAny,   0, S::kPizzaBox},
  {P::kHoneyBottle,     "honey_bottle",    kPiece,    kPieces, 12, 1, 1, T::kHoneyBottle,     1, kAny,   0, S::kHoneyBottle, C::kHoneyBottle},
  {P::kRocketBox,       "rocket_box",      kPiece,    kPieces, 13, 1, 1},
  {P::kEnergyBall,      "energy_ball",     kPiece,    kSmall,  15, 1, 1},
  {P::kBox,             "box",             kObstacle, kSmall,   0, 1, 1, T::kWoodenBox,       1, kExact, 5},
  {P::kColorBox,        "colour_box",      kObstacle, kSmall,   0, 2, 6, T::kColorBox,        1, kExact, 5},
  {P::kToaster,         "toaster",         kObstacle, kSmall,   1, 1, 1, T::kToast,           1, kSource},
  {P::kCookieBox,       "cookie_box",      kObstacle, kSmall,   1, 2, 2, T::kCookie,          1, kEndless},
  {P::kStone,           "stone",           kObstacle, kSmall,   2, 1, 1, T::kStone,           1, kTough, 5},
  {P::kRuler,           "ruler",           kObstacle, kSmall,   3, 1, 4, T::kRuler},
  {P::kMagicHat,        "magic_hat",       kObstacle, kSmall,   4, 1, 1, T::kPink,            1, kSource},
  {P::kCups,            "cups",            kObstacle, kSmall,   5, 1, 1, T::kCup},
  {P::kIce,             "ice",             kObstacle, kSmall,   6, 1, 1, T::kIce},
  {P::kMissile,         "missile",         kObstacle, kSmall,   7, 1, 5},
  {P::kSteelRuler,      "steel_ruler",     kObstacle, kSmall,   8, 1, 4, T::kSteelRuler,      1, kTough},
  {P::kCarrotPot,       "carrot_pot",      kObstacle, kSmall,   9, 1, 1, T::kCarrot,          1, kSource},
  {P::kFlowerBed,       "flower_bed",      kObstacle, kSmall,  10, 1, 1, T::kGrassFloor,      1, kSource},
  {P::kCoffeeMachine,   "coffee_machine",  kObstacle, kSmall,  12, 1, 1, T::kCoffee,          1, kTough | kEndless},
  {P::kBubbleGun,       "bubble_gun",      kObstacle, kSmall,  13, 1, 3, T::kBubbleGun},
  {P::kMacaroon,        "macaroon",        kObstacle, kSmall,  14, 1, 3, T::kMacaroon},
  {P::kMushroom,        "mushroom",        kObstacle, kSmall,  17, 1, 1},
  {P::kJamBox,          "jam_box",         kObstacle, kSmall,  18, 1, 1},
  {P::kBedCurtain,      "bed_curtain",     kObstacle, kCovers,  3, 1, 1, T::kBedCurtain},
  {P::kCabinet,         "cabinet",         kObstacle, kBig,     0, 1, 1, T::kBook,           10},
  {P::kRefrigerator,    "refrigerator",    kObstacle, kBig,     1, 1, 1, T::kRefrigeratorCan, 4},
  {P::kGrassBlock,      "grass_block",     kObstacle, kBig,     2, 1, 1, T::kGrassBlock},
  {P::kTrunk,           "trunk",           kObstacle, kBig,     3, 1, 1, T::kTrunk,           1, kTough},
  {P::kFirework,        "firework",        kObstacle, kBig,     4, 1, 1, T::kFireworkCan,     8},
  {P::kChickHouse,      "chick_house",     kObstacle, kBig,     5, 1, 1, T::kChickHouse},
  {P::kLamp,            "lamp",            kObstacle, kBig,     6, 1, 5, T::kLamp,            6},
  {P::kBasketball,      "basketball",      kObstacle, kBig,     7, 1, 1, T::kBasketball,      6, kTough},
  {P::kPopcornMachine,  "popcorn_machine", kObstacle, kBig,     8, 1, 1, T::kPopcorn,         4},
  {P::kCactus,          "cactus",          kObstacle, kBig,     9, 1, 1, T::kCactus,          4},
  {P::kJellyDuck,       "jelly_duck",      kObstacle, kBig,    10, 1, 1, T::kDuck,            3},
  {P::kAlien,           "alien",           kObstacle, kBig,    11, 1, 1, T::kAlien,           1, kTough},
  {P::kFlowerFruit,     "flower_fruit",    kObstacle, kBig,    12, 1, 1, T::kFlowerFruit,     1, kTough},
  {P::kEnergyBuilding,  "energy_building", kObstacle, kBig,    13, 1, 1, T::kEnergyBuilding},
  {P::kGrass,           "grass",           kFloor,    kFloors,  0, 1, 1, T::kGrassFloor,      1, kAny,   3},
  {P::kCarpet,          "carpet",          kFloor,    kFloors,  1, 1, 1},
  {P::kLFloor,          "l_floor",         kFloor,    kFloors,  2, 1, 1, T::kLFloor,          1, kTough},
  {P::kMushroomFloor,   "mushroom_floor",  kFloor,    kFloors,  3, 1, 1, T::kMushroomFloor},
  {P::kCage,            "cage",            kCage,     kCages,   0, 1, 1, T::kNone,            0, kAny,   2},
  {P::kJam,             "jam",             kCover,    kCovers,  0, 1, 1, T::kJam},
  {P::kCurtain,         "curtain",         kCover,    kCovers,  1, 1, 1},
  {P::kRoof,            "roof",            kCover,    kCovers,  2, 1, 1, T::kRoof,            1, kTough},
};
// clang-format on

constexpr bool IsInOrder() {
  int index = 0;
  for (const PlaceableInfo& info : kPlaceables) {
    // Each id must equal its row's position, so a swapped, doubled or skipped row is caught at the
    // first place where the two differ.
    if (static_cast<int>(info.id) != index++) return false;
  }
  return true;
}
// Stops the build when a row is out of place, since InfoOf would otherwise return another object's
// row without notice. A new Placeable needs its row at the same position as its enumerator.
static_assert(IsInOrder());

// The first cell counts towards the length, so a length of 2 gives `first` and one neighbour.
std::vector<Cell> Line(Cell first, Cell step, int length) {
  std::vector<Cell> cells;
  for (int i = 0; i < length; ++i) cells.push_back(first + step * i);
  return cells;
}

std::vector<Cell> Block(Cell top_left, BlockSize size) {
  const CellRange range = CellRange::Footprint(top_left, size.columns, size.rows);
  return {range.begin(), range.end()};
}

// Guards the casts to direction enums in FootprintOf: an entry with a code outside 1 to 4 is not
// stretched and takes its one cell.
bool IsDirection(int code) { return code >= 1 && code <= 4; }

}  // namespace

std::span<const PlaceableInfo> AllPlaceables() { return kPlaceables; }

// There is no range check, so the id must be one of the enumerators.
const PlaceableInfo& InfoOf(Placeable id) { return kPlaceables[static_cast<int>(id)]; }

Placeable PlaceableNamed(std::string_view name) {
  // Matches the table's spelling exactly, which can differ from the enumerator's: kColorBox is
  // found as "colour_box".
  const PlaceableInfo* info = std::ranges::find(kPlaceables, name, &PlaceableInfo::name);
  // Relies on Fail not returning, as the end of the table has no id to read.
  if (info == std::end(kPlaceables)) Fail("no object is called \"{}\"", name);
  return info->id;
}

std::optional<Placeable> PlaceableOf(EntryList list, const ObjElement& entry) {
  // Coins and empty cells have the same kind and type in the table, so the search below could not
  // tell them apart. Their level does, and an extra entry with any other level places nothing.
  if (list == kPieces && entry.kind == 0 && entry.type == static_cast<int>(PlainEntry::kExtra)) {
    if (entry.level == static_cast<int>(ExtraEntry::kCoin)) return P::kCoin;
    return entry.level == static_cast<int>(ExtraEntry::kEmptyCell) ? std::optional(P::kEmptyCell) : std::nullopt;
  }
  std::optional<Placeable> fallback;
  for (const PlaceableInfo& info : kPlaceables) {
    if (info.list != list || info.kind != entry.kind) continue;
    if (entry.type >= info.first_type && entry.type <= info.last_type) return info.id;
    // Only remembered, not returned, because a later row may name the type exactly. Small
    // obstacles of kind 1 show it: type 2 passes the toaster, which takes any type, and still
    // finds the cookie box, while type 3 matches no range and ends as a toaster.
    if (info.Is(PlaceableInfo::kAnyType)) fallback = info.id;
  }
  return fallback;
}

// The field that sets the shape depends on the id: kind for big obstacles, level for bed curtains,
// jam boxes and missiles, type and specified for rulers. The cells are not clipped to the board,
// so a caller has to test them, as LevelSurvey::Note does.
std::vector<Cell> FootprintOf(Placeable id, const ObjElement& entry) {
  constexpr int kLongestRuler = 12;
  const Cell cell = entry.cell();
  // Kinds in the big list start at 0, while ObstacleKind has the big obstacles from
  // kFirstBigObstacle on, hence the shift.
  if (InfoOf(id).list == kBig) return Block(cell, BlockOf(static_cast<ObstacleKind>(kFirstBigObstacle + entry.kind)));
  // A level that has no known size gets the default BlockSize.
  if (id == P::kBedCurtain) return Block(cell, WeizhangObs::BlockOfType(entry.level).value_or(BlockSize{}));
  // Any level other than kLying counts as upright and takes the entry's cell and the one below.
  if (id == P::kJamBox)
    return Line(cell, entry.level == static_cast<int>(JamBoxShape::kLying) ? kStepRight : kStepDown, 2);
  // The direction is in `level`, not in `type`, which runs from 1 to 5 for missiles.
  if (id == P::kMissile && IsDirection(entry.level))
    return Line(cell, StepOf(static_cast<MissileDirection>(entry.level)), 2);
  if ((id == P::kRuler || id == P::kSteelRuler) && IsDirection(entry.type)) {
    // The length includes the entry's own cell: "3" takes three cells, "20" is cut to 12, and "0"
    // or text that gives no number takes one.
    const int length = std::clamp(ParseEntryNumber(entry.specified).value_or(1), 1, kLongestRuler);
    return Line(cell, StepOf(static_cast<RulerDirection>(entry.type)), length);
  }
  return {cell};
}

}  // namespace orvane
