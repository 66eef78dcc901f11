#pragma once

#include <array>
#include <string_view>

#include "engine/storage/save_file.h"
#include "events/sky_race/sky_race_data.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/state/singletons.h"

namespace orvane {

class Node;

inline constexpr int kRaceStages = 10;
inline constexpr int kRaceOpponents = 4;
inline constexpr int kRacers = kRaceOpponents + 1;
/// What a win's points are multiplied by, for each grade of the streak.
inline constexpr std::array kRaceMultipliers = {1, 2, 3, 5, 10};
inline constexpr int kTopRaceGrade = kRaceMultipliers.size() - 1;
/// What every stage gives at its start.
inline constexpr RewardStep kRaceStartGift{RewardType::limitLife, -30};

/// What finishing in place 0 to 4 pays.
const BookStep& RaceRankReward(int rank);
/// What the map's box 0 to 9 holds.
const BookStep& RaceBoxReward(int box);

/// Owns the sky race, a week of up to ten stages. In each the player, who scores by winning levels, races four
/// generated opponents, who score as time passes.
class SkyRaceManager : public SingletonComponentBase<SkyRaceManager> {
 public:
  SkyRaceData& GetSkyRaceData() { return *skyRaceData; }
  void LoadGameData() { skyRaceData.Load(); }
  void InitFirstData() { skyRaceData.Reset(); }
  void SaveData() { skyRaceData.Save("Activity Data Save Successful!"); }
  SaveFileBase& file() { return skyRaceData; }

  /// The home schedule's step; `column` takes the button.
  void InitSkyRaceBtn(Node& column);
  void ResetSkyRace();

  /// Starts a stage with half an hour of unlimited lives, and calls back once the race screen has opened.
  void StartSkyRaceActivity(Callback callBack);
  void GetSkyRaceListAI();
  void ShowSkyRaceStartLayer();
  void ShowStartLayer();
  /// Ends the stage without paying anything.
  void SetSkyRaceOver();
  /// Pays the place and the stage's box, and moves on to the next stage. It is one save, so that quitting on the
  /// screens that present the rewards neither loses nor repeats them.
  void ClaimStage(int rank);

  void UpdateUsersDataAI();
  /// A random scoring interval, in seconds.
  static int GetSepTime();
  /// Null when no opponent has that id.
  SkyRaceUserInfo* GetSkyRaceUserInfo(int userId);

  /// `difficult` is the level's base points.
  void OwnWinLevel(int difficult);
  void OwnLoseLevel();

  /// The points of the last win, until the home screen has shown them.
  int getScore = 0;
  /// The race pass has been offered in this run.
  bool popRaceShop = false;

 private:
  void OpenAfterStart(std::string_view path);
  void ClearStage();

  SaveFile<SkyRaceData> skyRaceData{"SkyRaceConfig.save"};
  Callback startRaceActivyAction;
};

/// The live record, for short.
inline SkyRaceData& SkyRace() { return SkyRaceManager::Instance().GetSkyRaceData(); }

}  // namespace orvane
