/*
 * Reads the season's track from its table and does the pass's arithmetic on plain data, without
 * saving or drawing. The levels from LoadPassSeason feed ApplyPassExperience, which raises passLv,
 * and UnclaimedPassRewards, which gathers the reached levels through MergePassReward. PassCardPack
 * answers from fixed lists of its own and needs no loaded season.
 */
#include "events/golden_pass/pass_season.h"

#include <algorithm>
#include <span>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/storage/table.h"

namespace orvane {
namespace {

// Follows the cell order of a table row. Gold stands before free, and swapping the two would
// exchange the rows of rewards without any type error.
enum Column : std::size_t { kNeed = 1, kGoldCell, kFreeCell };

struct CardPackPlace {
  int level;
  int pack;
};
constexpr CardPackPlace kFreePacks[] = {{3, 1}, {5, 1}, {7, 3}, {10, 3}, {15, 2}, {20, 3}, {23, 2}, {25, 3}, {30, 5}};
constexpr CardPackPlace kGoldPacks[] = {{3, 4},  {5, 3},  {7, 4},  {10, 5}, {13, 4}, {15, 5},
                                        {20, 5}, {23, 4}, {25, 4}, {27, 5}, {30, 6}};

// Indexed by the number of a RewardType for the log line in MergePassReward, so the order has to
// follow that enum.
constexpr std::string_view kRewardNames[] = {"None",   "Rocket", "TNT",  "Lightball", "Hammer",        "Glove",
                                             "Cannon", "Dice",   "Coin", "limitLife", "limitDbReward", "limitDbBook"};

// For example, [2, [[8, 100], [1, 1]]] becomes boxKind 2 with two steps: 100 of type 8 and 1 of
// type 1.
PassReward ReadCell(const JsonValue& cell) {
  PassReward reward{.boxKind = At(cell.items(), 0).AsInt()};
  for (const JsonValue& pair : At(cell.items(), 1).items()) {
    reward.list.push_back({static_cast<RewardType>(At(pair.items(), 0).AsInt()), At(pair.items(), 1).AsInt()});
  }
  return reward;
}

}  // namespace

PassSeason LoadPassSeason() {
  PassSeason season;
  for (const JsonValue& row : At(Table<JsonValue>("Configs/skiseason").items(), 0).items()) {
    season.push_back({row[kNeed].AsInt(), ReadCell(row[kGoldCell]), ReadCell(row[kFreeCell])});
  }
  return season;
}

void MergePassReward(std::vector<RewardStep>& list, RewardStep reward) {
  LogInfo("type {}  num {}", At(kRewardNames, static_cast<int>(reward.type)), reward.num);
  // The sign keeps counts and times apart: 2 and 3 of one type become 5, while -30 of it gets its
  // own entry. A num of 0 matches nothing and is appended.
  const auto alike = std::ranges::find_if(list, [&](const RewardStep& entry) {
    return entry.type == reward.type && ((entry.num > 0 && reward.num > 0) || (entry.num < 0 && reward.num < 0));
  });
  if (alike == list.end()) {
    list.push_back(reward);
  } else {
    alike->num += reward.num;
  }
}

std::vector<RewardStep> UnclaimedPassRewards(const PassData& data, const PassSeason& season) {
  LogInfo("passLv {}", data.passLv);
  std::vector<RewardStep> list;
  const auto gather = [&](PassReward PassLevel::* row, const std::vector<int>& claimed) {
    for (int level = 1; level <= data.passLv; ++level) {
      if (std::ranges::count(claimed, level) > 0) continue;
      for (const RewardStep& reward : (At(season, level - 1).*row).list) MergePassReward(list, reward);
    }
  };
  if (data.buyGoldPass) gather(&PassLevel::gold, data.passGoldClaimList);
  // Level 0 in the free claims stands for the starting gift. The season has no entry for it and
  // gather starts at 1, so it is checked here.
  if (std::ranges::count(data.passFreeClaimList, 0) == 0) MergePassReward(list, kPassStartingGift);
  gather(&PassLevel::free, data.passFreeClaimList);
  return list;
}

void ApplyPassExperience(PassData& data, const PassSeason& season) {
  // Entry passLv is the next level. At the top there is none, so the last level's need is used
  // again.
  const auto need = [&] { return At(season, std::min(data.passLv, kPassLevels - 1)).need; };
  int crowns = data.passExp + data.getExp;
  // With needs of 5 and 8, passExp 2 and getExp 12 at level 0, the 14 crowns pay for two levels
  // and leave 1.
  for (; data.passLv < kPassLevels && crowns >= need(); ++data.passLv) crowns -= need();
  // Can be false only at the top, where the loop stops with crowns to spare. If the need is 10,
  // then 7 left go to passExp, while 12 left stay in getExp and passExp becomes 0.
  const bool fits = crowns < need();
  data.passExp = fits ? crowns : 0;
  data.getExp = fits ? 0 : crowns;
  data.tempExp = 0;
}

int PassCardPack(int level, bool gold) {
  const auto places = gold ? std::span<const CardPackPlace>(kGoldPacks) : std::span<const CardPackPlace>(kFreePacks);
  // Level 13 is in the gold list alone, so it gives 4 for gold and 0 for free.
  const auto place = std::ranges::find(places, level, &CardPackPlace::level);
  return place == places.end() ? 0 : place->pack;
}

}  // namespace orvane
