// What a hit does to an item piece.

#include <algorithm>
#include <array>

#include "board/model/level_text.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;
using Fx = AlgorithmAction;

// Seconds from an item's last hit until it has spread its layer.
constexpr double kPinkGrassDelay = 0.04;
constexpr double kJamDelay = 0.1;

// One row for each form, found by searching for `form`, so the order of the rows is free.
// `on_damage` belongs to a hit that the item survives and `on_finish` to its last one; null means
// that the table adds no effect for that case.
struct ItemReaction {
  ItemForm form;
  TargetType target;
  std::string_view sound;
  CellEffect on_damage = nullptr;
  CellEffect on_finish = nullptr;
};

// Chicks and monsters take no hits.
constexpr auto kItemReactions = std::to_array<ItemReaction>({
    {ItemForm::kClaw, TargetType::kClaw, "match_clow", nullptr, &Fx::PawAction},
    {ItemForm::kCoin, TargetType::kCoin, "match_clow"},
    {ItemForm::kTeaCup, TargetType::kTeaCup, "match_clow"},
    {ItemForm::kPopcorn, TargetType::kPopcorn, "match_clow"},
    {ItemForm::kVase, TargetType::kVase, "match_vase"},
    {ItemForm::kCarrot, TargetType::kCarrot, "match_vase", &Fx::CarrotAction, &Fx::CarrotAction},
    {ItemForm::kShell, TargetType::kShell, "shell", nullptr, &Fx::CarrotAction},
    {ItemForm::kDuck, TargetType::kDuck, "shell"},
    {ItemForm::kBear, TargetType::kBear, "match_pig", &Fx::PigAction1, &Fx::PigAction},
    {ItemForm::kRingBox, TargetType::kRingBox, "match_pear", &Fx::RingBoxOpenAction, &Fx::RingBoxAction},
    {ItemForm::kFlowerPot, TargetType::kFlowerPot, "match_flower", &Fx::FlowerPotAction2, &Fx::FlowerPotAction},
    {ItemForm::kRock, TargetType::kRock, "match_flower", &Fx::RoctAction, &Fx::RoctAction},
    {ItemForm::kOven, TargetType::kOven, "match_flower", nullptr, &Fx::OvenAction},
    {ItemForm::kPropsBag, TargetType::kNone, "match_flower", &Fx::BagAction1, &Fx::BagAction2},
    {ItemForm::kLantern, TargetType::kLantern, "match_flower", nullptr, &Fx::LanternAction},
    {ItemForm::kPizzaBox, TargetType::kPizzaBox, "match_flower", &Fx::PizzaAction1, &Fx::PizzaAction2},
    {ItemForm::kHoneyBottle, TargetType::kHoneyBottle, "match_flower", &Fx::JamBgAction, &Fx::JamBgAction},
    {ItemForm::kRocketBox, TargetType::kNone, "match_flower", &Fx::RocketAction},
    {ItemForm::kEnergyBall, TargetType::kNone, ""},
});

// Trinkets, rocks and ovens decide by the colour of the hit. A bear takes only blasts, which carry
// kNone, so a match beside it does nothing. Anything else takes every hit.
bool TakesHit(Element& item, PieceColor type) {
  switch (item.m_kind) {
    case PieceKind::kTrinket:
    case PieceKind::kRock:
    case PieceKind::kOven:
      return item.MatchObs(type);
    case PieceKind::kBear:
      return type == PieceColor::kNone;
    default:
      return true;
  }
}

// The ring box has a sound of its own for its last hit. The props bag goes through PlaySound
// alone, unlike the other items.
void PlayHitSound(const ItemReaction& reaction, bool last) {
  if (reaction.sound.empty()) return;
  if (reaction.form == ItemForm::kPropsBag) {
    AudioManger::PlaySound(reaction.sound);
    return;
  }
  AudioManger::PlaySoundAndHit(last && reaction.form == ItemForm::kRingBox ? "match_pear2" : reaction.sound);
}

// Runs after the level was lowered but before the item is finished, while its cell and `m_type`
// can still be read. The table gives the common effect, and the lines below add what depends on
// more than the form.
void ShowHit(const ItemReaction& reaction, const Element& item, bool last) {
  const Cell cell = item.cell();
  ShowEffect(last ? reaction.on_finish : reaction.on_damage, cell);
  if (reaction.form == ItemForm::kVase) Effects().VaseAction(cell, last ? 2 : 1);
  if (reaction.form == ItemForm::kShell && !last) Effects().VaseAction(cell, 1);
  if (reaction.form == ItemForm::kTeaCup) Effects().ObstacleAction2(cell, ColorFromCode(item.m_type));
  // The table has already shown PizzaAction2 for the last hit, so a finished box shows both
  // effects.
  if (reaction.form == ItemForm::kPizzaBox && last) Effects().PizzaAction1(cell);
}

// A choice number that names no special leaves the choice to chance.
SpecialType DrawBagSpecial(int choice) {
  // A number up to 10 is a single code. From 11 on, ChoiceDigits turns it into a list, from which
  // one code is drawn.
  constexpr int kLastSingleChoice = 10;
  const std::vector<int> codes = choice > kLastSingleChoice ? ChoiceDigits(choice) : std::vector{choice};
  // An empty list must not reach Pick, so it becomes No_Clear and falls through to the random draw
  // below.
  const SpecialType chosen = codes.empty() ? SpecialType::No_Clear : SpecialFromCode(Rng().Pick(codes));
  if (chosen != SpecialType::No_Clear) return chosen;
  // Int leaves out its upper bound; the 1 added lets Fly_Clear be drawn too.
  return SpecialFromCode(Rng().Int(1, static_cast<int>(SpecialType::Fly_Clear) + 1));
}

// Replaces the bag by a special in the same cell. Cell, choice and movement are read before
// Discard, and the bag is gone before the special takes its place.
void BurstBag(GameControl& board, Element& bag) {
  const Cell cell = bag.cell();
  const SpecialType type = DrawBagSpecial(bag.m_type);
  const bool was_moving = !bag.IsIdleStatus();
  bag.Discard();
  Element& special = board.CreateSpecial(cell, type);
  // The special ends the fall that the bag had begun, and with that the turn.
  if (was_moving) special.SetCurState(FSMElementState::Falling);
}

}  // namespace

// The cell must hold a piece, since the pointer is used unchecked. A form without a row, a piece
// that is already clearing and a hit that the item refuses all end here without a trace, before
// the level changes.
void AlgorithmDoObj::ClearElement(Cell cell, PieceColor type, float tt) {
  Element& item = *board().Element_Arr[cell];
  const auto reaction = std::ranges::find(kItemReactions, item.form(), &ItemReaction::form);
  if (reaction == kItemReactions.end() || item.IsClearing() || !TakesHit(item, type)) return;

  // An item at level 2 drops to 1 and is redrawn at the end; the next hit brings it to 0 and
  // finishes it.
  const bool last = --item.m_level <= 0;
  if (item.m_kind == PieceKind::kLantern) item.m_can = true;
  PlayHitSound(*reaction, last);
  ShowHit(*reaction, item, last);
  if (last) return FinishItem(item, reaction->target, tt);
  item.SetLevel();
}

// Removes the finished item and starts what it leaves behind. Each branch either counts the target
// itself or belongs to an item whose row has none.
void AlgorithmDoObj::FinishItem(Element& item, TargetType target, float tt) {
  // The bag returns before FinishPiece, because BurstBag discards it and puts a special in its
  // cell.
  if (item.m_kind == PieceKind::kPropsBag) return BurstBag(board(), item);

  // Copied now, because the delayed steps below run when the item may be gone. They capture the
  // cell and the target by value, and never the item.
  const Cell cell = item.cell();
  FinishPiece(item, tt);
  // An item that spreads a layer counts only after that layer has raised its own target, so that it cannot win early.
  switch (item.m_kind) {
    case PieceKind::kFlowerPot:
      return board().HoldFor(kPinkGrassDelay, [this, cell, target] {
        CreatePinkGrassBg(cell);
        UpdateGrassBgTarget();
        Count(cell, target);
      });
    case PieceKind::kHoneyBottle:
      return board().HoldFor(kJamDelay, [this, cell, target] {
        CreateJamBg(cell);
        UpdateJamBgTarget();
        Count(cell, target);
      });
    // The rocket box and the energy ball have kNone as their target, so they only set off their
    // action.
    case PieceKind::kRocketBox:
      return DoRoctet(cell);
    case PieceKind::kEnergyBall:
      return DoEnergyBuild(cell);
    default:
      return Count(cell, target);
  }
}

}  // namespace orvane
