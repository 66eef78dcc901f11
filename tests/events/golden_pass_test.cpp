/*
 * Tests the monthly pass: crowns won in levels raise the pass level, reached levels offer a free
 * and a gold reward, and buying the pass opens the gold side. Plain tests first check the
 * arithmetic and the placing of previews; the fixture then plays claims, purchases, the month's
 * end and the daily offer through the real screens. Crowns go first into getExp, which is saved,
 * and become levels later. Several tests kill the game or destroy a screen midway to show that
 * what was earned or claimed is in the save.
 */
#include "events/golden_pass/golden_pass.h"

#include <cmath>
#include <optional>

#include "app/level_end/fuhuo_layer.h"
#include "board/game_control.h"
#include "engine/scene/app.h"
#include "events/album/paster_manager.h"
#include "events/golden_pass/pass_manager.h"
#include "events/golden_pass/pass_popups.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/widgets/bubble.h"
#include "level/algorithm_validate.h"
#include "tests/events/home_visit_test.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

using enum RewardType;
using Rewards = std::vector<RewardStep>;

TEST(PassSeasonTest, CrownsBecomeLevels) {
  // With a need of 4 throughout, the cases can be worked out by hand.
  const PassSeason season(kPassLevels, PassLevel{.need = 4});
  struct Case {
    int level, inside, pending;
    std::array<int, 3> expected;
  };
  // 1 + 2 crowns stay below 4, and 1 + 3 make level 1. From level 2, 3 + 10 = 13 gives three
  // levels with 1 left over. From 29, 6 crowns reach level 30 and leave 2 inside it; of 9, the 5
  // left over would fill another level, so they stay pending.
  for (const Case& c : {Case{0, 1, 2, {0, 3, 0}}, Case{0, 1, 3, {1, 0, 0}}, Case{2, 3, 10, {5, 1, 0}},
                        Case{29, 0, 6, {30, 2, 0}}, Case{29, 0, 9, {30, 0, 5}}}) {
    PassData data{.passLv = c.level, .passExp = c.inside, .getExp = c.pending, .tempExp = 1};
    ApplyPassExperience(data, season);
    EXPECT_EQ((std::array{data.passLv, data.passExp, data.getExp}), c.expected) << "from level " << c.level;
    EXPECT_EQ(data.tempExp, 0);
  }
}

TEST(PassSeasonTest, LeftoversMergeCountsAndTimesApart) {
  const PassSeason season = {
      {.gold = {1, {{TNT, -30}, {Coin, 50}}}, .free = {0, {{TNT, 2}}}},
      {.gold = {0, {{TNT, -60}}}, .free = {0, {{Hammer, 1}}}},
      {.gold = {0, {{Dice, 1}}}, .free = {0, {{Dice, 1}}}},
  };
  // The list names a free reward already claimed, which must not be paid again.
  PassData data{.passLv = 2, .passFreeClaimList = {2}};
  EXPECT_EQ(UnclaimedPassRewards(data, season), (Rewards{{TNT, 3}}));
  data.buyGoldPass = true;
  // A negative amount is a time, so -30 and -60 add up to -90 and stay apart from the counted TNT,
  // although the type is the same.
  EXPECT_EQ(UnclaimedPassRewards(data, season), (Rewards{{TNT, -90}, {Coin, 50}, {TNT, 3}}));
}

TEST(PassItemTest, APreviewStandsBesideItsCellAboveItWhenTheCellIsLow) {
  struct Case {
    bool gold;
    int entries;
    float world_y;
    Vec2 at;
    bool above;
  };
  const Vec2 cell{-275, 20};
  // The preview moves 140 up when the cell lies below -1, and 140 down from -1 on: -1.01 gives 20
  // + 140 = 160, and -1 gives 20 - 140 = -120. Sideways a free cell's preview goes right and a
  // gold one's left, by 100, or by 150 with five entries.
  for (const Case& c : {Case{false, 1, -1.5f, {-175, 160}, true}, Case{false, 5, -1.01f, {-125, 160}, true},
                        Case{false, 4, -1, {-175, -120}, false}, Case{true, 5, 0.5f, {-425, -120}, false},
                        Case{true, 6, -3, {-375, 160}, true}}) {
    const PassItem::BubblePlace place = PassItem::PlaceBubble(c.gold, c.entries, cell, c.world_y);
    EXPECT_EQ(place.at, c.at) << (c.gold ? "gold" : "free") << " with " << c.entries << " at " << c.world_y;
    EXPECT_EQ(place.above, c.above) << (c.gold ? "gold" : "free") << " at " << c.world_y;
  }
}

TEST(PassBottomCtrlTest, EachMilestoneEndsExactlyOnItsBoundary) {
  // The nearest float below a boundary still has to give the earlier milestone, so an inexact
  // comparison shows up at once.
  const auto just_before = [](float share) { return std::nextafter(share, 0.f); };
  for (const auto& [progress, milestone] : std::initializer_list<std::pair<float, int>>{
           {0, 10},
           {just_before(0.23f), 10},
           {0.23f, 20},
           {just_before(0.6f), 20},
           {0.6f, 30},
           {just_before(0.95f), 30},
           {0.95f, PassBottomCtrl::kNoMilestone},
           {1, PassBottomCtrl::kNoMilestone},
       }) {
    EXPECT_EQ(PassBottomCtrl::MilestoneAt(progress), milestone) << "at " << progress;
  }
}

class GoldenPassTest : public HomeVisitTest {
 protected:
  /// A pass of this month whose guide has been seen.
  void StartAt(int level, int pass_level) {
    // The pass starts on entering the home screen at this level, so its own level can be set only
    // after GoHome.
    Set("GameConfig.walletData.curLevel", level);
    GoHome();
    Set("pref.guide_pass_first", 1);
    Set("Pass-data.passLv", pass_level);
  }
  /// At pass level 5 in a month of the album, where an opening pack is only noted, and closes at once.
  void StartWithPacksNoted() {
    CardPackHook::Instance().open = [this](Node&, int pack, const Callback& on_closed) -> Handle<Node> {
      opened_packs.push_back(pack);
      on_closed();
      return {};
    };
    StartAt(43, 5);
    PasterManager::Instance().openCardPack = true;
  }
  static int Owned(RewardType type) { return SaveManager::Instance().GetTool(type).num; }
  static int WaitingRewards() {
    // Expects a number in the button's dot; stoi throws on an empty text.
    return std::stoi(SceneRoot().FindDeep("passBtn")->Child("dot/num").Get<Label>().text());
  }

  std::vector<int> opened_packs;
};

TEST_F(GoldenPassTest, TheShippedSeasonCanBeShownAndPaid) {
  const PassSeason season = LoadPassSeason();
  ASSERT_EQ(season.size(), kPassLevels);
  for (const PassLevel& level : season) {
    EXPECT_GT(level.need, 0);
    for (const PassReward& cell : {level.free, level.gold}) {
      EXPECT_EQ(cell.list.size() == 1, cell.boxKind == 0);  // A card pack would replace a box's lone entry.
      // A preview is placed for at most six entries in the cases above.
      EXPECT_LE(cell.list.size(), 6);
      for (const RewardStep& reward : cell.list) EXPECT_FALSE(IsCardPackReward(reward.type));
    }
  }
}

TEST_F(GoldenPassTest, FromTheGuideToEightLives) {
  Set("GameConfig.walletData.curLevel", 39);
  GoHome();
  Run("expect no passBtn\nset GameConfig.walletData.curLevel 40");
  GoHome(PopLayerName::DreamPassUI);
  const int tnt = Owned(TNT), rockets = Owned(Rocket);
  Run("until GuideMaskPanel\ntap activeBtn\ntap BuyPassLayer/bg/closeBtn\ntap level0/free/claimBtn\ntap ban1/closeBtn");
  EXPECT_EQ(Owned(TNT), tnt + 1);

  // Three crowns reach level 1. One reward waits, not two, because the gold side is still locked.
  ReturnFromWin(3);
  Wait(4);
  EXPECT_EQ(WaitingRewards(), 1);
  Run("tap passBtn\ntap level1/free/claimBtn\nexpect Pass-data.passLv == 1\nexpect no level1/gold/claimBtn");
  EXPECT_EQ(Owned(Rocket), rockets + 1);

  // Buying from a locked gold cell closes the pass screen behind the banner.
  Run("tap level2/gold\ntap payBtn\nuntil reward_banner\nexpect no GoldenPass\nexpect pref.pass_banner_1 == 1");
  EXPECT_EQ(SentEvents("analytics", "purchase").size(), 1);
  // The purchase alone leaves the limit at 5; it rises to 8 with the next return from a won level.
  EXPECT_EQ(LifeManager::Instance().Max_Life, 5);
  ReturnFromWin();
  EXPECT_EQ(LifeManager::Instance().Max_Life, 8);
  Run("wait 3\ntap passBtn\ntap level1/gold/claimBtn\nexpect Pass-data.passGoldClaimList == [1]");
}

TEST_F(GoldenPassTest, AnOwnerGetsNoGuide) {
  StartAt(40, 0);
  // The guide is marked unseen, so what holds it back is owning the pass. Closing the screen then
  // marks it seen.
  Run("set pref.guide_pass_first 0\nset Pass-data.buyGoldPass true\ntap passBtn\nwait 4\nexpect no GuideMaskPanel");
  Run("tap ban1/closeBtn\nexpect pref.guide_pass_first == 1");
}

TEST_F(GoldenPassTest, TheShopPageSellsItOnce) {
  StartAt(40, 0);
  Run("tap shopTab\ntap gold_offer\ntap BuyPassLayer/bg/footer/payBtn\nwait 0.5\nexpect Pass-data.buyGoldPass == true");
  Run("expect no gold_offer\nexpect big_catch");
}

TEST_F(GoldenPassTest, BuyingItFromTheRevivePopupRevives) {
  StartAt(40, 0);
  Run("level tests/fixtures/levels/crates.json");
  // With no moves left, the check after a fall is what ends the level, so nothing has to be
  // played.
  GameControl::Current().m_moveNum = 0;
  AlgorithmValidate::Instance().CheckFallEnd();
  Run("until FuhuoLayer\nwait 1");
  NodeAt("FuhuoLayer").Get<FuhuoLayer>().ShowDreamPass();
  Run("tap BuyPassLayer/bg/footer/payBtn\nuntil reward_banner\nwait 3\nexpect no FuhuoLayer");
  EXPECT_TRUE(Pass().buyGoldPass);
  EXPECT_GT(GameControl::Current().m_moveNum, 0);
}

TEST_F(GoldenPassTest, CrownsAreSavedBeforeTheyLandAndStopAtTheTop) {
  StartAt(40, 0);
  // Five crowns doubled make 10. The kill comes before they land, so getExp must be saved earlier.
  // At level 30 the same win adds nothing, or it would read 20.
  Global().doubleReward = true;
  ReturnFromWin(5);
  Run("kill\nexpect Pass-data.getExp == 10\nset Pass-data.passLv 30");
  ReturnFromWin(5);
  Run("expect Pass-data.getExp == 10");
}

TEST_F(GoldenPassTest, TheProgressComesEightTenthsAfterTheLastCrownIsLaunched) {
  StartAt(40, 0);
  Node& panel = SceneRoot().FindDeep("passBtn")->parent();
  std::optional<int64_t> raised_at;
  EventManager::AddEventListener(events::kAddProgress, SceneOwner(), [&] { raised_at = StepCount(); });
  // A 0.4 s lead, 0.2 s between launches and 0.8 s after the last: in steps of 1/60 s.
  for (const auto& [crowns, steps] : {std::pair{1, 72}, std::pair{5, 120}}) {
    raised_at.reset();
    SavedProgress().get_item_count = crowns;
    const int64_t start = StepCount();
    PassManager::Instance().AddPassCount(panel);
    Wait(3);
    ASSERT_TRUE(raised_at.has_value()) << crowns << " crowns";
    EXPECT_NEAR(*raised_at - start, steps, 1) << crowns << " crowns";
  }
}

TEST_F(GoldenPassTest, ClosingTheScreenLosesNeitherRewardNorCardPack) {
  StartWithPacksNoted();
  const int coins = Wallet().coin, hammers = Owned(Hammer);
  Run("tap passBtn\ntap level3/free/claimBtn\nwait 0.2\ntap level5/free/claimBtn");
  // Destroyed while level 5's rewards are still popping out, before its pack has opened. The pack
  // has to open without the screen.
  NodeAt("GoldenPass").Destroy();
  Wait(0.5);
  EXPECT_EQ(opened_packs, (std::vector{1, 1}));
  Run("kill");
  EXPECT_EQ(Wallet().coin, coins + 100);
  EXPECT_EQ(Owned(Hammer), hammers);  // The pack took its place.
}

TEST_F(GoldenPassTest, APackOpensAfterTheRewardsBesideItAndAtOnceWhenItTookTheirPlace) {
  StartWithPacksNoted();
  // At level 3 the pack replaced the reward, so there is nothing to wait for. Level 5 has rewards
  // beside its pack, which go first.
  Run("tap passBtn\ntap level3/free/claimBtn");
  EXPECT_EQ(opened_packs.size(), 1u) << "in the step of the claim";
  Run("tap level5/free/claimBtn");
  EXPECT_EQ(opened_packs.size(), 1u) << "before the rewards beside it have popped out";
  Wait(0.5);
  EXPECT_EQ(opened_packs.size(), 2u);
}

TEST_F(GoldenPassTest, TheMonthsEndPaysOnce) {
  StartAt(40, 4);
  const int coins = Wallet().coin;
  Run("set Pass-data.buyGoldPass true\nclock \"2026-04-01 09:00:00\"");
  // Until the queue reaches DreamPassFinish the old month stays in the save, with startMonth still
  // 3, and its button is hidden.
  GoHome();  // The queue does not get there.
  Run("expect no passBtn\nexpect Pass-data.startMonth == 3");

  GoHome(PopLayerName::DreamPassFinish);
  // Killed while the reward is on show: the payment and the new month must be saved by then, so
  // the second visit finds nothing to pay.
  Run("until Reward\nkill");
  GoHome(PopLayerName::DreamPassFinish);
  Run("expect no Reward\nexpect passBtn");
  EXPECT_EQ(Wallet().coin, coins + 600);
  EXPECT_EQ(Pass().passLv, 0);
  EXPECT_FALSE(Pass().buyGoldPass);
  EXPECT_EQ(Pass().pass_change_index, 1);
}

TEST_F(GoldenPassTest, APurchaseOutlivesAMonthsEndThatWasStillWaiting) {
  StartAt(40, 4);
  const int coins = Wallet().coin;
  Run("clock \"2026-04-01 09:00:00\"");
  OpenPopup(BuyPassLayer::kLevelPath);
  Run("tap payBtn");
  GoHome(PopLayerName::DreamPassFinish);
  // The purchase was made after the month had changed, so it belongs to the new pass. The old
  // month pays just its free side, 100 coins, against 600 for an owner at the same level.
  EXPECT_TRUE(Pass().buyGoldPass);
  EXPECT_EQ(Wallet().coin, coins + 100);
}

TEST_F(GoldenPassTest, ItsCountdownEndsWithTheMonth) {
  Run("clock \"2026-03-03 12:00:00\"");
  StartAt(40, 0);
  // From just past noon on 3 March to the start of April it is a little under 28 days and 12
  // hours.
  Run("expect \"text:28d 11h\"");
  Run("clock \"2026-03-31 22:00:00\"");
  GoHome();
  Run("expect \"text:1h 59m\"");
  // At 23:30 less than an hour is left, so the text changes to minutes and seconds, alike on the
  // button and on the screen.
  Run("clock +90m\nwait 1\nexpect text:29:58\ntap passBtn\nexpect GoldenPass\nexpect text:29:58");
}

TEST_F(GoldenPassTest, ItsOfferIsQueuedOnceADayAtTheFifteenthLevel) {
  StartAt(40, 0);
  // The schedule has queued its popups when the scene has been entered; the queue starts later.
  const auto offers_on_entering = [this](int play_count) {
    Global().playCount = play_count;
    // Emptied first, so that the count covers this entry alone.
    UIPopManager::Instance().popLists.clear();
    Run("home");
    return std::ranges::count(UIPopManager::Instance().popLists, PopLayerName::DreamPassBuy);
  };
  EXPECT_EQ(offers_on_entering(15), 0) << "the month's first day counts as offered";
  Run("clock +1d");
  EXPECT_EQ(offers_on_entering(14), 0);
  EXPECT_EQ(offers_on_entering(15), 1);
  EXPECT_EQ(Pass().buy_pop_day, Now().day_of_year());
  // The offer made a moment ago has used up the day.
  EXPECT_EQ(offers_on_entering(15), 0);
  // An owner gets no offer, and the day is not used up by that: once the pass is taken away again,
  // the same day still brings one.
  Run("clock +1d\nset Pass-data.buyGoldPass true");
  EXPECT_EQ(offers_on_entering(15), 0);
  Run("set Pass-data.buyGoldPass false");
  EXPECT_EQ(offers_on_entering(15), 1);
}

TEST_F(GoldenPassTest, TheMilestoneBarLeadsDownTheTrack) {
  StartAt(40, 0);
  // At level 0 the bar points to level 10. Tapping it scrolls nine rows down, and the bar then
  // names the next milestone, 20.
  Run("tap passBtn\nwait 1\ntap bottomBar\nwait 3");
  EXPECT_EQ(NodeAt("track").Get<ScrollView>().offset(), 9 * GoldenPass::kRowPitch);
  EXPECT_EQ(NodeAt("lvText").Get<Label>().text(), "20");
  Run("tap level10/free\nuntil showBoxes");
}

TEST_F(GoldenPassTest, APreviewStandsInItsCellsRowBesideTheCell) {
  StartAt(40, 0);
  Run("tap passBtn\nwait 1\ntap bottomBar\nwait 3");
  // Level 9 ends up high on the screen, and level 12 low.
  for (const auto& [cell, below] : {std::pair{"level9/free", true}, std::pair{"level12/free", false}}) {
    // Confirms that the scroll put the two cells on opposite sides of the -1 at which a preview
    // changes from below to above.
    ASSERT_EQ(NodeAt(cell).world_position().y < -1, !below) << cell;
    Node& item = NodeAt(cell);
    Run(fmt::format("tap {}\nwait 0.5", cell));
    const std::vector<Handle<ShowTextObj>> previews = item.parent().AllBelow<ShowTextObj>();
    // Exactly one: the preview of the cell tapped before must not remain.
    ASSERT_EQ(previews.size(), 1u) << cell;
    Node& preview = previews[0]->node();
    EXPECT_EQ(&preview.parent(), &item.parent()) << cell;
    EXPECT_GE(preview.local_position().x - item.local_position().x, 100) << cell;
    EXPECT_EQ(preview.local_position().y - item.local_position().y, below ? -140 : 140) << cell;
  }
}

TEST_F(GoldenPassTest, TheUnlockAndThePresentationsPlayToTheirEnds) {
  StartAt(40, 2);
  // Started directly, so the guided claim of level 0 runs without the steps that lead up to it.
  OpenPopup<GoldenPass>(GoldenPass::kPath).GuideClaimFirst();
  Run("wait 0.5\ntap GuideMaskPanel/free/claimBtn\nwait 0.1\nexpect no GuideMaskPanel\nexpect level0/free/gou");
  // The screens after a purchase are opened on their own, with no payment made. They must still
  // unlock the gold side, fill the lives to 8 and close the pass screen at the end.
  OpenPopup(BuyPassCompleted::kPath);
  Run("tap okBtn\nwait 2\ntap BuyPassReward\nwait 3\nexpect level1/gold/claimBtn\nwait 2\nexpect no GoldenPass");
  EXPECT_EQ(Wallet().energy, 8);

  const int rockets = Owned(Rocket);
  OpenPopup(DreamStart::kPath);
  // The box pays its rocket, and the pass level falls from 2 to 0 for the new season.
  Run("tap okBtn\nwait 3\ntap boxreward1\nwait 2\nexpect Pass-data.passLv == 0");
  EXPECT_EQ(Owned(Rocket), rockets + 1);
}

}  // namespace
}  // namespace orvane
