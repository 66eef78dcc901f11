#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/storage/save_file.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/util/vector2_int_new.h"

namespace orvane {

inline constexpr int kAlbumFromLevel = 43;
inline constexpr int kAlbumSets = 10;
inline constexpr int kCardsPerSet = 9;
inline constexpr int kAlbumCards = kAlbumSets * kCardsPerSet;
/// The reason under which all of the album's rewards are granted.
inline constexpr std::string_view kAlbumRewardReason = "paster";

/// A card's place in the album: x is the set and y the card in it, both from 0.
using CardAddress = Vector2IntNew;

/// The card's name among teammates: "30007" is the seventh card of the third set.
std::string CardIdOf(CardAddress card);
/// Ids come from other players, so one may be no number, or name no card.
std::optional<CardAddress> ParseCardId(std::string_view id);

/// A card.
struct PasterData {
  std::string name;  // A language key that also reads well as it stands.
  int star = 1;      // Its rarity, and its worth as a duplicate.
  std::string Sprite;
  bool isGold = false;  // Rarest of all, and never traded.
  ORVANE_FIELDS(name, star, Sprite, isGold)
};

/// The cards of one set.
struct PasterConfig {
  std::vector<PasterData> datas;
  ORVANE_FIELDS(datas)
};

/// A set.
struct PasterGroup {
  std::string detail;  // Its name: a language key that also reads well as it stands.
  std::string iconSprite;
  std::array<float, 4> textColor{1, 1, 1, 1};
  std::vector<RewardStep> reward;

  Color text_color() const { return {textColor[0], textColor[1], textColor[2], textColor[3]}; }

  ORVANE_FIELDS(detail, iconSprite, textColor, reward)
};

/// The sets, and the reward for the whole album.
struct PasterConfigs {
  std::vector<RewardStep> rewards;
  std::vector<PasterGroup> configs;
  ORVANE_FIELDS(rewards, configs)
};

/// The card's entry in the table of its set.
const PasterData& CardDataOf(CardAddress card);

/// The saved state of this month's album.
struct PasterGameData {
  std::vector<int> dataList = std::vector<int>(kAlbumCards);  // Copies held, set by set.
  int totalStar = 0;                                          // Won from duplicates, and not spent yet.
  int startMonth = 0;                                         // 1 to 12; 0 before the first album.
  int frameType = 0;
  bool bigReward = false;         // The album's reward has been paid.
  std::vector<int> smallRewards;  // The sets whose reward has been paid.
  int avatar_change_index = 0;    // Which of the four avatars the full album awards.
  /// Stars cannot be fewer than none.
  void AfterRead() { ReadNegativeCountsAsZero("The album's save", {{"totalStar", &totalStar}}); }
  ORVANE_FIELDS(dataList, totalStar, startMonth, frameType, bigReward, smallRewards, avatar_change_index)
};

}  // namespace orvane
