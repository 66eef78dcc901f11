#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/storage/save_file.h"
#include "events/album/paster_data.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Cards are drawn by level: 1 to 5 are the stars of ordinary cards, and this one is gold.
inline constexpr int kGoldCardLevel = 6;

/// A card out of a pack.
struct DrawnCard {
  CardAddress card;
  bool is_new = false;
};

/// Owns the sticker album, which starts afresh every month: the cards held, the draws, and what has been paid.
class PasterManager : public BaseSingelton<PasterManager> {
 public:
  template <class T>
  using CardGrid = std::array<std::array<T, kCardsPerSet>, kAlbumSets>;

  PasterGameData& GetPasterData() { return *_pasterData; }
  void LoadGameData() { _pasterData.Load(); }
  void InitFirstData() { _pasterData.Reset(); }
  void SaveData();
  SaveFileBase& file() { return _pasterData; }
  /// Fills the grids from the record, and sorts the cards by level. Only the first call counts.
  void LoadAllPasterStar();
  /// Empties the album for a new month, moves on to the next avatar, and saves.
  void ResetData();

  const PasterConfigs& LoadPasterConfigs() const;
  const PasterGroup& GetGroupData(int index) const;

  /// Copies held. A teammate can be given any but the last.
  int CountOf(CardAddress card) const;
  /// How many different cards of a set, or of the album, are held.
  int GetPasterListCount(int index) const;
  int GetPasterTotalCount() const;
  /// The set's reward has been paid this month.
  bool HasRewardGroup(int index);
  /// The set is complete, and its reward has not.
  bool IsSetRewardDue(int index);
  /// The same for the whole album.
  bool CheckBigReward();

  // Neither saves.
  void AddPasterArray(CardAddress vec);
  /// For a gift to or from a teammate. An id that names no card changes nothing.
  void AddPasterString(std::string_view cardId, int num, bool isNew);

  /// Draws the cards of pack 1 to 6 into the album, credits the stars of the duplicates, and saves.
  std::vector<DrawnCard> DrawPack(int pack);
  std::optional<CardAddress> DrawSingleCard(int packageLv);
  /// A card that is missing; the very first when none is.
  CardAddress DrawRightCard();
  static int DetermineCardLevel(int level);
  /// The level that a roll from 0 to 1 gives in a pack.
  static int CardLevelAt(int pack, float roll);
  /// Running sums.
  static std::vector<float> CalculatePackage(std::span<const float> chances);

  /// The album is open, so other features pay from their tables that hold card packs. Set by the home schedule.
  bool openCardPack = false;
  /// Copies held, by set and card. The record's list follows it at each save.
  CardGrid<int> Paster_Arr{};
  /// Not yet seen on its set's page. Never saved.
  CardGrid<bool> Paster_new{};

 private:
  void MergeArrayToList();

  SaveFile<PasterGameData> _pasterData{"PasterConfigs.save"};
  std::array<std::vector<CardAddress>, kGoldCardLevel> pasterByStar;
  bool hasLoadData = false;
};

/// The live record, for short.
inline PasterGameData& Album() { return PasterManager::Instance().GetPasterData(); }

}  // namespace orvane
