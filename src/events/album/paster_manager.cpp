/*
 * Keeps the album's cards in two grids and draws new ones from packs. The saved record holds the
 * counts as one flat list: LoadAllPasterStar spreads it over Paster_Arr once, and SaveData later
 * writes the grid back over the list. Stars, paid rewards and the avatar live in the record
 * itself. DrawPack ties this together: it rolls a level, picks a card of that level, updates the
 * album or the stars, and saves at the end.
 */
#include "events/album/paster_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "foundation/util/saturating.h"

namespace orvane {
namespace {

constexpr int kAlbumAvatars = 4;
constexpr int kMostCardsInPack = 6;
/// Its first card is always one that the player lacks.
constexpr int kLuckyPack = 6;

/// The chance of each level in percent, for packs 1 to 4 and then for all others.
constexpr std::array<std::array<float, kGoldCardLevel>, 5> kLevelChances{{
    {35, 26, 20, 11, 7, 1},
    {32, 24, 20, 12, 10, 2},
    {28, 22, 19, 15, 11, 5},
    {23.5f, 21, 19, 17, 12, 7.5f},
    {19, 19, 19, 20, 14, 9},
}};

// The list runs set by set, so place 24 is set 24 / 9 = 2 and card 24 % 9 = 6. MergeArrayToList
// writes in the same order.
constexpr CardAddress CardAt(int place) { return {place / kCardsPerSet, place % kCardsPerSet}; }

}  // namespace

void PasterManager::LoadAllPasterStar() {
  if (std::exchange(hasLoadData, true)) return;
  // A shorter list is padded with zeros and a longer one cut, so the loop can index every place.
  _pasterData->dataList.resize(kAlbumCards);
  for (int place = 0; place < kAlbumCards; ++place) {
    const CardAddress card = CardAt(place);
    Paster_Arr[card.x][card.y] = _pasterData->dataList[place];
    const PasterData& data = CardDataOf(card);
    // Gold cards go to level 6 whatever their star says; the others are filed by star, from index
    // 0.
    At(pasterByStar, (data.isGold ? kGoldCardLevel : data.star) - 1).push_back(card);
  }
}

void PasterManager::MergeArrayToList() {
  std::vector<int>& list = _pasterData->dataList;
  list.clear();
  for (const auto& set : Paster_Arr) list.insert(list.end(), set.begin(), set.end());
}

void PasterManager::SaveData() {
  LoadAllPasterStar();  // Grids that were never filled would wipe the stored cards.
  MergeArrayToList();
  _pasterData.Save();
}

void PasterManager::ResetData() {
  // Has to come before the clearing: if SaveData below made the first load, it would fill the
  // grids again from the old list.
  LoadAllPasterStar();
  Paster_Arr = {};
  Paster_new = {};
  _pasterData->totalStar = 0;
  _pasterData->bigReward = false;
  _pasterData->smallRewards.clear();
  _pasterData->avatar_change_index = (_pasterData->avatar_change_index + 1) % kAlbumAvatars;
  SaveData();
}

const PasterConfigs& PasterManager::LoadPasterConfigs() const { return Table<PasterConfigs>("Configs/PasterConfigs"); }

const PasterGroup& PasterManager::GetGroupData(int index) const { return At(LoadPasterConfigs().configs, index); }

int PasterManager::CountOf(CardAddress card) const { return At(At(Paster_Arr, card.x), card.y); }

int PasterManager::GetPasterListCount(int index) const {
  return static_cast<int>(std::ranges::count_if(At(Paster_Arr, index), [](int count) { return count > 0; }));
}

int PasterManager::GetPasterTotalCount() const {
  int total = 0;
  for (int set = 0; set < kAlbumSets; ++set) total += GetPasterListCount(set);
  return total;
}

bool PasterManager::HasRewardGroup(int index) { return std::ranges::count(_pasterData->smallRewards, index) > 0; }

bool PasterManager::IsSetRewardDue(int index) {
  return GetPasterListCount(index) == kCardsPerSet && !HasRewardGroup(index);
}

bool PasterManager::CheckBigReward() { return GetPasterTotalCount() == kAlbumCards && !_pasterData->bigReward; }

void PasterManager::AddPasterArray(CardAddress vec) {
  At(At(Paster_Arr, vec.x), vec.y) = SaturatingAdd(CountOf(vec), 1);
}

void PasterManager::AddPasterString(std::string_view cardId, int num, bool isNew) {
  const std::optional<CardAddress> card = ParseCardId(cardId);
  if (!card) return;
  Paster_Arr[card->x][card->y] = SaturatingAdd(CountOf(*card), num);
  Paster_new[card->x][card->y] = isNew;
}

std::vector<DrawnCard> PasterManager::DrawPack(int pack) {
  LoadAllPasterStar();
  std::vector<DrawnCard> drawn;
  // Pack 1 holds 2 cards and each higher pack one more, up to 6, so packs 5 and 6 both hold 6.
  for (int i = 0; i < std::min(pack + 1, kMostCardsInPack); ++i) {
    const std::optional<CardAddress> card = pack == kLuckyPack && i == 0 ? DrawRightCard() : DrawSingleCard(pack);
    // A level without cards yields nothing, and the pack is then one card short.
    if (!card) continue;
    // Asked before the card is added, which would make the count at least 1. A missing card drawn
    // twice in one pack is new the first time and pays its stars the second.
    const bool is_new = CountOf(*card) == 0;
    AddPasterArray(*card);
    if (is_new) {
      Paster_new[card->x][card->y] = true;
    } else {
      _pasterData->totalStar = SaturatingAdd(_pasterData->totalStar, CardDataOf(*card).star);
    }
    drawn.push_back({*card, is_new});
  }
  SaveData();
  return drawn;
}

std::optional<CardAddress> PasterManager::DrawSingleCard(int packageLv) {
  const int level = DetermineCardLevel(packageLv);
  const std::vector<CardAddress>& cards = At(pasterByStar, level - 1);
  if (!cards.empty()) return Rng().Pick(cards);
  LogError("无法抽取等级{0}的卡片", level);
  return std::nullopt;
}

CardAddress PasterManager::DrawRightCard() {
  std::vector<CardAddress> missing;
  for (int place = 0; place < kAlbumCards; ++place) {
    if (CountOf(CardAt(place)) == 0) missing.push_back(CardAt(place));
  }
  return missing.empty() ? CardAddress{} : Rng().Pick(missing);
}

int PasterManager::DetermineCardLevel(int level) { return CardLevelAt(level, Rng().Float()); }

int PasterManager::CardLevelAt(int pack, float roll) {
  const bool has_own_row = pack >= 1 && pack < std::ssize(kLevelChances);
  const std::vector<float> sums = CalculatePackage(has_own_row ? kLevelChances[pack - 1] : kLevelChances.back());
  // Pack 1 has the sums 35, 61, 81, 92, 99 and 100. A roll of 0.5 becomes 50, the first sum not
  // below it is 61, and that is level 2.
  const auto reached = std::ranges::lower_bound(sums, roll * 100);
  // A roll past the last sum falls back to level 1.
  return reached == sums.end() ? 1 : static_cast<int>(reached - sums.begin()) + 1;
}

std::vector<float> PasterManager::CalculatePackage(std::span<const float> chances) {
  std::vector<float> sums(chances.size());
  std::partial_sum(chances.begin(), chances.end(), sums.begin());
  return sums;
}

}  // namespace orvane
