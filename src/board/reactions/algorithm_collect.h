#pragma once

#include <functional>
#include <optional>

#include "board/rules/algorithm_base.h"
#include "engine/scene/task.h"

namespace orvane {

/// Counts what is removed from the board against the level's targets, curtain windows and missiles. A slot's remaining
/// count changes at once, and decides the win; its shown count follows when the item has flown to the bar.
class AlgorithmCollect : public AlgorithmBase<AlgorithmCollect> {
 public:
  /// One item, collected at this cell. True when a slot counted it.
  bool CollectTarget(Cell cell, TargetType type);
  /// One item whose own object flies to the slot. The caller keeps the object when no slot wants it.
  bool CollectTarget(Cell cell, TargetType type, Node& node);
  /// The coins of a special that fires in the end-of-level bonus; nothing before that.
  void CoinAction(Cell cell, int num);
  /// Gives every slot of a type that can grow back a new count, worked out from its remaining one.
  void Recount(TargetType type, const std::function<int(int remaining)>& count);

 private:
  // targets/counting.cpp
  std::optional<int> TakeSlot(TargetType type);
  void BoxCollect(int slot, Cell cell, Node* node);
  void CoinCollect(int slot, Cell cell, Node& node);
  void CookieCollect(int slot, Cell cell, Node& node);
  void ChickCollect(int slot, Cell cell, Node& node);
  void MonsterCollect(int slot, Node& node);
  Callback Arrival(int slot);
  void ShowOneLess(int slot);
  void TriggerWin();

  // targets/receivers.cpp
  void WindowCollect(Cell cell, TargetType type);
  Task OpenWindow(int id);
  void ResetWindow(int id);
  void MissileCollect(Cell cell, TargetType type);
  Task MissileSweep(Handle<MissileObs> missile);
  void MissileClear(Cell cell, float tt);

  // targets/closings.cpp
  void SetToasterClose();
  void SetCookieBoxClose();
  void SetCoffeeClose();
};

}  // namespace orvane
