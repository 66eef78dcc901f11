// How an item finds its slot on the target bar.

#include <algorithm>
#include <array>

#include "board/reactions/algorithm_collect.h"
#include "board/reactions/target_bar.h"
#include "board/reactions/targets/fly_ins.h"
#include "board/rules/algorithm_down.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_manger.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

constexpr double kBonusCoinInterval = 0.1;

// Besides the colours. Everything else changes the bar at once, or has a flight of its own.
constexpr std::array kSwoopingTargets = {
    TargetType::kToast, TargetType::kChick,   TargetType::kRingBox, TargetType::kCup,  TargetType::kRock,
    TargetType::kOven,  TargetType::kPopcorn, TargetType::kCoffee,  TargetType::kDuck,
};

bool IsColor(TargetType type) { return ColorOf(type) != PieceColor::kNone; }

bool Swoops(TargetType type) { return IsColor(type) || std::ranges::count(kSwoopingTargets, type) > 0; }

// Something on the board can still spread more of it.
bool CanSpreadAgain(TargetType type) {
  // Jam and grass can come back while their source is on the board, so a count of zero is not
  // final for them.
  if (type == TargetType::kJam) return AlgorithmDown::Instance().CheckJellyInBroad();
  const bool is_grass = type == TargetType::kGrassFloor || type == TargetType::kPinkGrass;
  return is_grass && AlgorithmDown::Instance().CheckFlowerInBroad();
}

Vec2 SlotPosition(const GameControl& board, int slot) { return board.m_targetBox[slot]->node().world_position(); }

}  // namespace

// Two counts are kept for each slot. m_targetCounts drops here at once and decides the win, while
// m_targetCounts2 is the number on the bar and follows when the picture arrives. With 3 left and
// two items taken together, the first is 1 while the bar still shows 3. Returns false if no slot
// wants the item.
bool AlgorithmCollect::CollectTarget(Cell cell, TargetType type) {
  if (IsColor(type) || type == TargetType::kShell) {
    // Done before a slot is sought, so windows and missiles are served even when the bar does not
    // ask for this type.
    WindowCollect(cell, type);
    MissileCollect(cell, type);
  }
  const std::optional<int> slot = TakeSlot(type);
  if (!slot) return false;

  // TakeSlot has just counted this item, so zero means that it was the last one and its dispensers
  // can go.
  if (board().m_targetCounts[*slot] == 0) {
    if (type == TargetType::kToast) SetToasterClose();
    if (type == TargetType::kCookie) SetCookieBoxClose();
    if (type == TargetType::kCoffee) SetCoffeeClose();
  }
  if (type == TargetType::kCookie) {
    CookieCollect(*slot, cell, MakeFlyIn(cell, type));
  } else if (type == TargetType::kCoin) {
    CoinCollect(*slot, cell, MakeFlyIn(cell, type));
  } else {
    // Without a node there is no flight, and BoxCollect changes the number immediately.
    BoxCollect(*slot, cell, Swoops(type) ? &MakeFlyIn(cell, type) : nullptr);
  }
  return true;
}

// For items that bring their own node, which flies in place of a new picture. No dispenser is
// closed on this path.
bool AlgorithmCollect::CollectTarget(Cell cell, TargetType type, Node& node) {
  const std::optional<int> slot = TakeSlot(type);
  if (!slot) return false;

  if (type == TargetType::kChick) {
    ChickCollect(*slot, cell, node);
  } else if (type == TargetType::kMonster) {
    MonsterCollect(*slot, node);
  } else {
    // Moved under the target root before the swoop to the bar begins.
    node.SetParent(*board().m_targetRoot);
    BoxCollect(*slot, cell, &node);
  }
  return true;
}

// Counts one item in the first slot that still wants it.
std::optional<int> AlgorithmCollect::TakeSlot(TargetType type) {
  const bool counts_up = type == TargetType::kCoin;
  for (int slot = 0; slot < board().m_targetNum; ++slot) {
    int& remaining = board().m_targetCounts[slot];
    // A slot that has reached zero is passed over, so a second slot of the same type takes the
    // next item. Coins count upwards and are never full.
    if (board().m_collectTargets[slot].type != type || (remaining < 1 && !counts_up)) continue;
    remaining += counts_up ? 1 : -1;
    return slot;
  }
  return std::nullopt;
}

void AlgorithmCollect::BoxCollect(int slot, Cell cell, Node* node) {
  if (node) {
    SwoopToSlot(*node, cell, SlotPosition(board(), slot), {}, Arrival(slot));
  } else {
    ShowOneLess(slot);
  }
  // Need not wait for the picture, because TakeSlot has already lowered the count that matters.
  TriggerWin();
}

void AlgorithmCollect::CoinCollect(int slot, Cell cell, Node& node) {
  JumpCoinToSlot(node, cell, SlotPosition(board(), slot), [this, slot] {
    // The coin number rises on landing, the reverse of ShowOneLess.
    ShowSlotCount(board(), slot, ++board().m_targetCounts2[slot]);
    BumpSlot(board(), slot);
    AudioManger::PlaySound("coin_collect");
  });
  TriggerWin();
}

// The last cookie wins only once the boxes have gone.
void AlgorithmCollect::CookieCollect(int slot, Cell cell, Node& node) {
  JumpCookieToSlot(node, cell, SlotPosition(board(), slot), Arrival(slot));
}

void AlgorithmCollect::ChickCollect(int slot, Cell cell, Node& node) {
  SwoopToSlot(node, cell, SlotPosition(board(), slot), kChickSwoop, Arrival(slot));
  TriggerWin();
}

void AlgorithmCollect::MonsterCollect(int slot, Node& node) {
  JumpMonsterToSlot(node, SlotPosition(board(), slot), Arrival(slot));
  TriggerWin();
}

Callback AlgorithmCollect::Arrival(int slot) {
  return [this, slot] { ShowOneLess(slot); };
}

void AlgorithmCollect::ShowOneLess(int slot) {
  // Each arrival takes off exactly one, so pictures may land in any order.
  const int shown = --board().m_targetCounts2[slot];
  ShowSlotCount(board(), slot, shown);
  BumpSlot(board(), slot);
  // When more can still spread, the slot keeps showing 0 without a check mark, as Recount may
  // raise it again.
  if (shown == 0 && !CanSpreadAgain(board().m_collectTargets[slot].type)) DaGouAction(board(), slot);
}

// Does nothing until CheckWin agrees, so it can be called after every item.
void AlgorithmCollect::TriggerWin() {
  if (!AlgorithmValidate::Instance().CheckWin()) return;
  board().m_isWin = true;
  AlgorithmValidate::Instance().CheckFallEnd();
}

void AlgorithmCollect::Recount(TargetType type, const std::function<int(int remaining)>& count) {
  // What the end-of-level bonus spreads is no longer asked for, and the bar shows coins by then.
  if (board().m_isComplete) return;
  for (int slot = 0; slot < board().m_targetNum; ++slot) {
    if (board().m_collectTargets[slot].type != type) continue;
    const int remaining = count(board().m_targetCounts[slot]);
    // Both counts get the same value, so the bar jumps straight to the new number without a
    // flight.
    board().m_targetCounts[slot] = board().m_targetCounts2[slot] = remaining;
    ShowSlotCount(board(), slot, remaining);
  }
}

void AlgorithmCollect::CoinAction(Cell cell, int num) {
  // Bonus coins are paid only when the level is won and complete. Before that, slot 0 may still
  // belong to an ordinary target.
  if (!board().m_isWin || !board().m_isComplete) return;
  const auto arrive = [this] {
    board().m_targeText[0]->SetNumber(++board().m_coinNum);
    BumpSlot(board(), 0);
    AudioManger::PlaySound("coin_collect");
  };
  for (int coin = 0; coin < num; ++coin) {
    // Coins leave 0.1 s apart: for two, the first has no delay and the second waits 0.1 s.
    // m_coinNum rises as each one lands.
    After(coin * kBonusCoinInterval, [this, cell, arrive] { FlyBonusCoin(cell, SlotPosition(board(), 0), arrive); });
  }
}

}  // namespace orvane
