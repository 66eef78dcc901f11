// Every hit shows the same burst, in the stuff and the colours of what was hit.

#include <fmt/core.h>

#include "board/effects/algorithm_action.h"
#include "board/effects/layouts/effect_parts.h"
#include "engine/catalog/catalog.h"

namespace orvane::effects {
namespace {

/// What flies off, and how it falls.
struct Stuff {
  // Debris reads both entries, so stuff with a single picture names it twice.
  std::array<std::string_view, 2> pictures;
  // Of the largest piece, before Debris enlarges it with the force.
  float size;
  // Positive values pull down; the bubbles have a negative one and rise.
  float gravity;
  // The higher it is, the sooner a piece loses its speed.
  float drag;
  // Seconds that the longest lived piece lasts; the shortest lasts 65 percent of it.
  float life;
  // Adds a cloud of puffs in BuildBurst. Kinds that leave it out stay without dust.
  bool dusty = false;
};

constexpr Stuff kShards{{"effect/shard_1", "effect/shard_2"}, 28, 1700, 1.2f, 0.7f};
constexpr Stuff kRubble{{"effect/chunk", "effect/shard_2"}, 32, 2000, 1, 0.7f, true};
constexpr Stuff kSplinters{{"effect/plank", "effect/splinter"}, 44, 1800, 1.2f, 0.75f, true};
// Light stuff pairs a low gravity with a drag of 3 or more, so it slows quickly and then floats
// down, where shards and rubble drop fast.
constexpr Stuff kLeaves{{"effect/leaf", "effect/leaf"}, 30, 600, 3.5f, 0.95f};
constexpr Stuff kPetals{{"effect/petal", "effect/petal"}, 28, 500, 3.5f, 0.95f};
constexpr Stuff kDrops{{"effect/drop", "effect/bead"}, 26, 1600, 1.5f, 0.6f};
constexpr Stuff kFluff{{"effect/puff", "effect/bead"}, 30, 700, 3, 0.8f};
constexpr Stuff kScraps{{"kit/confetti", "effect/shard_1"}, 28, 650, 3.2f, 0.95f};
constexpr Stuff kLinks{{"effect/link", "effect/splinter"}, 32, 2000, 1, 0.7f};
constexpr Stuff kBubbles{{"effect/bubble", "effect/bubble"}, 38, -240, 4, 0.8f};
constexpr Stuff kGlitter{{kSparkle, "kit/star"}, 30, 350, 3.5f, 0.7f};

/// How much flies how far.
struct Force {
  // Number of flying pieces; dusty stuff adds half as many puffs.
  int count;
  /// Of the flash. The rest scales with it.
  float radius;
};

// The wave of a chip ends 105 units wide, that of a break about 143.
constexpr Force kChip{6, 50};
constexpr Force kBreak{12, 68};
/// The same two for what covers several cells.
constexpr Force kBigChip{14, 95};
constexpr Force kBigBreak{28, 135};

// Holds only numbers, colors and views of literals, so a copy is cheap and does not depend on the
// table it came from.
struct Burst {
  Stuff stuff;
  Force force;
  Color main;
  Color accent;
};

constexpr Color kWood = Rgb(0xe0a35c);
constexpr Color kDarkWood = Rgb(0xa8683a);
constexpr Color kStone = Rgb(0xb9bfd4);
constexpr Color kSlate = Rgb(0x8790ad);
constexpr Color kSteel = Rgb(0xd5e2f2);
constexpr Color kIce = Rgb(0xbdf0ff);
constexpr Color kLeaf = Rgb(0x7ddc4a);
constexpr Color kDarkLeaf = Rgb(0x3faa3c);
constexpr Color kCream = Rgb(0xfff1d0);
constexpr Color kClay = Rgb(0xe57a4a);
constexpr Color kPeach = Rgb(0xffb487);
constexpr Color kSoil = Rgb(0x8c5a3c);
constexpr Color kHoney = Rgb(0xffb428);
constexpr Color kPlum = Rgb(0xb964e0);
constexpr Color kTeal = Rgb(0x4fd6d0);
// Taken from the pieces' tints, so a change in TintOf carries over to the bursts that use them.
constexpr Color kRed = TintOf(PieceColor::kRed);
constexpr Color kBlue = TintOf(PieceColor::kBlue);
constexpr Color kPink = TintOf(PieceColor::kPink);

struct NamedBurst {
  /// In the effect bundle, unless it is a whole path.
  std::string_view name;
  Burst burst;
};

// Each row gives the name, then stuff, force, main color and accent. The names have to match those
// that AlgorithmAction asks for. Bursts that exist once per piece color are made in
// AddColoredBursts, and the ruler's in BuildRulerBurst, so neither has a row here.
constexpr NamedBurst kBursts[] = {
    // Item pieces.
    {"game/elements/Diezi", {kFluff, kBreak, kPeach, kPink}},
    {"game/elements/xiangshui1", {kShards, kChip, kBlue, kWhite}},
    {"game/elements/xiangshui2", {kShards, kBreak, kBlue, kWhite}},
    {"CarrotPiece", {kShards, kBreak, kFlame, kLeaf}},
    {"duckhat1", {kScraps, kBreak, kRed, kGold}},
    {"duckhat2", {kScraps, kBreak, kBlue, kGold}},
    {"duckhat3", {kScraps, kBreak, kLeaf, kGold}},
    {"bear", {kFluff, kBreak, kWood, kCream}},
    {"bear1", {kFluff, kChip, kWood, kCream}},
    {"bear2", {kFluff, kChip, kCream, kWhite}},
    {"RingBox", {kGlitter, kBreak, kGold, kPink}},
    {"RingBoxOpen", {kGlitter, kChip, kPaleGold, kWhite}},
    {"FlowerPot_3", {kPetals, kBigChip, kPink, kLeaf}},
    {"FlowerPot2", {kRubble, kChip, kClay, kSoil}},
    {"Jadite", {kRubble, kBreak, kSlate, kBlue}},
    {"oven", {kRubble, kBreak, kClay, kGold}},
    {"Pouch01", {kScraps, kChip, kPlum, kGold}},
    {"Pouch02", {kGlitter, kBigChip, kGold, kPlum}},
    {"lantern", {kShards, kBreak, kGold, kFlame}},
    {"Pizza01", {kScraps, kChip, kCream, kRed}},
    {"Pizza02", {kShards, kBreak, kGold, kRed}},
    {"RocketEffect", {kSplinters, kChip, kRed, kCream}},
    {"EggClip", {kShards, kBigChip, kCream, kGold}},

    // Small obstacles.
    {"BoxItem_1", {kSplinters, kChip, kWood, kDarkWood}},
    {"BoxItem_done", {kSplinters, kBreak, kWood, kDarkWood}},
    {"Stone", {kRubble, kBreak, kStone, kSlate}},
    {"MentalRuler_3", {kGlitter, kChip, kSteel, kPaleGold}},
    {"MentalRuler", {kLinks, kBreak, kSteel, kSlate}},
    {"UnderBombPiece", {kShards, kBreak, kIce, kWhite}},
    {"underBombSpark", {kGlitter, kBigChip, kIce, kWhite}},
    {"KeyFrame", {kSplinters, kBreak, kDarkWood, kWood}},
    {"KeyFrame2", {kRubble, kBreak, kCream, kPink}},
    {"CandyVan", {kFluff, kBreak, kCream, kWood}},
    {"popcornBag", {kFluff, kBreak, kCream, kGold}},
    {"bubble", {kBubbles, kBreak, kIce, kPink}},
    {"macalon", {kRubble, kChip, kTeal, kCream}},
    {"guojiangbox1", {kDrops, kChip, kPlum, kPink}},
    {"guojiangbox2", {kDrops, kBreak, kPlum, kPink}},
    {"guojiangbox3", {kDrops, kBigBreak, kPlum, kPink}},
    {"xianrenzhang", {kFluff, kBreak, kClay, kCream}},

    // Big obstacles.
    {"BookShelf_1", {kSplinters, kChip, kDarkWood, kWood}},
    {"BoxItemShelf_2", {kScraps, kBreak, kCream, kBlue}},
    {"BookShelf_3", {kSplinters, kBigBreak, kDarkWood, kWood}},
    {"MedcineBox", {kRubble, kBigBreak, kSteel, kIce}},
    {"GrassEff0", {kLeaves, kBigChip, kDarkLeaf, kLeaf}},
    {"GrassEff", {kLeaves, kBigChip, kLeaf, kDarkLeaf}},
    {"GrassEff_3", {kLeaves, kBigChip, kLeaf, kGold}},
    {"GrassEff_Done", {kLeaves, kBigBreak, kLeaf, kDarkLeaf}},
    {"Safe_1", {kGlitter, kChip, kGold, kWhite}},
    {"Safe_2", {kLinks, kBigChip, kGold, kSteel}},
    {"Safe_3", {kSplinters, kBigBreak, kDarkWood, kGold}},
    {"HouseHenDoor", {kSplinters, kBigChip, kWood, kRed}},
    {"HenHouseClip", {kSplinters, kBigBreak, kRed, kWood}},
    {"LightBoxPiece", {kShards, kBigBreak, kPaleGold, kSteel}},
    {"Basket01", {kScraps, kBigChip, kWhite, kFlame}},
    {"Basket02", {kSplinters, kBigBreak, kFlame, kWhite}},
    {"basketball", {kGlitter, kBreak, kFlame, kGold}},
    {"popcornMachine", {kFluff, kBigBreak, kCream, kGold}},
    {"Cactus1", {kLeaves, kBigBreak, kDarkLeaf, kPink}},
    {"jelly", {kDrops, kBigBreak, kGold, kHoney}},
    {"AlienEffect", {kGlitter, kBigBreak, kLeaf, kPlum}},
    {"Petal1Piece", {kPetals, kBreak, kPink, kWhite}},
    {"LeafPiece", {kLeaves, kBreak, kLeaf, kDarkLeaf}},
    {"ApplePiece", {kDrops, kBreak, kPeach, kFlame}},
    {"fwBoxPiece", {kSplinters, kBigBreak, kRed, kGold}},

    // Layers.
    {"GrassEff_6", {kLeaves, kBreak, kLeaf, kDarkLeaf}},
    {"game/elements/floorEff1", {kLeaves, kChip, kLeaf, kDarkLeaf}},
    {"GrassEff_redFlower", {kPetals, kBreak, kRed, kLeaf}},
    {"GrassEff_Purple", {kPetals, kChip, kPlum, kWhite}},
    {"Lfloor23", {kSplinters, kChip, kWood, kCream}},
    {"nitulizi", {kRubble, kChip, kSoil, kDarkWood}},
    {"YellowFloor", {kDrops, kBreak, kHoney, kGold}},
    {"tile", {kRubble, kBreak, kClay, kRed}},
    {"Chain", {kLinks, kBreak, kSteel, kSlate}},
};

// Gives an accent for bursts that have just one tint, so that their pieces do not all look alike.
constexpr Color Lighter(Color color) { return Mix(color, kWhite, 0.4f); }

// Turns a burst into a particle style, with speed and size growing with the radius. Shards with
// kChip, radius 50, fly at 234 to 520 and measure 21 to 35; with kBigBreak, radius 135, the top
// speed is 843.
ParticleStyle Debris(const Burst& burst) {
  // The names are bound by position, so they have to follow the order of the fields in Burst.
  const auto& [stuff, force, main, accent] = burst;
  const float speed = 330 + force.radius * 3.8f;
  const float size = stuff.size * (1 + force.radius / 200);
  // The main color is listed twice to outweigh the accent two to one. The directions span 230
  // degrees around straight up, so some pieces start slightly downwards. They start spread over an
  // area that grows with the radius, not from a single point.
  return {.pictures = {std::string(stuff.pictures[0]), std::string(stuff.pictures[1])},
          .colors = {main, main, accent},
          .burst = force.count,
          .life = {stuff.life * 0.65f, stuff.life},
          .speed = {speed * 0.45f, speed},
          .direction = {-25, 205},
          .size = {size * 0.6f, size},
          .spin = {-520, 520},
          .area = Vec2(force.radius * 0.8f),
          .gravity = stuff.gravity,
          .drag = stuff.drag,
          .end_scale = 0.65f,
          .fade_from = 0.7f};
}

void BuildBurst(Node& root, const Burst& burst) {
  // The radius is half a side; the flashes below are sized by the whole one.
  const float side = 2 * burst.force.radius;
  root.Add<Flashes>(std::vector<Flash>{{kGlow, burst.main, side * 0.7f, side * 1.2f, 0.2f},
                                       {kWave, burst.main, side * 0.35f, side * 1.05f, 0.22f}});
  if (burst.stuff.dusty) {
    // The count is halved as an integer: 6 pieces bring 3 puffs, 28 bring 14. They stay nearer to
    // the middle than the flash does.
    AddParticles(root, "dust", Puffs(burst.force.count / 2, burst.force.radius * 0.7f, {kCream.WithAlpha(0.65f)}));
  }
  AddParticles(root, "debris", Debris(burst));
}

void AddBurst(std::string_view name, const Burst& burst) {
  // A slash marks a whole path, which is registered as it stands. "bear" becomes
  // "vorn_effect/bear", while "game/elements/Diezi" is kept.
  const bool whole_path = name.find('/') != std::string_view::npos;
  // The burst is captured by value because the builder runs later, when a temporary such as those
  // from AddColoredBursts no longer exists.
  Catalog::Instance().AddLayout(fmt::format("{}{}", whole_path ? "" : "vorn_effect/", name),
                                [burst](Node& root) { BuildBurst(root, burst); });
}

// Registers the bursts that exist once per piece color. Some names end in the color's number and
// some in its word, just as the code that asks for them puts them together.
void AddColoredBursts(PieceColor color) {
  const int number = static_cast<int>(color);
  const Color tint = TintOf(color);
  // Slighter than kChip, with the same 6 pieces but a radius of 44.
  AddBurst(fmt::format("element{}", number), {kShards, {6, 44}, tint, Lighter(tint)});
  // Has to use the same word as BoxEffect, or colored boxes would ask for a name that is not
  // registered.
  AddBurst(fmt::format("BoxItem_{}", BoxColorWord(color)), {kSplinters, kChip, tint, Lighter(tint)});
  AddBurst(fmt::format("BoxItem_done_{}", BoxColorWord(color)), {kSplinters, kBreak, tint, Lighter(tint)});
  // MedcineAction builds this name from the same number.
  AddBurst(fmt::format("bbt{}", number), {kDrops, kBreak, tint, kWhite});
  AddBurst(fmt::format("LightPiece_{}", number), {kGlitter, kBreak, tint, kWhite});
  AddBurst(fmt::format("Firework_{}", number), {kGlitter, kBigChip, tint, kGold});
}

/// Its first child is switched on for the hit that takes the ruler's case too.
void BuildRulerBurst(Node& root) {
  // Must stay the first child, since RulerAction2 shows Child(0). Debris is used directly here, so
  // the rubble comes without its dust.
  AddParticles(root, "case", Debris({kRubble, kBreak, kFlame, kGold})).node().Hide();
  // Comes second, so that its own children line up behind the case.
  BuildBurst(root, {kScraps, kChip, kGold, kCream});
}

}  // namespace

// Fills the catalog from the table, then once per piece color, then with the ruler's burst. That
// one bypasses AddBurst because it has an extra part, and so it spells out the whole path.
void RegisterHitBursts() {
  for (const NamedBurst& row : kBursts) AddBurst(row.name, row.burst);
  for (PieceColor color : kPieceColors) AddColoredBursts(color);
  Catalog::Instance().AddLayout("vorn_effect/ruler 1", BuildRulerBurst);
}

}  // namespace orvane::effects
