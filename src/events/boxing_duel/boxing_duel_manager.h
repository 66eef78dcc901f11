#pragma once

#include "engine/storage/save_file.h"
#include "events/boxing_duel/boxing_duel_data.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/state/singletons.h"

namespace orvane {

class Node;

/// What the weekend's first duel gives at its start.
inline constexpr RewardStep kFirstDuelGift{RewardType::limitLife, -30};

/// The hit points (`needs`) and the prize of a duel level.
const BookStep& DuelTier(int level);

/// Owns the boxing duel: from Friday to Sunday, half an hour against a generated opponent. The player's hits come from
/// levels, and the opponent's from a timer that runs on in every scene.
class BoxingDuelManager : public SingletonComponentBase<BoxingDuelManager> {
 public:
  BoxingDuelData& GetBoxingDuelData() { return *boxingData; }
  void LoadGameData() { boxingData.Load(); }
  void InitFirstData() { boxingData.Reset(); }
  void SaveData() { boxingData.Save("Activity Data Save Successful!"); }
  SaveFileBase& file() { return boxingData; }

  /// The home schedule's step; `column` takes the button.
  void InitBoxingDuel(Node& column);

  /// Against the opponent in the record. Answers whether kFirstDuelGift was granted.
  bool StartDuel();
  /// Only the first call of a run counts.
  void StartTimer();
  /// Lands the opponent's hits that are due.
  void OnTimer();
  void ShowPanel();
  /// Deals the hits of the level just won, and answers how many counted.
  int BookLevelHits();

  /// The time is up. Hits that fell due within it still land. Does not save the end.
  void FinishByTime();
  /// Gives a duel that ended by time to whoever dealt more, and a tie to the opponent.
  void DecideByTotals();
  /// Pays the won duel and makes ready for the next level's, in one save.
  void ClaimWin();
  void ResetDuel();

  /// The start screen is showing an open duel, and wants to hear of the opponent's hits.
  bool isPvPLayer = false;

 private:
  void StartWeekend();
  void EndWeekend();
  void ClearDuel();
  bool IsOpponentHitDue();
  void LandOpponentHit();
  void KnockOut(DuelOutcome outcome);

  SaveFile<BoxingDuelData> boxingData{"BoxingDuelConfig.save"};
  bool isTiming = false;
};

/// The live record, for short.
inline BoxingDuelData& BoxingDuel() { return BoxingDuelManager::Instance().GetBoxingDuelData(); }

}  // namespace orvane
