#pragma once

#include <array>
#include <string>

#include "engine/core/calendar.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/storage/record.h"
#include "foundation/state/game_config.h"

namespace orvane {

class Node;

/// What the whole game shares for one run, reached as Global(). It is never saved, and no scene change resets it, so it
/// is also the channel between the home screen and a level.
struct GlobalState {
  // The level being played or about to be. It follows the save only once a scene has started.
  int curLevel = 1;
  int curPart = 0;  // The part under test in the level editor.
  bool isGaming = false;

  // Into a level.
  std::array<bool, 3> bringBoosts{};  // Rocket, TNT, colour ball.
  bool freeBoosts = false;            // A video paid for them.
  bool doubleReward = false;
  bool isOpenBooks = false;
  bool lifeSpent = false;  // The board gives it back if the level cannot be played.

  // Out of a level; whoever takes one of these clears it.
  bool playNext = false;  // It was won.
  int coinNum = 0;
  int potionNum = 0;
  int bookScore = 0;
  int taskNum = 0;
  int championtGet = 0;
  int fuhuo_step = 0;  // Revives used.
  int left_step = 0;   // Moves left, or minus the revives.

  // This run so far.
  bool firstLogin = true;  // The home screen has not finished entering yet.
  int playCount = 0;
  int winCount = 0;
  int isShowInters = 0;           // Interstitials shown.
  int popLayerNum = 0;            // Turns of the popup queue since the last level began.
  bool firstPopLayer = true;      // The remove-ads offer is still to be shown.
  bool popHardLevelPack = false;  // The hard-level offer has been shown.
  bool isOpenDreamPass = false;
  int WelcomeType = -1;  // The welcome-back gift's tier, 0 to 3; -1 for none.

  // The current scene's popup roots, lowest first, and the home screen's touch blocker.
  Handle<Node> UIRoot;
  Handle<Node> UIRoot2;
  Handle<Node> UIRoot3;
  Handle<Node> touchPanel;

  // Where fly-ins aim on the home screen, in world units.
  Vec2 coinPos{};
  Vec2 lifePos{};
  Vec2 diamondPos{};  // The potion counter.
  Vec2 expPos{};
  Vec2 BottomPos1{};
  Vec2 startBtnPos{};
  Handle<Node> decorProgressTran;

  // The servers.
  std::string team_prefix_string = "android_orvane2_";
  int versions = 0;          // Sent with every profile update.
  DateTime NetTime = Now();  // The device's time until the date server answers.
  bool IsNetTime = false;

  // Adverts and their analytics.
  int adIndexofReward = 0;
  int adIndexofInter = 0;
  int adIndexofBanner = 0;
  std::array<int, 3> is_adv_cache_finish{-1, -1, -1};  // By kind of advert.
  DateTime life_login_time = Now();                    // When the app last came to the front.
  DateTime watch_adv_time = Now();                     // When the last rewarded advert closed.
  DateTime cache_time_reward = Now();
  DateTime cache_time_interval = Now();  // The last tap on a rewarded advert.
  DateTime highRewardAdTime = Now();     // The last decoration-fund video.

  // Tools.
  bool isDebug = false;
  bool isTestDevice = true;  // Until the home screen has checked the device.
  bool isOpenAutoTestMode = false;
  bool isEdiorMode = false;

  // Kept with the others, though nothing reads them.
  bool isChamption = false;
  int freeBoostCount = 0;
  bool isSdkInit = false;
  int TeamMaxLevel = 3000;
  float OffsetHeight = 50;
  bool isBanner = false;
  bool isBattleGame = false;
  bool is_show_daily = false;
  int successLoadHighRewardAdCount = 0;
  bool firstPopHighAdView = false;
  int dda_percent = 0;

  ORVANE_FIELDS(curLevel, curPart, isGaming, bringBoosts, freeBoosts, doubleReward, isOpenBooks, lifeSpent, playNext,
                coinNum, potionNum, bookScore, taskNum, championtGet, fuhuo_step, left_step, firstLogin, playCount,
                winCount, isShowInters, popLayerNum, firstPopLayer, popHardLevelPack, isOpenDreamPass, WelcomeType,
                coinPos, lifePos, diamondPos, expPos, BottomPos1, startBtnPos, team_prefix_string, versions, NetTime,
                IsNetTime, adIndexofReward, adIndexofInter, adIndexofBanner, is_adv_cache_finish, life_login_time,
                watch_adv_time, cache_time_reward, cache_time_interval, highRewardAdTime, isDebug, isTestDevice,
                isOpenAutoTestMode, isEdiorMode)
};

GlobalState& Global();

}  // namespace orvane
