/*
 * Drives the home screen with scripted player steps and checks what it shows, pays and opens.
 * State that the screen reads on entry is written before the "home" command; state read at a tap
 * can be changed while the screen is open. Flights of lives and rewards are sampled shortly before
 * and after they land, so the waits are part of the checks. The progress hooks and the rating rule
 * are called directly instead.
 */
#include "board/model/map_manager.h"
#include "dev/bot/level_sketch.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/scroll_view.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/rooms/room_manager.h"
#include "home/scene/bottom_ctrl.h"
#include "home/scene/home_features.h"
#include "home/scene/return_sequence.h"
#include "merge/board/merge_manager.h"
#include "offers/packs/pack_manager.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

/// Where only the home screen's choice is under test, an empty layout serves for one that is not registered.
void EnsureLayout(std::string_view path) {
  if (!Catalog::Instance().FindLayout(path)) Catalog::Instance().AddLayout(path, [](Node&) {});
}

class HomeSceneTest : public GameTest {
 protected:
  float PageOffset(std::string_view page) { return SceneRoot().FindDeep(page)->canvas_rect().centre().x; }
  int SelectedTab() { return NodeAt("BottomPanel").Get<BottomCtrl>().page_index(); }
};

TEST_F(HomeSceneTest, ResetsTheAdvertCountersOnceADay) {
  Run("home quiet");
  const int days = Single().total_activity_day;
  Single().ad_daycount = Single().video_all_accumulate_num = 3;
  Single().newday_lv = 1;
  Run("home");
  EXPECT_EQ(Single().ad_daycount, 3);
  EXPECT_EQ(Single().total_activity_day, days);
  EXPECT_EQ(Single().newday_lv, 1);

  Run("clock +1d\nhome");
  EXPECT_EQ(Single().ad_daycount, 0);
  EXPECT_EQ(Single().video_all_accumulate_num, 0);
  EXPECT_EQ(Single().total_activity_day, days + 1);
  EXPECT_EQ(Single().newday_lv, 5);
}

// At level 109 exactly 6 wins bring the offer; 5 or 7 do not, nor do 6 at level 105. At level 3001
// the champion flag alone separates the two rows.
TEST_F(HomeSceneTest, TheStartButtonChoosesItsPopup) {
  const struct {
    int level, wins;
    bool champion;
    std::string_view popup;
  } presses[] = {
      {109, 5, false, "UI/layer/StartLayer"},        {105, 6, false, "UI/layer/StartLayer"},
      {109, 6, false, "UI/pack/HardLevelOffer"},     {109, 7, false, "UI/layer/StartLayer"},
      {3001, 0, false, "UI/champion/ChampionGuide"}, {3001, 0, true, "UI/champion/ChampionStart"},
  };
  Run("home quiet");
  for (const auto& press : presses) {
    EnsureLayout(press.popup);
    Wallet().curLevel = press.level;
    Wallet().isChampion = press.champion;
    Global().winCount = press.wins;
    NodeAt("startBtn").Get<Button>().Click();
    // The popup is looked up by the last part of its path: "UI/layer/StartLayer" gives
    // "StartLayer".
    EXPECT_TRUE(Global().UIRoot->Find(press.popup.substr(press.popup.rfind('/') + 1))) << press.popup;
    // Without this clearing and the frame after it, a StartLayer left from one row could satisfy
    // the next row's check.
    Global().UIRoot->DestroyChildren();
    driver().Frame();
  }
}

TEST_F(HomeSceneTest, ANewRoomWaitsForTheStartButton) {
  RoomManager::Instance().GetRoomConfig().config = {{.unlockLv = 1}, {.unlockLv = 4}};
  for (const int room : {1, 2}) EnsureLayout(RoomKey(room));
  Wallet().curLevel = 4;
  Global().playNext = true;
  Run("home quiet\nexpect newScene/tag");
  EXPECT_TRUE(SceneRoot().FindDeep("room1"));

  // The first tap is spent on the reveal: after 7.3 seconds room2 has replaced room1 while the
  // settings button is still hidden. Once it returns, a second tap opens StartLayer.
  Run("tap startBtn\nwait 7.3\nexpect no StartLayer");
  EXPECT_TRUE(SceneRoot().FindDeep("room2"));
  EXPECT_FALSE(SceneRoot().FindDeep("room1"));
  EXPECT_FALSE(Visible("settingBtn"));
  Run("wait 1\nexpect settingBtn\ntap startBtn\nuntil StartLayer 1");
}

TEST_F(HomeSceneTest, TheStartButtonShowsTheDifficulty) {
  const struct {
    int level, round;
    std::string_view label;
  } looks[] = {{105, 0, "Hard Level"},   {109, 0, "Super Hard"},   {110, 0, ""},
               {3001, 15, "Hard Level"}, {3001, 19, "Super Hard"}, {3001, 20, ""}};
  for (const auto& look : looks) {
    MapData level = LevelSketch::Filled(5, 5).Build();
    level.difficulty = MapManager::Instance().GetDifficulty(look.level);
    MapManager::Instance().Substitute(look.level, level);
    Wallet().curLevel = look.level;
    Wallet().isChampion = look.round > 0;
    Wallet().championLv = look.round;
    Run("home");
    const Node& button = *SceneRoot().FindDeep("startBtn");
    const Node& hard = button.Child("hardText");
    // A hidden text counts as empty, whatever string it still holds.
    EXPECT_EQ(hard.shown() ? hard.Get<Label>().text() : "", look.label) << look.level << " " << look.round;
    EXPECT_EQ(button.Child("level/levelText").Get<Label>().text(),
              std::to_string(look.round ? look.round : look.level));
  }
  Run("language ru\nhome");
  EXPECT_EQ(SceneRoot().FindDeep("levelLabel")->Get<Label>().text(), "Round");
}

TEST_F(HomeSceneTest, LivesArriveOnceEvenWhenTheirFlightIsCutShort) {
  Wallet().energy = 1;
  Run("home quiet");
  // The life is granted on landing, between 1.4 and 1.6 seconds after the event.
  EventManager::TriggerEvent(events::kFlyLives, 1);
  Wait(1.4);
  EXPECT_EQ(Wallet().energy, 1);
  Wait(0.2);
  EXPECT_EQ(Wallet().energy, 2);

  // Entering home again half a second into the flight must still grant the life; the two seconds
  // after it would expose a second grant.
  EventManager::TriggerEvent(events::kFlyLives, 1);
  Run("wait 0.5\nhome\nwait 2");
  EXPECT_EQ(Wallet().energy, 3);

  // Three more would make 6, but 5 is expected after the restart, so the balance stops there.
  EventManager::TriggerEvent(events::kFlyLives, 3);
  Run("restart");
  EXPECT_EQ(Wallet().energy, 5);
}

TEST_F(HomeSceneTest, ARewardFliesInBehindTheTouchBlockerAndGrantsOnlyLives) {
  Wallet().energy = 2;
  Run("home quiet");
  // Hammers, coins and lives travel together, yet just the lives change the wallet: 2 + 3 = 5,
  // while coins stay at 1000 and hammers at 0.
  const RewardConfig reward{.list = {{RewardType::Hammer, 2}, {RewardType::Coin, 5}}, .coin = 50, .lives = 3};
  EventManager::TriggerEvent(events::kOnGetReward, reward);
  Wait(3.3);
  EXPECT_TRUE(Global().touchPanel->shown());
  Wait(0.3);
  EXPECT_FALSE(Global().touchPanel->shown());
  EXPECT_EQ(Wallet().energy, 5);
  EXPECT_EQ(Wallet().coin, 1000);
  EXPECT_EQ(Wallet().tool_game_1.num, 0);
}

TEST_F(HomeSceneTest, AWinIsShownAndClearedBeforeThePopupsGoOn) {
  Wallet().curLevel = 3;
  Global().playNext = true;
  Global().coinNum = 40;
  Global().potionNum = 10;
  Global().taskNum = 2;
  Run("home");
  std::vector<PopUIData::Condistion> reasons;
  EventManager::AddEventListener(events::kUiPopEvent, SceneOwner(),
                                 [&](PopUIData::Condistion why) { reasons.push_back(why); });
  // The bar starts without the win, 1000 - 40 = 960, and counts up to 1000 at the end.
  EXPECT_TRUE(Visible("text:960"));
  ASSERT_TRUE(driver().WaitUntil([] { return Global().touchPanel->shown(); }, 3));
  // The popups go on between 1.1 and 1.3 seconds after the blocker appears, and by then the three
  // win counters are back at zero.
  Wait(1.1);
  EXPECT_TRUE(reasons.empty());
  Wait(0.2);
  EXPECT_EQ(reasons, std::vector{PopUIData::Condistion::game_win});
  EXPECT_FALSE(Global().touchPanel->shown());
  EXPECT_EQ(Global().coinNum + Global().potionNum + Global().taskNum, 0);
  Run("until text:1000 2");
}

TEST_F(HomeSceneTest, AnOpenMergeGameHoldsThePopupsAfterAWinEvenWithoutItems) {
  const struct {
    bool merge, icecream;
    int items;
    bool holds;
  } wins[] = {{false, false, 0, false}, {true, false, 0, true}, {false, true, 0, true}, {true, false, 2, true}};
  Run("home quiet");
  Node& column = Global().UIRoot->AddChild("column");
  const HomePanels panels{column, column, column};
  for (const auto& win : wins) {
    MergeRecord().merge_open = win.merge;
    Packs().icecream_open = win.icecream;
    SavedProgress().get_item_count = win.items;
    bool holds = false;
    // The |= calls every hook even after one has returned true.
    for (const auto& entry : HomeFeatures::Instance().progress) holds |= entry.second(panels);
    EXPECT_EQ(holds, win.holds) << win.merge << win.icecream << win.items;
  }
}

// Levels up to 282 follow a step of 20 and lie two past it (22, 42); 302 and 352 follow a step of
// 50. So 52 is too early for the wider step and 322 too late for the narrower one.
TEST(RatePromptTest, ComesEveryTwentyLevelsAndLaterEveryFifty) {
  for (const int level : {22, 42, 282, 302, 352}) EXPECT_TRUE(IsRatePromptLevel(level)) << level;
  for (const int level : {2, 43, 52, 300, 322}) EXPECT_FALSE(IsRatePromptLevel(level)) << level;
}

TEST_F(HomeSceneTest, PagesAndTabsFollowEachOther) {
  Run("home quiet\ndrag at:560,700 at:180,700\nwait 1");
  EXPECT_EQ(SelectedTab(), 3);
  EXPECT_NEAR(PageOffset("teamPage"), 0, 1);

  Run("tap shopTab\nwait 0.3");
  EXPECT_EQ(SelectedTab(), 0);
  EXPECT_NEAR(PageOffset("shopPage"), 0, 1);

  // A drag of 500 up and 60 sideways belongs to the list, so the page must not turn.
  Run("drag at:360,1000 at:300,500\nwait 1");
  EXPECT_EQ(SelectedTab(), 0);
  EXPECT_GT(NodeAt("Shop/bg/body/list").Get<ScrollView>().offset(), 0);
}

TEST_F(HomeSceneTest, TheDoubleRewardBadgeCountsDownAndEndsTheWindow) {
  // 3700 seconds read as 1h 1m. Moving the clock by 3640 leaves about a minute, which passes 00:55
  // within 7 seconds, and one more minute ends the window.
  SaveManager::Instance().SetToolUnlimit(RewardType::limitDbReward, 3700);
  Run(R"(home
         until "text:1h 1m" 2
         clock +3640s
         until text:00:55 7
         clock +1m
         wait 1
         expect no doubleReward/pai)");
  EXPECT_FALSE(Wallet().tool_double_reward.isUnlimit);
}

}  // namespace

}  // namespace orvane
