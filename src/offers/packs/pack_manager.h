#pragma once

#include "engine/storage/save_file.h"
#include "foundation/state/singletons.h"
#include "offers/packs/pack_data.h"

namespace orvane {

class Node;

/// The weekend and choose-one packs come in tiers from 0 to this.
inline constexpr int kTopPackTier = 3;

/// Owns the record of the recurring packs, and turns the weeks of the big catch, the weekend packs and the choose-one
/// pack. Callers change the record in place and then call SaveData.
class PackManager : public SingletonComponentBase<PackManager> {
 public:
  PackData& GetPackData() { return *_data; }
  void LoadGameData() { _data.Load(); }
  void InitFirstData() { _data.Reset(); }
  /// A pending write of the main save goes with it, so grant a reward in the step that records its claim.
  void SaveData() { _data.Save(); }
  SaveFileBase& file() { return _data; }

  // The home schedule's steps; `root` is the column that takes the button.
  void InitBigCatchBtn(Node& root);
  void InitWeekendBtn(Node& root);
  void InitChooseOneBtn(Node& root);

  /// The coins of a bought week's milestones that were reached but not claimed.
  int BigCatchHasReward();
  /// Starts a new week, without saving.
  void ResetBigCatchData();
  /// Presents last week's unclaimed coins; claiming them starts the new week.
  void BigCatchFinsh(int coinNum);

  /// Opens a new season, and saves.
  void ResetIcecreamData();

 private:
  void StartBigCatchWeek();
  void OnClaimBack();
  void StartWeekend();
  void StartChooseOneWeek();

  SaveFile<PackData> _data{"pack-data.json"};
};

/// The live record, for short.
inline PackData& Packs() { return PackManager::Instance().GetPackData(); }

}  // namespace orvane
