#include "board/rules/refill.h"

#include <algorithm>

#include "board/model/level_text.h"
#include "board/rules/algorithm_down.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

constexpr float kTravellerChance = 0.5f;
constexpr int kToughBearHits = 3;
// In a choice spawner, the digits below are colours and those above are bears.
constexpr int kClawDigit = 6;

// Some cascades would run for ever: a fixed sequence repeats, and so do the matches that it makes, and so may a
// spawner's choice or a level's only colour. A cell that has brought in this many pieces since the board last settled
// draws from the creators in place of its sequence. Shipped levels bring in at most 71 at one cell in a turn.
constexpr int kRefillsBeforeCreators = 150;
// Once the board has been refilled for this long, every cell draws from all five colours. The count of one cell cannot
// bound the turn: a low column brings in one piece a round, a tall one eleven, and on a board of one colour a round
// takes from 0.4 s to 3 s. Shipped levels refill for at most 13.8 s in a turn, and past the bound a board of one colour
// comes to rest within about 5 s.
constexpr double kRefillSecondsBeforeAnyColor = 15;

/// An item that the refill can bring, and the target that limits it; kNone for one that comes without limit.
struct Drop {
  SpawnerCode spawner;
  std::optional<CreatorCode> creator;
  ItemRecipe item;
  TargetType target = TargetType::kNone;
};

constexpr Drop kDrops[] = {
    {SpawnerCode::kCoin, CreatorCode::kCoin, {ItemForm::kCoin}},
    {SpawnerCode::kClaw, CreatorCode::kClaw, {ItemForm::kClaw}, TargetType::kClaw},
    {SpawnerCode::kVase, CreatorCode::kVase, {ItemForm::kVase}, TargetType::kVase},
    {SpawnerCode::kRingBox, CreatorCode::kRingBox, {ItemForm::kRingBox}, TargetType::kRingBox},
    {SpawnerCode::kBear, CreatorCode::kBear, {ItemForm::kBear}, TargetType::kBear},
    {SpawnerCode::kToughBear, {}, {ItemForm::kBear, kToughBearHits}, TargetType::kBear},
    {SpawnerCode::kRock, CreatorCode::kRock, {ItemForm::kRock}, TargetType::kRock},
    {SpawnerCode::kFlowerPot, CreatorCode::kFlowerPot, {ItemForm::kFlowerPot}, TargetType::kFlowerPot},
    {SpawnerCode::kOpenOven, CreatorCode::kOven, {ItemForm::kOven, kOpenOven}, TargetType::kOven},
    {SpawnerCode::kClosedOven, {}, {ItemForm::kOven}, TargetType::kOven},
    {SpawnerCode::kPropsBag, {}, {ItemForm::kPropsBag}},
    {SpawnerCode::kLantern, CreatorCode::kLantern, {ItemForm::kLantern}, TargetType::kLantern},
    {SpawnerCode::kPizzaBox, {}, {ItemForm::kPizzaBox}, TargetType::kPizzaBox},
    {SpawnerCode::kShell, CreatorCode::kShell, {ItemForm::kShell}, TargetType::kShell},
    {SpawnerCode::kHoneyBottle, CreatorCode::kHoneyBottle, {ItemForm::kHoneyBottle}, TargetType::kHoneyBottle},
};

/// Whether the level still needs more of the item than are on the board. Shells are needed only by curtains.
bool IsNeeded(const Drop& drop) {
  if (drop.target == TargetType::kNone) return true;
  const AlgorithmDown& gravity = AlgorithmDown::Instance();
  const int wanted =
      drop.target == TargetType::kShell ? gravity.GetWindowNum(drop.target) : gravity.GetCountByTarget(drop.target);
  return wanted > 0 && gravity.GetElementCountByBroad(drop.item.form) < wanted;
}

/// A piece of that colour, or with kNone of one of the level's.
Element& CreateColor(GameControl& board, Cell cell, PieceColor color = PieceColor::kNone) {
  return board.CreateElement(cell, color == PieceColor::kNone ? board.GetBoxType2() : color);
}

/// 0 when the number offers no digit.
int DrawDigit(int choices) {
  const std::vector<int> digits = ChoiceDigits(choices);
  return digits.empty() ? 0 : Rng().Pick(digits);
}

Element& FromChoiceSpawner(GameControl& board, Cell cell, int choices) {
  if (choices < 1) return board.CreateElement(cell, PieceColor::kPink);
  const int digit = DrawDigit(choices);
  if (digit < kClawDigit) return CreateColor(board, cell, ColorFromCode(digit));
  return board.CreateItem(cell, {digit == kClawDigit ? ItemForm::kClaw : ItemForm::kBear});
}

Element& FromSpecialSpawner(GameControl& board, Cell cell, int choices) {
  const int code = choices < 1 ? Rng().Int(1, static_cast<int>(SpecialType::Fly_Clear)) : DrawDigit(choices);
  const SpecialType special = SpecialFromCode(code);
  return special == SpecialType::No_Clear ? CreateColor(board, cell) : board.CreateSpecial(cell, special);
}

Element* FromSpawner(GameControl& board, Cell cell) {
  const SpawnerCode spawner = board.Only_Arr[cell];
  int& setting = board.OnlySpecified_Arr[cell];
  if (spawner == SpawnerCode::kChoice) return &FromChoiceSpawner(board, cell, setting);
  if (spawner == SpawnerCode::kSpecial) return &FromSpecialSpawner(board, cell, setting);

  const Drop* drop = std::ranges::find(kDrops, spawner, &Drop::spawner);
  if (drop == std::end(kDrops) || !IsNeeded(*drop)) return nullptr;
  if (drop->target != TargetType::kNone && setting != kNoSpawnLimit) {
    if (setting <= 0) return nullptr;
    --setting;
  }
  return &board.CreateItem(cell, drop->item);
}

Element* AsTraveller(GameControl& board, Cell cell) {
  if (board.m_existNutNums >= std::min(board.m_curNutNums, board.m_remainNutNums)) return nullptr;
  if (!Rng().Chance(kTravellerChance)) return nullptr;
  ++board.m_existNutNums;
  return &board.CreateItem(cell, {board.RemainingOf(TargetType::kMonster) > 0 ? ItemForm::kMonster : ItemForm::kChick});
}

// The draw only decides between the items and a colour; which colour is drawn afresh.
Element& FromCreators(GameControl& board, Cell cell) {
  const Drop* drop = std::ranges::find(kDrops, std::optional(board.GetBoxType()), &Drop::creator);
  if (drop != std::end(kDrops)) return IsNeeded(*drop) ? board.CreateItem(cell, drop->item) : CreateColor(board, cell);
  std::optional<DynamicData>& steered = board.DynamicData_Arr[cell];
  return CreateColor(board, cell, steered && !steered->isClose ? steered->GetCurType() : PieceColor::kNone);
}

}  // namespace

Element& CreateRefillPiece(GameControl& board, Cell cell) {
  if (board.m_isWin && board.m_isComplete) return board.CreateElement(cell, Rng().Pick(kPieceColors));
  const int refills = ++board.m_refillsAt[cell];
  if (!board.m_refillingSince) board.m_refillingSince = GameTicks();
  if (GameTicks() - *board.m_refillingSince > TicksOf(kRefillSecondsBeforeAnyColor)) {
    return board.CreateElement(cell, Rng().Pick(kPieceColors));
  }
  auto& sequence = board.CycleData_Arr[cell];
  if (sequence && refills <= kRefillsBeforeCreators) return CreateColor(board, cell, sequence->GetCurType());
  if (Element* piece = FromSpawner(board, cell)) return *piece;
  if (Element* piece = AsTraveller(board, cell)) return *piece;
  return FromCreators(board, cell);
}

}  // namespace orvane
