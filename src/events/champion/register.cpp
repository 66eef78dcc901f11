/*
 * Plugs champion mode into the rest of the program: its popup screens go to the catalog, the
 * losing screen to LevelScreens, and a furnishing callback to the home screen.
 * RegisterChampionMode just stores builders and callbacks, so the wallet is read when those run
 * and not at registration. The ranking screen is also given a sample opener, which fills it with
 * made-up rows around the player's own name and avatar.
 */
#include "events/champion/register.h"

#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "events/champion/champion_btn.h"
#include "events/champion/champion_popups.h"
#include "events/champion/champion_rank.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/team/user_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

void OpenSampleRanking() {
  constexpr int kOwnRow = 3;
  const MyTeam::UserInfo& own = UserManager::Instance().GetUserInfo();
  const std::string names[] = {"Amelia", "Jonas", "Priya", own.name, "Mateo"};
  // The rows fall by 45 points from 240: 240, 195, 150, 105 and 60, so row 3, the player's, has
  // 105.
  const auto score = [](int row) { return 240 - 45 * row; };
  // The player's own score, above the list, agrees with the player's row.
  Wallet().championCount = score(kOwnRow);
  auto& page = OpenPopup<ChampionRank>(ChampionRank::kPath);
  for (int i = 0; i < std::ssize(names); ++i) {
    MyTeam::PlayerInfo player;
    player.name = names[i];
    player.avatar = i == kOwnRow ? own.avatar : i;
    player.champion = score(i);
    player.isGoldenPass = player.teamId = i % 2 == 0;
    player.teamName = "Night Owls";
    ChampionsItem& row = page.AddRow();
    row.Init(i, player);
    if (i < kOwnRow) {
      // Row 0 gets 500 coins, and rows 1 and 2 get 3 - 1 = 2 and 3 - 2 = 1 light balls. From the
      // player's row down there is no reward.
      row.SetReward({.list = {{i == 0 ? RewardType::Coin : RewardType::Lightball, i == 0 ? 500 : kOwnRow - i}}});
    } else {
      row.SetNotReward();
    }
    if (i == kOwnRow) row.SetOwner();
  }
}

/// In champion mode, a round button over the start button counts down the week and opens the ranking screen; the
/// decoration slot's ranking button leads to the leaderboard tab instead.
void AddChampionShortcut(Node& shortcuts) {
  constexpr float kSide = 120;
  const auto button = kit::RoundButton(shortcuts, "championBtn", "icons/trophy", kit::kReward).Size(kSide);
  const auto time = kit::Pill(button, "time").At(0, -kSide / 2).Size(kSide + 20, 40);
  button.node().Add<ChampionBtn>(time->label());
}

}  // namespace

void RegisterChampionMode() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(ChampionGuide::kPath, BuildChampionGuide);
  catalog.AddScreen(ChampionStart::kPath, BuildChampionStart);
  catalog.AddScreen(ChampionStart::kLosePath, BuildChampionLose);
  catalog.AddScreen(ChampionRank::kPath, BuildChampionRank, OpenSampleRanking);
  LevelScreens::Instance().show_champion_lose = [] { OpenPopup(ChampionStart::kLosePath); };
  HomeFeatures::Instance().furnishings.push_back([](const HomeSpots& spots) {
    spots.tabs.Child(static_cast<int>(HomePage::kLeaderboard)).Child("face/icon").Add<ChampionImage>("champion/cup");
    // Tested at each run of the callback, so the shortcut follows the mode at that moment, while
    // the tab gets its cup either way.
    if (Wallet().isChampion) AddChampionShortcut(spots.shortcuts);
  });
}

}  // namespace orvane
