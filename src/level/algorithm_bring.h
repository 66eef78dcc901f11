#pragma once

#include <vector>

#include "board/rules/algorithm_base.h"
#include "engine/scene/task.h"

namespace orvane {

/// Turns plain pieces into the specials that the player brings into a level, and then opens the board to touch.
class AlgorithmBring : public AlgorithmBase<AlgorithmBring> {
 public:
  using Candidates = std::vector<Handle<Element>>;

  void Init(GameControl& control);
  /// The intro has ended: starts the tutorial or the placement.
  void InitTool();
  void ContinueGame();
  /// The placement, during which the board takes no touches. Without room it leaves everything pending.
  Task InitBringTool();
  /// Boosters are still to be placed and the board has room for them, so moves are refused.
  bool CanBringTool();
  /// Counts the specials to be brought in anew, and tells whether the board has more plain pieces than that.
  bool EnoughtCount();

  /// The plain pieces that are not covered.
  Candidates InitBoxList() const;
  /// Takes a random piece out of the list; none from an empty one.
  static Handle<Element> GetBoxByList(Candidates& list);
  /// Turns one piece of the list into a special a moment from now, and keeps the turn open until then.
  void BringIn(SpecialType special, Candidates& list);

  /// The specials still to be brought in.
  int bringCount = 0;

 private:
  /// A piece that was drawn for a special, and where it stood then.
  struct Choice {
    Handle<Element> piece;
    Cell cell;
    SpecialType special;
  };

  static Choice Choose(SpecialType special, Candidates& list);
  void Convert(const Choice& choice);
  Task PlaceChosenBoosters();
  Task PlaceFreeBooster();
  Task PlaceStreakGift(int streak);
  void ThrowGift(Node& slot, const Choice& choice, double delay);

  Candidates candidates_;  ///< Of the placement that is running.
};

}  // namespace orvane
