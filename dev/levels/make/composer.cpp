/*
 * Designs one level from a curriculum, a level number, a seed and a load, or gives up on it.
 * Compose picks the mechanics, then the colours, and then has a Furnisher work each mechanic into
 * the shared draft; a level without a lesson is seasoned afterwards. The later steps read what the
 * earlier ones left in mechanics_, colors_ and draft_, so their order matters. Giving up is a
 * normal result: a cramped, bare or incomplete board, or one that CheckLevel objects to, yields
 * nullopt, and nothing is retried here.
 */
#include "dev/levels/make/composer.h"

#include <algorithm>
#include <cmath>

#include "dev/levels/check/check.h"
#include "dev/levels/make/furnisher.h"
#include "dev/levels/make/outlines.h"
#include "dev/levels/make/tutorial_steps.h"

namespace orvane {
namespace {

using enum Placeable;

constexpr int kColorWeight = 10;
/// For so many levels a new mechanic is in every other one.
constexpr int kPracticeLevels = 10;
constexpr int kFewestCells = 52;
/// Plain pieces that the refill can reach from the start.
constexpr int kFewestLiveCells = 21;
/// A board with less on it looks unfinished.
constexpr float kLeastFurnishedShare = 0.22f;

// How often a level has each of these.
constexpr float kFiveColorsChance = 0.3f;
constexpr float kExtraChance = 0.35f;
constexpr float kColorTargetChance = 0.2f;
constexpr float kSequenceChance = 0.04f;
constexpr float kChoiceSpawnerChance = 0.03f;
constexpr float kGiftChance = 0.12f;
constexpr float kEchoChance = 0.6f;

class Composer {
 public:
  Composer(const Curriculum& curriculum, int number, uint64_t seed, float load)
      : curriculum_(curriculum),
        number_(number),
        load_(load),
        lesson_(curriculum.LessonAt(number)),
        random_(seed),
        draft_(DrawOutline(curriculum.outlines, random_, lesson_ != nullptr)) {}

  std::optional<CampaignLevel> Compose() {
    const int moves = random_.Int(21, 33);
    ChooseMechanics();
    ChooseColors();
    Furnish();
    if (!lesson_) Season();
    // Catches a level for which neither a mechanic nor Season has set a target, so that there is
    // something to play for.
    if (draft_.level().targets.empty()) WantColor();
    // PlantMove changes the draft, so it runs after the board has been judged and before Finish
    // copies the level out.
    if (!IsWorthPlaying() || (lesson_ && !PlantMove())) return std::nullopt;

    CampaignLevel level{number_, draft_.Finish(moves, curriculum_.DifficultyOf(number_))};
    if (lesson_) level.tutorial = GuideConfig{number_, {ShowStep(draft_, lesson_->hint, CellsOf(lesson_->mechanic))}};
    return CheckLevel(level).empty() ? std::optional(level) : std::nullopt;
  }

 private:
  bool Uses(Placeable mechanic) const { return std::ranges::count(mechanics_, mechanic) > 0; }
  bool is_coin_level() const { return curriculum_.coin_levels.contains(number_); }

  void ChooseMechanics() {
    if (is_coin_level()) return mechanics_.push_back(kCoin);
    if (lesson_) {
      mechanics_ = {lesson_->mechanic};
      // These do nothing but hit, or hide, something else.
      if (Uses(kMissile) || Uses(kRocketBox) || Uses(kCurtain)) mechanics_.push_back(kBox);
      return;
    }
    for (const Lesson& lesson : curriculum_.lessons) {
      // A mechanic taught on level 30 returns on 31, 33, 35, 37 and 39, provided it mixes with
      // those already chosen.
      const int since = number_ - lesson.level;
      if (since > 0 && since < kPracticeLevels && since % 2 == 1 && lesson.mechanic != kCoin)
        AddIfItMixes(lesson.mechanic);
    }
    const int fewest = number_ < 200 || curriculum_.DifficultyOf(number_) == kNormalDifficulty ? 2 : 3;
    // Practised mechanics count towards the number wanted. A pick that repeats or clashes adds
    // nothing, so the loop counts mechanics and not tries.
    for (int wanted = random_.Int(fewest, 4); MainMechanics() < wanted;) AddKnown(false);
    // This is a single try: if the pick clashes, the level goes without an extra.
    if (random_.Chance(kExtraChance)) AddKnown(true);
  }

  int MainMechanics() const {
    return std::ranges::count_if(mechanics_, [&](Placeable id) { return !curriculum_.extras.contains(id); });
  }

  void AddKnown(bool extra) {
    // Boxes and grass go with everything, and keep a level readable.
    constexpr int kStapleWeight = 4;
    std::vector<Placeable> known;
    for (const Lesson& lesson : curriculum_.lessons) {
      const Placeable id = lesson.mechanic;
      if (lesson.level >= number_ || id == kCoin || curriculum_.extras.contains(id) != extra) continue;
      // The weight is the number of copies in the list. With boxes and two other mechanics known,
      // four of the six entries are boxes.
      known.insert(known.end(), id == kBox || id == kGrass ? kStapleWeight : 1, id);
    }
    if (!known.empty()) AddIfItMixes(random_.Pick(known));
  }

  // CanMix is false for a mechanic and itself, so this also keeps duplicates out. The first
  // mechanic meets an empty list and always enters.
  void AddIfItMixes(Placeable mechanic) {
    const auto mixes = [&](Placeable other) { return curriculum_.CanMix(mechanic, other); };
    if (std::ranges::all_of(mechanics_, mixes)) mechanics_.push_back(mechanic);
  }

  // Blue and green are in every level, because events count them.
  void ChooseColors() {
    // Pink stands here twice, so it is left out twice as often as red or yellow.
    constexpr PieceColor kSpare[] = {PieceColor::kRed, PieceColor::kYellow, PieceColor::kPink, PieceColor::kPink};
    PieceColor left_out = random_.Pick(kSpare);
    if (random_.Chance(kFiveColorsChance) && !lesson_ && !is_coin_level()) left_out = PieceColor::kNone;
    // This comes last because it overrides the five-colour case too: a level with either mechanic
    // has no pink.
    if (Uses(kMagicHat) || Uses(kFirework)) left_out = PieceColor::kPink;
    for (const PieceColor color : kPieceColors) {
      if (color == left_out) continue;
      draft_.AddCreator(static_cast<CreatorCode>(color), kColorWeight);
      colors_.push_back(color);
    }
  }

  void Furnish() {
    // PatternFor treats mechanics_[0] as the level's leading mechanic, so the sorting must be done
    // before the loop.
    std::ranges::stable_sort(mechanics_, {}, Furnisher::TurnOf);
    // Mechanics are worked on side by side, so each of several gets more than an equal share.
    const float share = load_ / std::sqrt(static_cast<float>(std::max(1, MainMechanics())));
    const Pattern theme = DrawSolidPattern(random_);
    for (const Placeable id : mechanics_) {
      const bool is_extra = curriculum_.extras.contains(id);
      const float amount = curriculum_.LessonOf(id).amount * (is_extra ? 1 : share);
      Furnisher(draft_, {id, amount, load_, PatternFor(id, theme), lesson_ != nullptr}, random_.Next()).Furnish();
    }
  }

  // Most mechanics of a level follow one figure, each round or under the one before.
  Pattern PatternFor(Placeable id, Pattern theme) {
    // All of these are drawn before the mechanic is looked at, so the case that applies does not
    // alter the draws made here.
    const bool echoes = random_.Chance(kEchoChance);
    const bool wraps = random_.Chance(0.5f);
    const Pattern open = DrawOpenPattern(random_);
    const Pattern solid = DrawSolidPattern(random_);
    const Pattern any = DrawAnyPattern(random_);
    if (id == kCage || id == kPropsBag || id == kRocketBox || id == kFlowerPot || id == kHoneyBottle) return open;
    if (id == kCurtain) return theme;
    // Whatever has an earlier turn than boxes counts as large and keeps to a solid figure.
    const bool is_large = Furnisher::TurnOf(id) < Furnisher::TurnOf(kBox);
    if (is_large || InfoOf(id).storey == Storey::kCover || id == kCarpet) return echoes ? theme : solid;
    if (id == mechanics_[0]) return echoes ? theme : any;
    // Wrapping needs something to go round, so it is used only when the leading mechanic is an
    // obstacle.
    if (wraps && InfoOf(mechanics_[0]).storey == Storey::kObstacle) return Pattern::kWrap;
    return echoes ? theme : any;
  }

  void Season() {
    const bool color_target = random_.Chance(kColorTargetChance);
    const bool sequences = random_.Chance(kSequenceChance);
    const bool choice_spawners = random_.Chance(kChoiceSpawnerChance);
    // Coin levels get specials without a draw, and then leave before colour targets and edge
    // spawners are considered.
    if (is_coin_level() || random_.Chance(kGiftChance)) GiveSpecials();
    if (is_coin_level()) return;
    if (color_target && std::ssize(draft_.level().targets) < kMaxTargets) WantColor();
    // A mechanic has already set up spawners, and the edge columns must not add to them.
    if (!draft_.level().objSetup.empty()) return;

    // The outermost columns run in pairs of colours, or draw from only three.
    random_.Shuffle(colors_);
    const auto digit = [&](int index) { return static_cast<int>(colors_[index]); };
    for (const Cell cell : draft_.playable()) {
      // A cell's r is its column and c its row, counted from the bottom. Only entry cells in the
      // first and last columns pass.
      if (!draft_.IsEntry(cell) || (cell.r != 0 && cell.r != draft_.level().width - 1)) continue;
      if (sequences) {
        // Colours 3, 1 and 4 give "331144" here and "314" below. If both chances came up, the
        // sequence wins.
        draft_.AddSpawner(SpawnerCode::kNone, cell, fmt::format("{0}{0}{1}{1}{2}{2}", digit(0), digit(1), digit(2)));
      } else if (choice_spawners) {
        draft_.AddSpawner(SpawnerCode::kChoice, cell, fmt::format("{}{}{}", digit(0), digit(1), digit(2)));
      }
    }
  }

  // One kind of special is drawn for the whole figure, and it goes only where a loose piece would
  // be.
  void GiveSpecials() {
    const SpecialType special = SpecialFromCode(random_.Int(1, static_cast<int>(SpecialType::Fly_Clear) + 1));
    const auto is_loose = [&](const Plot& plot) { return IsLoose(plot.top_left); };
    for (const Plot& plot : PatternPlots(draft_, Pattern::kTwinDiamonds, {}, 1, is_loose)) {
      draft_.PlaceSpecial(special, plot.top_left);
    }
  }

  void WantColor() {
    constexpr int kTensOfPieces = 6;
    // The target is a multiple of ten and at least 20: a load of 1 asks for 60 pieces, a load of
    // 1.25 for 80. The colour comes from colors_, so it is one that the level creates.
    draft_.Want(TargetOf(random_.Pick(colors_)), 10 * std::max<int>(2, std::lround(kTensOfPieces * load_)));
  }

  bool IsLoose(Cell cell) const { return draft_.IsMovable(cell) && !draft_.BodyAt(cell); }

  std::vector<Cell> CellsOf(Placeable mechanic) const {
    std::vector<Cell> cells;
    for (const PlacedObject* object : draft_.All(mechanic)) std::ranges::copy(object->cells, std::back_inserter(cells));
    return cells;
  }

  /// Whether the cell holds a plain piece with nothing above it that stops the refill.
  bool IsLive(Cell cell) const {
    if (!draft_.IsOpen(cell)) return false;
    // The walk starts at the cell itself and ends on reaching the entry. From row 3 with the entry
    // in row 8, it looks at rows 3 to 7.
    for (; !draft_.IsEntry(cell); cell = cell.above()) {
      const bool stops =
          draft_.At(Storey::kObstacle, cell) || draft_.At(Storey::kCage, cell) || draft_.Holds(kCurtain, cell);
      // A blocker ends the walk, while another gap in the column is passed over.
      if (stops || draft_.CodeAt(cell) == CellCode::kBlocker) return false;
    }
    return true;
  }

  bool IsWorthPlaying() const {
    const std::vector<Cell>& cells = draft_.playable();
    // A cell counts as furnished when its piece is not loose or when something lies on its floor.
    // On 60 cells the share comes to 13.2, so 14 are needed; lessons are exempt.
    const auto is_furnished = [&](Cell cell) { return !IsLoose(cell) || draft_.At(Storey::kFloor, cell); };
    const bool full_enough =
        lesson_ || std::ranges::count_if(cells, is_furnished) >= kLeastFurnishedShare * cells.size();
    return std::ssize(cells) >= kFewestCells && full_enough &&
           std::ranges::count_if(cells, [&](Cell cell) { return IsLive(cell); }) >= kFewestLiveCells &&
           std::ranges::all_of(mechanics_, [&](Placeable id) { return draft_.Has(id); });
  }

  /// A board with a tutorial is not shuffled before its first move, so it must have one whatever the fill.
  bool PlantMove() {
    for (const Cell cell : draft_.playable()) {
      const Cell odd_one = cell.below();
      // With cell at column 4, row 6, the odd one is at (4, 5) and its neighbours at (3, 5) and
      // (5, 5). Swapping the upper two pieces puts three alike in row 5. All four must be loose,
      // or a planted piece could not take part.
      const std::array alike = {cell, odd_one.left(), odd_one.right()};
      if (!IsLoose(odd_one) || !std::ranges::all_of(alike, [&](Cell other) { return IsLoose(other); })) continue;
      for (const Cell other : alike) draft_.Place(kPlain, other, {static_cast<int>(colors_[0])});
      draft_.Place(kPlain, odd_one, {static_cast<int>(colors_[1])});
      return true;
    }
    return false;
  }

  // Held by reference, and lesson_ points into it, so the curriculum must outlive the Composer.
  const Curriculum& curriculum_;
  const int number_;
  const float load_;
  const Lesson* const lesson_;
  Random random_;
  // Members are initialised in this order, and the outline is drawn with random_ and lesson_, so
  // both must stay above it.
  LevelDraft draft_;
  std::vector<Placeable> mechanics_;
  std::vector<PieceColor> colors_;
};

}  // namespace

// Compose adds to the Composer's own lists and draft, so each call builds a fresh one.
std::optional<CampaignLevel> ComposeLevel(const Curriculum& curriculum, int number, uint64_t seed, float load) {
  return Composer(curriculum, number, seed, load).Compose();
}

}  // namespace orvane
