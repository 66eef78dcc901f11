/*
 * Tests the decorating of rooms with potions: which steps are on offer, when the half and full
 * chests are paid, and how one room leads to the next. The rules run on a small hand-made room,
 * while the other tests use Reach to save a chosen progress and then play through text commands. A
 * step is paid first and revealed afterwards, and several tests turn on the gap between the two.
 * Results are read from the decor progress, the wallet and the screen.
 */
#include "dev/drive/sighting.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/label.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/decor/decor_manager.h"
#include "home/decor/scene/decor_mgr.h"
#include "home/scene/bottom_ctrl.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

/// From a press on a buy button until the buttons are back, or the chest is there.
constexpr double kStepSeconds = 3.8;

TEST(DecorRulesTest, OffersTheFirstUnfinishedGroupAndCountsOnlyItsPaidSteps) {
  const DecorData data{{{"a", "", 1, 10}, {"b", "", 2, 30}, {"c", "", 2, 25}, {"d", "", 3, 20}}};
  RoomData room;
  room.steps["a"].isUnlock = true;
  // The limit of 20 is the price of d, which belongs to a later group than the offered b and c.
  // The cheapest unfinished step of the whole room decides, not the cheapest on offer.
  EXPECT_FALSE(CanDecorate(room, data, 19));
  EXPECT_TRUE(CanDecorate(room, data, 20));

  room.steps["c"].isClaim = room.steps["d"].isClaim = true;
  // Claimed means paid but not yet revealed. Step c stays on offer beside b because its group is
  // unfinished, and d stays hidden behind that group although it is paid.
  const std::vector<DecorStep> offered = OfferedDecorSteps(room, data);
  ASSERT_EQ(offered.size(), 2);
  EXPECT_EQ(offered[0].name + offered[1].name, "bc");
  const DecorCounts counts = CountDecor(room, data);
  // Only a is done. The view also counts c, which is paid in the current group, and settled adds d
  // as well, giving 1, 2 and 3. A paid step costs nothing more, so zero potions are enough below.
  EXPECT_EQ(std::tuple(counts.done, counts.viewDone, counts.settled), std::tuple(1, 2, 3));
  EXPECT_TRUE(CanDecorate(room, data, 0));

  // The half chest falls on half the steps rounded down, so 4 of 9 earns it and 5 does not.
  // Reaching the total earns the full chest, even in a room of one step.
  EXPECT_EQ(AreaBoxEarnedAt(4, 9), AreaBox::kHalf);
  EXPECT_EQ(AreaBoxEarnedAt(5, 9), std::nullopt);
  EXPECT_EQ(AreaBoxEarnedAt(1, 1), AreaBox::kFull);
}

class DecorTest : public GameTest {
 protected:
  static DecorManager& decor() { return DecorManager::Instance(); }
  // Reads the chest's first reward as its coins, so that reward has to stay first in the list.
  static int CoinsIn(AreaBox box) { return AreaBoxReward(box).list.front().num; }

  /// The rooms before `room` are complete, and so are its own first `done` steps.
  void Reach(int room, int done, int potions = 0) {
    Wallet().potion = potions;
    auto& rooms = decor().GetDecorProgress().roomDatas;
    rooms.assign(room, {});
    for (int number = 1; number <= room; ++number) {
      // Counts down the steps still to unlock: with 3, the first three become unlocked and the
      // rest do not. Earlier rooms start from a number no list can use up, and a large value such
      // as 99 completes the last room too.
      int left = number < room ? INT_MAX : done;
      for (const DecorStep& step : DecorDataOf(number).list) {
        rooms[number - 1].steps[step.name] = {.isUnlock = left-- > 0, .stepName = step.name};
      }
    }
    // Room progress and potions live in separate saves, so both are written before the home screen
    // is shown again.
    decor().SaveData();
    SaveManager::Instance().SaveGameData();
    Run("home quiet");
  }

  void Buy(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // Checked before each tap, so a chest that appears one step early fails here. The chest
      // earned by the last step must be claimed before the next call.
      EXPECT_FALSE(Visible("boxreward1"));
      Run("tap decorItem");
      Wait(kStepSeconds);
    }
  }

  // The chest takes two taps, with pauses in which its show plays.
  void ClaimChest() { Run("until boxreward1 1\nwait 1.5\ntap boxreward1\nwait 3\ntap boxreward1\nwait 1.5"); }
};

TEST_F(DecorTest, EveryRoomsStepsMatchItsScene) {
  Run("home quiet");
  for (int room = 1; room <= kDecorRoomCount; ++room) {
    SCOPED_TRACE(room);
    const auto& steps = DecorDataOf(room).list;
    DecorMgr& scene = DecorMgr::Load(room, Global().UIRoot2);
    EXPECT_GE(steps.size(), 8);
    // Equal counts, together with finding each step by name below, rule out an object in the scene
    // that no step unlocks.
    EXPECT_EQ(scene.node().AllBelow<DecorObj>().size(), steps.size());
    EXPECT_TRUE(std::ranges::is_sorted(steps, {}, &DecorStep::order));
    for (const DecorStep& step : steps) {
      EXPECT_TRUE(scene.GetDecorObj(step.name)) << step.name;
      EXPECT_TRUE(Catalog::Instance().FindPicture(step.icon) && step.potion > 0) << step.name;
    }
    EXPECT_TRUE(Catalog::Instance().FindPicture(AreaPicturePath(room)));
    EXPECT_NE(Translator::Instance().Translate(AreaTitleKey(room)), AreaTitleKey(room));
    scene.node().Destroy();
  }
}

TEST_F(DecorTest, TheFirstRoomIsBoughtCelebratedAndReplayed) {
  // The 190 potions are the exact price of the ten steps, which is why the wallet ends at 0. The
  // chests come after the fifth and the tenth.
  Reach(1, 0, 190);
  const int coins = Wallet().coin;
  Run("expect text:0/10\nexpect decorBtn/dot\ntap decorBtn");
  Buy(5);
  ClaimChest();
  EXPECT_EQ(Wallet().coin, coins + CoinsIn(AreaBox::kHalf));
  Run("expect no halfBox\nexpect fullBox");
  Buy(5);
  ClaimChest();
  EXPECT_EQ(Wallet().coin, coins + CoinsIn(AreaBox::kHalf) + CoinsIn(AreaBox::kFull));
  EXPECT_EQ(Wallet().potion, 0);

  Run("until AreaCompleted 1\nwait 1.3\ntap AreaCompleted\nuntil unlockBtn 8\ntap unlockBtn\nuntil text:Bakery 1");
  Run("tap acceptBtn\nuntil text:0/9 2\ntap areasBtn\nuntil text:0% 1\ntap area1/corner/viewBtn\nwait 0.2");
  // Viewing a finished room replays its decorating, so the teddy is missing at first and returns
  // within seconds. The current room must remain 2 throughout.
  EXPECT_FALSE(Visible("UIRoot2/scene1/stage/props/teddy/anchor/figure/body/pose/picture"));
  Run("until UIRoot2/scene1/stage/props/teddy/anchor/figure/body/pose/picture 6\ntap BackBtn\nwait 0.1\nexpect no "
      "BackBtn");
  EXPECT_EQ(decor().GetDecorProgress().roomIndex, 2);
  EXPECT_EQ(decor().started_rooms(), 2);
}

TEST_F(DecorTest, EachChestsPreviewHangsBelowItAndTheFullChestsKeepsToTheLeft) {
  Reach(1, 0);
  Run("tap decorBtn\nwait 1");
  const struct {
    std::string_view marker;
    Vec2 at;
    std::string_view arrow;
    bool arrow_right;
  } cases[] = {{"halfBox", {0, -120}, "jiantou1", false}, {"fullBox", {-60, -120}, "jiantou1", true}};
  for (const auto& [marker, at, arrow, arrow_right] : cases) {
    Run(fmt::format("tap {}\nwait 0.3", marker));
    const Handle<Node> bubble = SceneRoot().FindDeep(marker)->Find("showBoxes");
    ASSERT_TRUE(bubble) << marker;
    EXPECT_EQ(bubble->local_position(), at) << marker;
    EXPECT_TRUE(bubble->FindDeep(arrow)->active()) << marker;
    // The full chest's bubble is moved 60 to the left, so its arrow must sit right of the middle
    // to keep pointing at the chest.
    EXPECT_EQ(bubble->FindDeep(arrow)->position().x > 0, arrow_right) << marker;
    Run(fmt::format("tap {}\nwait 0.3", marker));
  }
}

TEST_F(DecorTest, OnePotionTooFewLeadsToALevelAndCostsNothing) {
  Reach(1, 0, 9);
  Run("expect no decorBtn/dot\ntap decorBtn\ntap decorItem\nuntil EarnDiamond 1");
  EXPECT_EQ(Wallet().potion, 9);
  EXPECT_EQ(decor().counts(1).settled, 0);
  Run("tap EarnDiamond/bg/paper/infoBtn\ntap PotionGuide/bg/closeBtn\ntap okBtn\nuntil StartLayer 1\nwait 1");
  Run("expect no decorItem\nexpect settingBtn");
}

TEST_F(DecorTest, AStepPaidBeforeACrashIsRevealedForFreeAndPaysNoChestEarly) {
  Reach(1, 3, 100);
  // The kill comes after the payment of 15 is saved but before the reveal. The bar therefore shows
  // 4 of 10 and 85 potions remain.
  Run("tap decorBtn\ntap text:15\nwait 0.05\nkill\nhome quiet\nexpect text:4/10");
  const int coins = Wallet().coin;
  EXPECT_EQ(Wallet().potion, 85);

  // With the paid step left over, another makes five on the bar but only four done.
  Run("tap decorBtn\ntap text:20");
  Wait(kStepSeconds);
  EXPECT_EQ(Wallet().coin, coins);
  Wallet().potion = 0;
  // The paid step now shows a price of 0 and can be revealed with an empty wallet. That makes the
  // fifth done step, and only then does the half chest come.
  Run("expect no boxreward1\ntap text:0");
  Wait(kStepSeconds);
  EXPECT_EQ(decor().counts(1).done, 5);

  // The chest is still closed.
  Run("expect boxreward1\nkill\nhome quiet\nexpect text:5/10");
  EXPECT_EQ(Wallet().coin, coins + CoinsIn(AreaBox::kHalf));
}

TEST_F(DecorTest, OnlyACompleteRoomBeforeTheLastLeadsOnAndOnlyOnce) {
  const struct {
    int room, done, rooms_after;
  } cases[] = {{3, 8, 3}, {3, 99, 4}, {16, 99, 16}};
  // Room 3 with 8 steps done stays put, a complete room 3 opens room 4, and room 16 has no
  // successor. Three quick triggers must still add no more than one room.
  for (const auto& test : cases) {
    Reach(test.room, test.done);
    for (int press = 0; press < 3; ++press) {
      EventManager::TriggerEvent(events::kUnlockNextRoom);
      Wait(0.6);
    }
    Wait(1);
    EXPECT_EQ(decor().GetDecorProgress().roomDatas.size(), test.rooms_after);
  }
  // Relies on the last case, which leaves the game in the final room.
  Run("tap \"text:Coming soon!\"\nuntil ComingSoon 1");
}

TEST_F(DecorTest, ChampionsSeeTheRankingAndCannotStartARoomByViewingIt) {
  Wallet().isChampion = true;
  Wallet().championCount = 12;
  Reach(2, 3);
  Run("expect no decorBtn\nexpect text:12\ntap areasBtn\ntap area16/corner/viewBtn\nwait 2\nexpect no BackBtn");
  EXPECT_EQ(decor().started_rooms(), 2);

  // With room 16 started, the same tap does open it, which shows that the refusal above came from
  // the room not being started.
  Reach(16, 3);
  Run("tap areasBtn\ntap area16/corner/viewBtn\ntap BackBtn");
  EXPECT_TRUE(ABManager::Instance().IsLoaded("room/scene16"));
  Run("tap closeBtn\ntap rankBtn");
  EXPECT_EQ(NodeAt("BottomPanel").Get<BottomCtrl>().page_index(), 1);
}

TEST_F(DecorTest, AChampionsScoreCountsUpToTheRoundJustWon) {
  Wallet().isChampion = true;
  Wallet().championCount = 12;
  Reach(2, 3);
  // Set after Reach, whose own home screen would otherwise come first. The count starts at 12 - 3
  // = 9 and climbs to 12.
  Global().championtGet = 3;
  Run("home");
  EXPECT_EQ(ShownText(NodeAt("rankBtn/points")), "9");
  Wait(2);
  EXPECT_EQ(ShownText(NodeAt("rankBtn/points")), "12");
  // Coming home again shows it as it is.
  Run("home quiet");
  EXPECT_EQ(ShownText(NodeAt("rankBtn/points")), "12");
}

TEST_F(DecorTest, AFileWithOnlyTheStepListIsStillRead) {
  // The record holds a step list and no other field, yet the rug must still count as 1 of 10 once
  // it is loaded.
  Run(R"(set DecorConfig.roomDatas [{"stepList":[{"stepName":"rug","isUnlock":true}]}])");
  Run("restart\nhome quiet\nexpect text:1/10");
}

}  // namespace
}  // namespace orvane
